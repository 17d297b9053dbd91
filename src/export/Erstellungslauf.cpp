/*
 * Takes a competition folder through one run to a finished zip archive, and words the message when
 * a run fails. The order of steps carries the logic: lock, prepare the folder, read the records
 * that give the names, write under interim names, rename, print, pack, delete. A single
 * Exportdaten object passes through the writers, and the page count it then holds drives the
 * renaming loop. Failures travel as exceptions, which Lauffehlertext tells apart by their dynamic
 * type.
 */
#include "export/Erstellungslauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/Sprache.h"
#include "common/Texthilfen.h"
#include "data/Bemerkungen.h"
#include "data/DateiFehler.h"
#include "data/Ordnersperre.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "export/Druckfehler.h"
#include "export/DsvDatei.h"
#include "export/Exportname.h"
#include "export/Ziparchiv.h"
#include "output/Meldegelder.h"
#include "rtf/MeldebogenRtf.h"
#include "rtf/MeldelisteRtf.h"

namespace {

using Op = DateiFehler::Operation;

// Pads to at least three digits: page 7 gives "007", page 1000 stays "1000".
QString Seitennummer(int seite) { return QStringLiteral("%1").arg(seite, 3, 10, QLatin1Char('0')); }

// True when the run made the folder, so that a failed run takes it away again.
bool SichereExportordner(const QString& ordner) {
  const QFileInfo info(ordner);
  using Grund = DateiFehler::Grundtext;
  if (info.exists() && !info.isDir())
    throw DateiFehler::Ordner(ordner, Op::Erzeugen,
                              Grund::Aus("Eine Datei dieses Namens steht dem Ordner im Weg.",
                                         "A file of this name is in the way of the folder.",
                                         "Un fichier de ce nom empêche la création du dossier."));
  if (info.exists()) return false;
  // mkdir makes the last path part only, so a missing parent folder is an error here too.
  if (::mkdir(QFile::encodeName(ordner).constData(), 0777) != 0) {
    // Copied at once, because the calls that build the message may overwrite errno.
    const int fehlernummer = errno;
    throw DateiFehler::Ordner(
        ordner, Op::Erzeugen,
        DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)), Op::Erzeugen));
  }
  return true;
}

void Entferne(const QString& pfad) {
  QFile f(pfad);
  errno = 0;
  // A missing file counts as done. The second exists() lets a file pass that vanished between the
  // first test and remove().
  if (f.exists() && !f.remove() && f.exists())
    throw DateiFehler(pfad, Op::Loeschen, DateiFehler::GrundVon(f, Op::Loeschen));
}

// Temporary archives and documents of a run that was killed while writing them.
void EntferneLaufreste(const QString& exportordner) {
  const QDir dir(exportordner);
  // Hidden is needed because entryList otherwise leaves out names that begin with a dot.
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
    if (IstLaufrest(name)) Entferne(dir.filePath(name));
}

// A file of the final name left by an earlier run is removed first, so the
// archive always carries this run's document.
void GibEndnamen(const QString& alt, const QString& neu) {
  // QFile::rename never overwrites, so a file still standing at `neu` would make the renaming
  // fail.
  Entferne(neu);
  QFile f(alt);
  errno = 0;
  if (!f.rename(neu)) throw DateiFehler(alt, Op::Umbenennen, DateiFehler::GrundVon(f, Op::Umbenennen));
}

void Lass(const Laufparameter& p) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (p.Zwischendurch) p.Zwischendurch();
}

}  // namespace

QString MeldebogenName(const QString& vereinsteil) { return QStringLiteral("Meldebogen_-_") + vereinsteil + ".rtf"; }

QString ListenName(const QString& vereinsteil, int seite) {
  return QStringLiteral("Liste_der_Meldungen_-_") + vereinsteil + "(" + Seitennummer(seite) + ").rtf";
}

Laufergebnis FuehreErstellungslaufAus(const Laufparameter& p) {
  const Dateipfade& pfade = p.Pfade;
  // path() only cuts the text at the last slash: "/w/Export" gives "/w", but "/w/Export/" would
  // give "/w/Export".
  const QString ordner = QFileInfo(pfade.Export).path();  // the competition folder
  const Ordnersperre sperre(ordner);
  if (sperre.Zustand() == Ordnersperre::Stand::Belegt) throw OrdnerBelegt(ordner);

  Laufergebnis ergebnis;
  Exportdaten& d = ergebnis.Daten;
  d.Pfade = pfade;
  d.Exportordner = pfade.Export;
  d.Bemerkungen = Bemerkungen::Begrenze(p.Bemerkungen);
  d.Versicherungen = p.Versicherungen;
  d.Sprache = p.Sprache;

  // A run that fails leaves no empty Export folder of its own behind.
  auto leerWeg = qScopeGuard([&d, neu = SichereExportordner(d.Exportordner)] {
    // The folder is made as soon as the guard is, in the capture's initialiser; this line runs on
    // leaving the function. rmdir removes only an empty folder, so documents already written keep
    // it.
    if (neu) QDir().rmdir(d.Exportordner);
  });
  EntferneLaufreste(d.Exportordner);

  const TVeranstaltung kopf = LeseVeranstaltung(pfade.Veranstaltung);
  const qint64 wettkaempfe = SatzAnzahl<TWettkampf>(pfade.Wettkampf);
  // Records count from 0: of 5 competitions, number 4 is read, and its date goes into the export
  // name.
  const TWettkampf letzter = LeseSatz<TWettkampf>(pfade.Wettkampf, wettkaempfe - 1);
  const TVerein verein = LeseSatz<TVerein>(pfade.Verein, 1);

  const Exportbasis basis = BildeExportname(letzter.Datum, kopf.Veranstaltungsort, verein.Vereinsname);
  // The names must be in `d` before the writers run, since they are handed nothing else.
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;
  const QDir exportDir(d.Exportordner);
  // An archive of an earlier run stays until this run's archive is complete.
  ergebnis.Archiv = exportDir.filePath(d.Exportname + ".Zip");

  d.Gelder = BerechneMeldegelder(pfade);
  SchreibeDsvDatei(d);
  SchreibeMeldebogenRtf(d);
  SchreibeMeldelisteRtf(d);

  // This order is the packing order. The .DSV file is expected under its final name already; only
  // the RTF files are renamed.
  QStringList dokumente{exportDir.filePath(d.Exportname + ".DSV"), exportDir.filePath(MeldebogenName(d.Vereinsteil))};
  GibEndnamen(exportDir.filePath(MeldebogenZwischenname()), dokumente.last());
  for (int seite = 1; seite <= d.AnzahlListen; ++seite) {
    dokumente << exportDir.filePath(ListenName(d.Vereinsteil, seite));
    GibEndnamen(exportDir.filePath(ListenZwischenname(seite)), dokumente.last());
  }

  // A printout that fails ends the printing, not the run: the archive is still made.
  try {
    // Copies alternate: form 1, list 1, form 2, list 2. The first DruckFehler skips all that
    // remain, while any other exception ends the run.
    for (int kopie = 1; kopie <= p.Kopien; ++kopie) {
      if (p.DruckeMeldebogen) p.DruckeMeldebogen(d, kopie, p.Kopien);
      Lass(p);
      if (p.DruckeMeldeliste) p.DruckeMeldeliste(d, kopie, p.Kopien);
    }
  } catch (const DruckFehler& f) {
    ergebnis.Druckfehler = f.MeldungImLauf(p.Sprache);
  }

  // A failing archive ends the run here: the loose documents stay for the user.
  SchreibeZipArchiv(ergebnis.Archiv, dokumente);
  // Reached only once the archive is written, so a failed packing deletes none of the documents.
  for (const QString& dokument : dokumente) Entferne(dokument);
  leerWeg.dismiss();

  if (p.BemerkungenSpeichern) Bemerkungen::Schreibe(pfade.Bemerk, d.Bemerkungen);

  ergebnis.Empfaenger = EntferneLeerzeichen(LeseSatz<TVerein>(pfade.Verein, 0).eMail);
  Lass(p);
  return ergebnis;
}

QString Lauffehlertext(const std::exception& fehler, char sprache) {
  auto nach = [sprache](const char* de, const char* en, const char* fr) { return NachSprache(sprache, de, en, fr); };
  if (const auto* belegt = dynamic_cast<const OrdnerBelegt*>(&fehler)) return belegt->Meldung(sprache);
  const auto* datei = dynamic_cast<const DateiFehler*>(&fehler);
  // Exceptions that are not file errors get a general sentence with what() as the reason, read as
  // UTF-8.
  if (!datei)
    return nach("Die Meldedatei konnte nicht erstellt werden.\n\nGrund: ", "The entry file could not be created.\n\nReason: ",
                "Le fichier des inscriptions n'a pas pu être créé.\n\nRaison : ") +
           QString::fromUtf8(fehler.what());
  QString text = datei->Meldung(sprache);
  // An ArchivFehler is also a DateiFehler, so it already has the usual message and only gains this
  // addition.
  if (dynamic_cast<const ArchivFehler*>(&fehler))
    text += nach("\n\nDie Dokumente bleiben im Ordner Export; es wurde nichts versendet.",
                 "\n\nThe documents stay in the Export folder; nothing was sent.",
                 "\n\nLes documents restent dans le dossier Export ; rien n'a été envoyé.");
  return text;
}
