/*
 * Works out what the documents of a creation run share and returns it as one Exportdaten.
 * BereiteLaufVor goes from the export name to fees, counts and page total and then to the chosen
 * lists; later stages read fields that earlier ones filled, so their order matters. Record 0 of
 * the entry and official files is not counted.
 */
#include "output/Laufvorbereitung.h"

#include <QDate>
#include <QFileInfo>

#include "data/Bemerkungen.h"
#include "data/Meldedateien.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "output/Exportname.h"
#include "output/Meldegelder.h"
#include "output/Staffelbeine.h"

namespace {

// Starts at record 1 and leaves out copies of templates: six records with one copy among the last
// five give 4. An empty list gives 0.
template <class T>
int Bloecke(const QList<T>& saetze) {
  int anzahl = 0;
  for (qsizetype i = 1; i < saetze.size(); ++i)
    if (!IstVorlagekopie(saetze[i])) ++anzahl;
  return anzahl;
}

// The date of the last section, "dd.mm.yyyy".
QString LetzterTag(const Exportdaten& daten, const Listengrundlage& grundlage) {
  // Stays invalid when there is no section, and the text returned is then empty.
  QDate letzter;
  const auto spaeter = [&letzter](const QDate& tag) {
    if (!letzter.isValid() || tag > letzter) letzter = tag;
  };
  if (grundlage.Definition)
    for (const Wettkampfdefinition::Abschnitt& a : grundlage.Definition->Abschnitte) spaeter(a.Datum);
  else
    for (const Listenabschnitt& a : AbschnitteAus(LeseAlleSaetze<TWettkampf>(daten.Pfade.Wettkampf)))
      spaeter(QDate::fromString(a.Datum, QStringLiteral("dd.MM.yyyy")));
  return letzter.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

Meldungszahlen ZaehleMeldungen(const QList<TKampfrichter>& kampfrichter, const QList<TEinzelmeldung>& schwimmer,
                               const QList<TStaffelmeldung>& staffeln) {
  return {int(qMax<qsizetype>(kampfrichter.size() - 1, 0)), Bloecke(schwimmer) + Bloecke(staffeln)};
}

int Seitenzahl(const Exportdaten& d) {
  // Adding 49 before the whole-number division rounds up: 50 lines give 99 / 50 = 1 page, 51 give
  // 100 / 50 = 2. The fixed 4 means that a list without entries still has one page.
  const int zeilen = d.AnzahlMeldebloecke + d.Gelder.AnzahlEinzelstarts + d.Gelder.AnzahlStaffelstarts +
                     d.AnzahlBeinzeilen + d.AnzahlKampfrichter + 4;
  return (zeilen + 49) / 50;
}

QString DsvMeldelistenName(const Exportdaten& daten, const Listengrundlage& grundlage, int format) {
  const QString ort = grundlage.Definition ? grundlage.Definition->Ort
                                           : LeseVeranstaltung(daten.Pfade.Veranstaltung).Veranstaltungsort;
  return BildeListenname(LetzterTag(daten, grundlage), ort, LeseSatz<TVerein>(daten.Pfade.Verein, 1).Vereinsname,
                         format);
}

Exportdaten BereiteLaufVor(const Dateipfade& pfade, const QStringList& bemerkungen, const QStringList& versicherungen,
                           char sprache, int listen) {
  Exportdaten d;
  d.Pfade = pfade;
  d.Exportordner = pfade.Export;
  d.Bemerkungen = Bemerkungen::Begrenze(bemerkungen);
  d.Versicherungen = versicherungen;
  d.Sprache = sprache;

  const TVeranstaltung kopf = LeseVeranstaltung(pfade.Veranstaltung);
  // The export name is dated by the last event record in the file, whereas LetzterTag compares all
  // section dates.
  const TWettkampf letzter = LeseSatz<TWettkampf>(pfade.Wettkampf, SatzAnzahl<TWettkampf>(pfade.Wettkampf) - 1);
  const Exportbasis basis =
      BildeExportname(letzter.Datum, kopf.Veranstaltungsort, LeseSatz<TVerein>(pfade.Verein, 1).Vereinsname);
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;

  d.Gelder = BerechneMeldegelder(pfade);
  const QList<TStaffelmeldung> staffeln = LeseAlleSaetzeFallsDa<TStaffelmeldung>(pfade.SMeldung);
  const Meldungszahlen z = ZaehleMeldungen(LeseAlleSaetzeFallsDa<TKampfrichter>(pfade.Kari),
                                           LeseAlleSaetzeFallsDa<TEinzelmeldung>(pfade.EMeldung), staffeln);
  d.AnzahlKampfrichter = z.Kampfrichter;
  d.AnzahlMeldebloecke = z.Meldebloecke;
  d.AnzahlBeinzeilen = AnzahlBeinzeilen(Staffelpersonen::Lese(pfade.Staffelpersonen), staffeln,
                                        LeseAlleSaetze<TWettkampf>(pfade.Wettkampf));
  // Must follow the fees, counts and leg lines above, since Seitenzahl adds up those fields of d.
  d.AnzahlListen = Seitenzahl(d);

  const QString ordner = QFileInfo(pfade.Veranstaltung).path();
  // 0 means the caller made no choice, so the folder's own is taken. The base data is read only if
  // format 7 or 8 is wanted, as the name for format 5 comes from Exportname alone.
  d.Listen = listen != 0 ? listen : GewaehlteListen(ordner);
  if (d.Listen & (Listen::Dsv7 | Listen::Dsv8)) d.Grundlage = Listengrundlage::Lies(ordner);
  for (const int format : Listenformate(d.Listen))
    d.Listendateien << (format == 5 ? DsvName(d.Exportname) : DsvMeldelistenName(d, d.Grundlage, format));
  return d;
}
