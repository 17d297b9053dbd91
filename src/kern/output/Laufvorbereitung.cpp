/*
 * Gathers everything one run needs into a single Exportdaten, so that later steps read the same
 * values. BereiteLaufVor fills it in a fixed order, because the page count reads the fees and
 * counts set before it and the list names read the export name and the basis. DsvMeldelistenName
 * needs only the model and a basis, so it also works on its own.
 */
#include "kern/output/Laufvorbereitung.h"

#include <QDate>

#include "kern/data/Bemerkungen.h"
#include "kern/data/Meldedateien.h"
#include "kern/output/Exportname.h"
#include "kern/output/Meldegelder.h"
#include "kern/output/Meldelistenlayout.h"
#include "kern/output/Staffelbeine.h"

namespace {

// Record 0 is no entry, so counting starts at 1; an empty list gives 0.
template <class T>
int Bloecke(const QList<T>& saetze) {
  int anzahl = 0;
  for (qsizetype i = 1; i < saetze.size(); ++i)
    if (!IstVorlagekopie(saetze[i])) ++anzahl;
  return anzahl;
}

// The date of the last section, "dd.mm.yyyy".
QString LetzterTag(const Exportdaten& daten, const Listengrundlage& grundlage) {
  QDate letzter;
  // Compares dates, not their texts: as text "31.05.2024" would come after "02.06.2024". An
  // unreadable date is invalid and sorts before valid ones, so it can't displace one already
  // found.
  const auto spaeter = [&letzter](const QDate& tag) {
    if (!letzter.isValid() || tag > letzter) letzter = tag;
  };
  if (grundlage.Definition)
    for (const Wettkampfdefinition::Abschnitt& a : grundlage.Definition->Abschnitte) spaeter(a.Datum);
  else
    for (const Listenabschnitt& a : AbschnitteAus(daten.Wettkampf().Wettkaempfe()))
      spaeter(QDate::fromString(a.Datum, QStringLiteral("dd.MM.yyyy")));
  return letzter.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

Meldungszahlen ZaehleMeldungen(const QList<TKampfrichter>& kampfrichter, const QList<TEinzelmeldung>& schwimmer,
                               const QList<TStaffelmeldung>& staffeln) {
  // The lower bound keeps an empty list from counting as -1 officials.
  return {int(qMax<qsizetype>(kampfrichter.size() - 1, 0)), Bloecke(schwimmer) + Bloecke(staffeln)};
}

QString DsvMeldelistenName(const Exportdaten& daten, const Listengrundlage& grundlage, int format) {
  const QString ort = grundlage.Definition ? grundlage.Definition->Ort : daten.Wettkampf().Kopf().Veranstaltungsort;
  return BildeListenname(LetzterTag(daten, grundlage), ort, daten.Wettkampf().Verein().Vereinsname, format);
}

Exportdaten BereiteLaufVor(const Wettkampfmodell& modell, const QStringList& bemerkungen,
                           const QStringList& versicherungen, char sprache, int listen) {
  Exportdaten d;
  d.Modell = std::make_shared<const Wettkampfmodell>(modell);
  d.Exportordner = modell.Pfade().Export;
  d.Bemerkungen = Bemerkungen::Begrenze(bemerkungen);
  d.Versicherungen = versicherungen;
  d.Sprache = sprache;

  const TVeranstaltung kopf = modell.Kopf();
  const Satzbestand<TWettkampf>& wettkaempfe = modell.Wettkampfdatei;
  // The last record names the run, whereas the list names search all sections for the latest date.
  const TWettkampf letzter = wettkaempfe.Satz(wettkaempfe.Anzahl() - 1);
  const Exportbasis basis = BildeExportname(letzter.Datum, kopf.Veranstaltungsort, modell.Verein().Vereinsname);
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;

  d.Gelder = BerechneMeldegelder(modell);
  const Meldungszahlen z = ZaehleMeldungen(modell.Kampfrichter(), modell.Schwimmer(), modell.Staffeln());
  d.AnzahlKampfrichter = z.Kampfrichter;
  d.AnzahlMeldebloecke = z.Meldebloecke;
  d.AnzahlBeinzeilen = AnzahlBeinzeilen(modell.Beine(), modell.Staffeln(), modell.Wettkaempfe());
  // Seitenzahl adds up the fees' start counts and the three counts above, so it must come after
  // them.
  d.AnzahlListen = Seitenzahl(d);

  d.Listen = listen != 0 ? listen : modell.GewaehlteListen();
  // Formats 7, 8 and Lenex take their date and place from this basis, so it is fetched before the
  // names are built; a run of format 5 alone does without it.
  if (d.Listen & Listen::MitAngaben) d.Grundlage = modell.Grundlage();
  for (const int format : Listenformate(d.Listen))
    d.Listendateien << (format == 5 ? DsvName(d.Exportname) : DsvMeldelistenName(d, d.Grundlage, format));
  if (d.Listen & Listen::Lenex) d.Lenexdatei = DsvMeldelistenName(d, d.Grundlage, Lenexformat);
  return d;
}
