#include <QtTest>

#include "Testumgebung.h"
#include "Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/output/Meldelistenlayout.h"

Q_DECLARE_METATYPE(const Listenmass*)

namespace {

// A page's lines as "kind what y": "E1/0 first 1270" is slot 0 of swimmer 1, "T2/0" of team 2.
QStringList Text(const Listenseite& seite) {
  using Art = Listenzeile::Zeilenart;
  QStringList zeilen;
  for (const Listenzeile& z : seite) {
    QString t;
    switch (z.Art) {
      case Art::KampfrichterTitel: t = "officials"; break;
      case Art::Kampfrichter: t = QString("official %1").arg(z.Satz); break;
      case Art::MeldungenTitel: t = "entries"; break;
      case Art::Fortsetzung: t = "continued"; break;
      case Art::Leerzeile: t = "blank"; break;
      case Art::Meldung:
        t = QString("%1%2/%3").arg(z.Staffel ? "T" : "E").arg(z.Satz).arg(z.Slot);
        if (z.Kopf == Listenzeile::Kopfart::Erster) t += " first";
        if (z.Kopf == Listenzeile::Kopfart::Wiederholt) t += " again";
        break;
      case Art::Bein: t = QString("T%1/%2 leg %3").arg(z.Satz).arg(z.Slot).arg(z.Text); break;
    }
    zeilen << t + QString(" %1").arg(z.Y);
  }
  return zeilen;
}

// `anzahl` swimmers with 20 entries each, the first event in every slot.
Fixtur Volle(int anzahl) {
  Fixtur f;
  f.kampfrichter = {PlatzhalterKampfrichter()};
  f.staffeln = {VorlageStaffel(false)};
  f.schwimmer = {VorlageEinzel(false)};
  for (int i = 1; i <= anzahl; ++i) {
    TEinzelmeldung s =
        Schwimmer(QStringLiteral("S%1").arg(i), QStringLiteral("V"), QString(), QStringLiteral("2000"), 'W', {});
    for (TMeldung& slot : s.Meldungen) slot = TMeldung{1, QStringLiteral(" 1:00,00")};
    f.schwimmer.append(s);
  }
  return f;
}

}  // namespace

class TestMeldelistenlayout : public QObject {
  Q_OBJECT

 private slots:
  // The worked example on one page, in each document's measure: the RTF's blank
  // line before each block and its uncounted officials' heading.
  void EineSeite_data() {
    QTest::addColumn<const Listenmass*>("mass");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("print") << &Listenmass::Druck
                           << QStringList{"officials 1000",  "official 1 1090", "entries 1180",
                                          "E1/0 first 1270", "E1/1 1315",       "T1/0 first 1405"};
    QTest::newRow("rtf") << &Listenmass::Rtf
                         << QStringList{"officials 1045",  "official 1 1045", "entries 1135", "blank 1225",
                                        "E1/0 first 1270", "E1/1 1315",       "blank 1405",   "T1/0 first 1450"};
  }
  void EineSeite() {
    QFETCH(const Listenmass*, mass);
    QFETCH(QStringList, zeilen);
    Fixtur f;
    Exportdaten d = OhneDateien(f);
    d.AnzahlListen = 3;
    const QList<Listenseite> seiten = Meldelistenseiten(d, *mass);
    QCOMPARE(seiten.size(), 1);
    QCOMPARE(Text(seiten[0]), zeilen);
  }

  // A team's legs stand on the lines under the entry of their event, in position order;
  // a leg of an event the team is not entered in, and an emptied one, have none.
  void Beine() {
    Fixtur f;
    f.staffeln[1].Meldungen[1] = {3, QStringLiteral(" 2:30,00")};
    const Mannschaft team{1, QStringLiteral("Jugend A"), 'M'};
    const Beinschwimmer max{QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("1995")};
    const Beinschwimmer eva{QStringLiteral("Kurz"), QStringLiteral("Eva"), QStringLiteral("1996")};
    Wettkampfmodell m = f.Modell(f.ordner.path() + QStringLiteral("/nicht-da"));
    m.SetzeBeine(
        {{team, "12", 2, eva}, {team, "5", 2, max}, {team, "5", 1, eva}, {team, "5", 3, {}}, {team, "7", 1, max}});
    Exportdaten d = f.Daten(m);
    d.AnzahlListen = 1;
    QCOMPARE(Text(Meldelistenseiten(d, Listenmass::Druck).value(0)).mid(5),
             (QStringList{"T1/0 first 1405", "T1/0 leg 1. Kurz, Eva (1996) 1450", "T1/0 leg 2. Muster, Max (1995) 1495",
                          "T1/1 1540", "T1/1 leg 2. Kurz, Eva (1996) 1585"}));
  }

  // A block cut by the page limit goes on at the top of the next page with its name
  // again; the RTF heads that page with the entries' heading and a blank line.
  void Umbruch_data() {
    QTest::addColumn<const Listenmass*>("mass");
    QTest::addColumn<QStringList>("anfang");
    // print: the third swimmer's entries begin at 3115, the third passes the limit
    QTest::newRow("print") << &Listenmass::Druck << QStringList{"E3/3 again 1000", "E3/4 1045"};
    // rtf: the third swimmer's blank line at 3160, its first entry passes the limit
    QTest::newRow("rtf") << &Listenmass::Rtf
                         << QStringList{"continued 1045", "blank 1135", "E3/1 again 1180", "E3/2 1225"};
  }
  void Umbruch() {
    QFETCH(const Listenmass*, mass);
    QFETCH(QStringList, anfang);
    const Fixtur f = Volle(3);
    Exportdaten d = OhneDateien(f);
    d.AnzahlListen = 2;
    const QList<Listenseite> seiten = Meldelistenseiten(d, *mass);
    QCOMPARE(seiten.size(), 2);
    QCOMPARE(Text(seiten[1]).mid(0, anfang.size()), anfang);
  }

  // The pages counted beforehand are the most there are: the last takes the rest.
  void LetzteSeiteNimmtDenRest_data() {
    QTest::addColumn<const Listenmass*>("mass");
    QTest::newRow("print") << &Listenmass::Druck;
    QTest::newRow("rtf") << &Listenmass::Rtf;
  }
  void LetzteSeiteNimmtDenRest() {
    QFETCH(const Listenmass*, mass);
    const Fixtur f = Volle(6);
    Exportdaten d = OhneDateien(f);
    for (int seiten = 1; seiten <= 2; ++seiten) {
      d.AnzahlListen = seiten;
      const QList<Listenseite> l = Meldelistenseiten(d, *mass);
      QCOMPARE(l.size(), seiten);
      qsizetype meldungen = 0;
      for (const Listenseite& s : l)
        for (const Listenzeile& z : s) meldungen += z.Art == Listenzeile::Zeilenart::Meldung;
      QCOMPARE(meldungen, 6 * AnzahlMeldungen);
      QVERIFY(l.last().last().Y > Listenmass::Seitengrenze);
    }
  }

  // A record marked deleted and one without a first entry have no lines; an entry
  // of an event the event file lacks is the entry file's fault.
  void Auslassungen() {
    Fixtur f;
    f.schwimmer.append(Schwimmer(QStringLiteral("Weg"), QStringLiteral("A"), QString(), QStringLiteral("2001"), 'M',
                                 {{1, " 1:00,00"}}));
    f.schwimmer.last().Satznummer = -1;
    f.schwimmer.append(
        Schwimmer(QStringLiteral("Leer"), QStringLiteral("B"), QString(), QStringLiteral("2001"), 'M', {}));
    Exportdaten d = OhneDateien(f);
    d.AnzahlListen = 1;
    const QList<Listenseite> seiten = Meldelistenseiten(d, Listenmass::Druck);
    for (const Listenzeile& z : seiten.first())
      QVERIFY(z.Art != Listenzeile::Zeilenart::Meldung || z.Staffel || z.Satz == 1);
    f.schwimmer[1].Meldungen[1].WkIndex = 9;
    d = OhneDateien(f);
    d.AnzahlListen = 1;
    try {
      Meldelistenseiten(d, Listenmass::Rtf);
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), d.Wettkampf().Pfade().EMeldung);
      QCOMPARE(e.Grund('E'), QStringLiteral("Record 1 names the event at position 9, but there are only 3 events."));
    }
  }
};

QTEST_GUILESS_MAIN(TestMeldelistenlayout)
#include "test_meldelistenlayout.moc"
