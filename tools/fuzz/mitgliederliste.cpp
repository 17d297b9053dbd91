// The member-list reader: any bytes give rows, the header's columns or a refusal;
// every row it takes as a swimmer is stored as a new record that reads back as the
// same swimmer, and every refused row has its reason in plain words.
#include <QSet>

#include "Fuzzhilfe.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Mitgliederliste.h"

namespace {

void PruefeErgebnis(const Mitgliederliste::Ergebnis& e) {
  for (const Mitgliederliste::Abgelehnt& a : e.Abgelehnte) Fuzz::Verlange(!a.Text.isEmpty(), "a refused row says why");
  QList<Schwimmerangaben> neue;
  for (const Mitgliederliste::Zeile& z : e.Gute) neue.append(z.Schwimmer);
  QList<TEinzelmeldung> alle{VorlageEinzel(false)};
  const QList<bool> hinzugefuegt = PlatziereSchwimmer(alle, neue, QStringLiteral("EMeldung.Dat"));
  Fuzz::Verlange(hinzugefuegt.size() == neue.size(), "one answer per swimmer");
  QSet<QString> gespeichert;
  for (qsizetype p = 1; p < alle.size(); ++p) {
    const TEinzelmeldung gelesen = TEinzelmeldung::ausBytes(alle[p].zuBytes());
    gespeichert.insert(Identitaet(AngabenAusSatz(gelesen)));
  }
  for (const Schwimmerangaben& s : neue)
    Fuzz::Verlange(gespeichert.contains(Identitaet(s)), "a taken swimmer reads back from the record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray bytes = Fuzz::Bytes(daten, groesse);
  const QString pfad = Fuzz::LeererOrdner() + QStringLiteral("/mitglieder.csv");
  Fuzz::SchreibeDatei(pfad, bytes);
  try {
    PruefeErgebnis(Mitgliederliste::LeseDatei(pfad, 2026, 'E'));
  } catch (const DateiFehler&) {
  }
  // columns the user chose, from the first bytes, on the rows from the second on
  const Mitgliederliste::Tabelle t = Mitgliederliste::Zerlege(bytes);
  Fuzz::Verlange(t.Zeilen.size() == t.Nummern.size(), "a line number per row");
  if (groesse >= Mitgliederliste::FeldAnzahl) {
    Mitgliederliste::Spalten s;
    for (int f = 0; f < Mitgliederliste::FeldAnzahl; ++f) s.Index[f] = int(daten[f] % 9) - 1;
    if (s.Vollstaendig()) PruefeErgebnis(Mitgliederliste::Werte(t, s, 1, 2026, 'D'));
  }
  return 0;
}
