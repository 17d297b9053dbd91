#include "export/Erstellungslauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Texthilfen.h"
#include "data/Bemerkungen.h"
#include "data/DateiFehler.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "export/DsvDatei.h"
#include "export/Exportname.h"
#include "export/Ziparchiv.h"
#include "output/Meldegelder.h"
#include "rtf/MeldebogenRtf.h"
#include "rtf/MeldelisteRtf.h"

namespace {

using Op = DateiFehler::Operation;

QString Seitennummer(int seite) { return QStringLiteral("%1").arg(seite, 3, 10, QLatin1Char('0')); }

void SichereExportordner(const QString& ordner) {
  const QFileInfo info(ordner);
  using Grund = DateiFehler::Grundtext;
  if (info.exists() && !info.isDir())
    throw DateiFehler(ordner, Op::Erzeugen,
                      Grund::Aus("Eine Datei dieses Namens steht dem Ordner im Weg.",
                                 "A file of this name is in the way of the folder.",
                                 "Un fichier de ce nom empêche la création du dossier."));
  if (!info.exists() && !QDir().mkdir(ordner))
    throw DateiFehler(ordner, Op::Erzeugen,
                      Grund::Aus("Der Ordner konnte nicht angelegt werden (keine Berechtigung oder kein Platz?).",
                                 "The folder could not be created (no permission or no space?).",
                                 "Le dossier n'a pas pu être créé (pas d'autorisation ou plus de place ?)."));
}

void Entferne(const QString& pfad) {
  QFile f(pfad);
  if (f.exists() && !f.remove()) throw DateiFehler(pfad, Op::Loeschen, f.errorString());
}

// A file of the final name left by an earlier run is removed first, so the
// archive always carries this run's document.
void GibEndnamen(const QString& alt, const QString& neu) {
  Entferne(neu);
  QFile f(alt);
  if (!f.rename(neu)) throw DateiFehler(alt, Op::Umbenennen, f.errorString());
}

void Lass(const Laufparameter& p) {
  if (p.Zwischendurch) p.Zwischendurch();
}

}  // namespace

QString MeldebogenName(const QString& vereinsteil) { return QStringLiteral("Meldebogen_-_") + vereinsteil + ".rtf"; }

QString ListenName(const QString& vereinsteil, int seite) {
  return QStringLiteral("Liste_der_Meldungen_-_") + vereinsteil + "(" + Seitennummer(seite) + ").rtf";
}

Laufergebnis FuehreErstellungslaufAus(const Laufparameter& p) {
  const Dateipfade& pfade = p.Pfade;
  Laufergebnis ergebnis;
  Exportdaten& d = ergebnis.Daten;
  d.Pfade = pfade;
  d.Exportordner = pfade.Export;
  d.Bemerkungen = Bemerkungen::Begrenze(p.Bemerkungen);
  d.Versicherungen = p.Versicherungen;
  d.Sprache = p.Sprache;

  SichereExportordner(d.Exportordner);

  const TVeranstaltung kopf = LeseVeranstaltung(pfade.Veranstaltung);
  const qint64 wettkaempfe = SatzAnzahl<TWettkampf>(pfade.Wettkampf);
  const TWettkampf letzter = LeseSatz<TWettkampf>(pfade.Wettkampf, wettkaempfe - 1);
  const TVerein verein = LeseSatz<TVerein>(pfade.Verein, 1);

  const Exportbasis basis = BildeExportname(letzter.Datum, kopf.Veranstaltungsort, verein.Vereinsname);
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;
  const QDir exportDir(d.Exportordner);
  ergebnis.Archiv = exportDir.filePath(d.Exportname + ".Zip");
  Entferne(ergebnis.Archiv);

  d.Gelder = BerechneMeldegelder(pfade);
  SchreibeDsvDatei(d);
  SchreibeMeldebogenRtf(d);
  SchreibeMeldelisteRtf(d);

  QStringList dokumente{exportDir.filePath(d.Exportname + ".DSV"), exportDir.filePath(MeldebogenName(d.Vereinsteil))};
  GibEndnamen(exportDir.filePath(QStringLiteral("MeldeBog.rtf")), dokumente.last());
  for (int seite = 1; seite <= d.AnzahlListen; ++seite) {
    dokumente << exportDir.filePath(ListenName(d.Vereinsteil, seite));
    GibEndnamen(exportDir.filePath(QStringLiteral("List-") + Seitennummer(seite) + ".rtf"), dokumente.last());
  }

  for (int kopie = 1; kopie <= p.Kopien; ++kopie) {
    if (p.DruckeMeldebogen) p.DruckeMeldebogen(d, kopie, p.Kopien);
    Lass(p);
    if (p.DruckeMeldeliste) p.DruckeMeldeliste(d, kopie, p.Kopien);
  }

  // A failing archive ends the run here: the loose documents stay for the user.
  SchreibeZipArchiv(ergebnis.Archiv, dokumente);
  for (const QString& dokument : dokumente) QFile::remove(dokument);

  if (p.BemerkungenSpeichern) Bemerkungen::Schreibe(pfade.Bemerk, d.Bemerkungen);

  ergebnis.Empfaenger = EntferneLeerzeichen(LeseSatz<TVerein>(pfade.Verein, 0).eMail);
  Lass(p);
  return ergebnis;
}

QString Lauffehlertext(const std::exception& fehler, char sprache) {
  auto nach = [sprache](const char* de, const char* en, const char* fr) {
    return QString::fromUtf8(sprache == 'D' ? de : sprache == 'F' ? fr : en);
  };
  const auto* datei = dynamic_cast<const DateiFehler*>(&fehler);
  if (!datei)
    return nach("Die Meldedatei konnte nicht erstellt werden.\n\nGrund: ", "The entry file could not be created.\n\nReason: ",
                "Le fichier des inscriptions n'a pas pu être créé.\n\nRaison : ") +
           QString::fromUtf8(fehler.what());
  QString text = datei->Meldung(sprache);
  if (dynamic_cast<const ArchivFehler*>(&fehler))
    text += nach("\n\nDie Dokumente bleiben im Ordner Export; es wurde nichts versendet.",
                 "\n\nThe documents stay in the Export folder; nothing was sent.",
                 "\n\nLes documents restent dans le dossier Export ; rien n'a été envoyé.");
  return text;
}
