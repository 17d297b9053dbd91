#include "kern/export/Erstellungslauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"
#include "kern/export/DsvMeldeliste.h"
#include "kern/export/LenexMeldung.h"
#include "kern/export/Ziparchiv.h"
#include "kern/output/Dokumentablage.h"
#include "kern/output/Druckfehler.h"
#include "kern/output/Exportname.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/rtf/MeldebogenRtf.h"
#include "kern/rtf/MeldelisteRtf.h"

namespace {

using Op = DateiFehler::Operation;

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
  if (::mkdir(QFile::encodeName(ordner).constData(), 0777) != 0) {
    const int fehlernummer = errno;
    throw DateiFehler::Ordner(
        ordner, Op::Erzeugen,
        DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)), Op::Erzeugen));
  }
  // the archive's folder stays when the power fails right after the run
  SichereOrdner(info.path(), ordner);
  return true;
}

void Entferne(const QString& pfad) {
  QFile f(pfad);
  errno = 0;
  if (f.exists() && !f.remove() && f.exists())
    throw DateiFehler(pfad, Op::Loeschen, DateiFehler::GrundVon(f, Op::Loeschen));
}

// Loose documents of failed runs and temporary files of killed ones: they would
// only take the room the new archive needs.
void EntferneLaufreste(const QString& exportordner) {
  const QDir dir(exportordner);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
    if (IstLaufrest(name)) Entferne(dir.filePath(name));
}

void SchreibeDokumente(const Exportdaten& d, Dokumentablage& ablage) {
  SchreibeMeldelisten(d, ablage);
  SchreibeLenexMeldung(d, ablage);
  SchreibeMeldebogenRtf(d, ablage);
  SchreibeMeldelisteRtf(d, ablage);
}

// Documents that could not be packed are kept as files for the user; when they
// cannot be either, no part of them stays.
void BehalteLose(const Exportdaten& d) {
  try {
    Ordnerablage lose(d.Exportordner);
    SchreibeDokumente(d, lose);
  } catch (const DateiFehler&) {
    EntferneLaufreste(d.Exportordner);
    throw;
  }
}

void Lass(const Laufparameter& p) {
  if (p.Zwischendurch) p.Zwischendurch();
}

}  // namespace

Laufergebnis FuehreErstellungslaufAus(Wettkampfmodell& modell, const Laufparameter& p) {
  const Dateipfade& pfade = modell.Pfade();
  const QString& ordner = modell.Ordner();
  const Ordnersperre sperre(ordner);
  if (sperre.Zustand() != Ordnersperre::Stand::Gehalten) throw OrdnerBelegt(ordner, sperre);

  // A run that fails leaves no empty Export folder of its own behind.
  auto leerWeg = qScopeGuard([&pfade, neu = SichereExportordner(pfade.Export)] {
    if (neu) QDir().rmdir(pfade.Export);
  });
  EntferneLaufreste(pfade.Export);

  Laufergebnis ergebnis;
  ergebnis.Daten = BereiteLaufVor(modell, p.Bemerkungen, p.Versicherungen, p.Sprache, p.Listen);
  const Exportdaten& d = ergebnis.Daten;
  // An archive of an earlier run stays until this run's archive is complete.
  ergebnis.Archiv = QDir(d.Exportordner).filePath(ArchivName(d.Exportname));

  // The printouts wait for the release; meanwhile the documents are packed.
  bool frei = false;
  const auto freigeben = [&] {
    if (!std::exchange(frei, true) && p.Freigabe) p.Freigabe();
  };
  try {
    Ziparchiv zip(ergebnis.Archiv);
    // The lists and pages are made on the packing threads while the next are laid out;
    // the release waits for all of them, the read-back of a club entry list among them.
    SchreibeDokumente(d, zip);
    zip.Warte();
    freigeben();
    // A printout that fails ends the printing, not the run: the archive is still made.
    try {
      for (int kopie = 1; kopie <= p.Kopien; ++kopie) {
        if (p.DruckeMeldebogen) p.DruckeMeldebogen(d, kopie, p.Kopien);
        Lass(p);
        if (p.DruckeMeldeliste) p.DruckeMeldeliste(d, kopie, p.Kopien);
      }
    } catch (const DruckFehler& f) {
      ergebnis.Druckfehler = f.MeldungImLauf(p.Sprache);
    }
    zip.Schliesse();
  } catch (const ArchivFehler&) {
    freigeben();
    BehalteLose(d);
    throw;
  }
  leerWeg.dismiss();

  if (p.BemerkungenSpeichern) modell.SpeichereBemerkungen(d.Bemerkungen);

  ergebnis.Empfaenger = EntferneLeerzeichen(d.Wettkampf().Ausrichter().eMail);
  Lass(p);
  return ergebnis;
}

QString Lauffehlertext(const std::exception& fehler, char sprache) {
  auto nach = [sprache](const char* de, const char* en, const char* fr) { return NachSprache(sprache, de, en, fr); };
  if (const auto* belegt = dynamic_cast<const OrdnerBelegt*>(&fehler)) return belegt->Meldung(sprache);
  const auto* datei = dynamic_cast<const DateiFehler*>(&fehler);
  if (!datei)
    return nach("Die Meldedatei konnte nicht erstellt werden.\n\nGrund: ",
                "The entry file could not be created.\n\nReason: ",
                "Le fichier des inscriptions n'a pas pu être créé.\n\nRaison : ") +
           QString::fromUtf8(fehler.what());
  QString text = datei->Meldung(sprache);
  if (dynamic_cast<const ArchivFehler*>(&fehler))
    text += nach("\n\nDie Dokumente bleiben im Ordner Export; es wurde nichts versendet.",
                 "\n\nThe documents stay in the Export folder; nothing was sent.",
                 "\n\nLes documents restent dans le dossier Export ; rien n'a été envoyé.");
  return text;
}
