// The club's entries in Lenex: written from the worked example and from a folder made
// from a Lenex invitation, held against elements written by hand, read back by the
// program's reader, unpacked by unzip and checked by xmllint.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include "kern/common/Einstellungen.h"
#include "kern/common/Version.h"
#include "kern/data/DateiFehler.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/LenexMeldung.h"
#include "kern/export/Lenexpruefung.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/output/Listenangaben.h"
#include "Testhilfen.h"
#include "Testumgebung.h"
#include "Wettkampfordner.h"

namespace {

// Each element as one line: its depth, its name and its attributes in order of name;
// the subtrees named in `ohne` are left out.
QStringList Elemente(const QByteArray& xml, const QStringList& ohne = {}) {
  QStringList zeilen;
  QXmlStreamReader r(xml);
  int tiefe = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isEndElement()) --tiefe;
    if (!r.isStartElement()) continue;
    if (ohne.contains(r.name().toString())) {
      r.skipCurrentElement();
      continue;
    }
    QStringList attribute;
    for (const QXmlStreamAttribute& a : r.attributes()) attribute << a.name().toString() + "=" + a.value().toString();
    attribute.sort();
    zeilen << QString(tiefe * 2, QLatin1Char(' ')) + r.name().toString() + " " + attribute.join(QLatin1Char(' '));
    ++tiefe;
  }
  if (r.hasError()) zeilen << QStringLiteral("XML error: ") + r.errorString();
  return zeilen;
}

QString Hersteller() {
  return QStringLiteral(R"(<CONSTRUCTOR name="QEL-Transfer" registration="SV Musterstadt" version="%1">
    <CONTACT email="%2"/>
  </CONSTRUCTOR>)")
      .arg(QLatin1String(QelVersionstext), Einstellungen::ErzeugerKontakt());
}

// The worked example's club as Lenex says it, written by hand.
const char* const VereinXml = R"(
      <CLUBS>
        <CLUB name="SV Musterstadt" code="4711" nation="GER" region="18">
          <CONTACT name="Erika Muster" street="Hauptstraße 1" zip="12345" city="Musterstadt" phone="0123 4567"
                   fax="0123 4568" email="info@sv-musterstadt.de"/>
          <ATHLETES>
            <ATHLETE athleteid="1" lastname="Muster" firstname="Max" gender="M" birthdate="1995-01-01" license="123456" nation="GER">
              <ENTRIES>
                <ENTRY eventid="%1" entrytime="00:01:12.45"/>
                <ENTRY eventid="%3" entrytime="00:00:31.50"/>
              </ENTRIES>
            </ATHLETE>
            <ATHLETE athleteid="2" lastname="Weiß" firstname="Jörg" nameprefix="von" gender="F" birthdate="1996-01-01" nation="GER">
              <ENTRIES>
                <ENTRY eventid="%1" entrytime="NT"/>
              </ENTRIES>
            </ATHLETE>
          </ATHLETES>
          <RELAYS>
            <RELAY number="1" gender="M" agemin="-1" agemax="-1" agetotalmin="-1" agetotalmax="-1" name="SV Musterstadt 1">
              <ENTRIES>
                <ENTRY eventid="%2" entrytime="00:02:10.00"/>
              </ENTRIES>
            </RELAY>
            <RELAY number="2" gender="M" agemin="%4" agemax="%5" agetotalmin="-1" agetotalmax="-1" name="SV Musterstadt 2">
              <ENTRIES>
                <ENTRY eventid="%2" entrytime="00:02:20.00"%6/>
              </ENTRIES>
            </RELAY>
            <RELAY number="3" gender="M" agemin="-1" agemax="-1" agetotalmin="100" agetotalmax="-1" name="SV Musterstadt 3">
              <ENTRIES>
                <ENTRY eventid="%2" entrytime="00:02:30.00"/>
              </ENTRIES>
            </RELAY>
          </RELAYS>
          <OFFICIALS>
            <OFFICIAL officialid="1" lastname="Muster" firstname="Erika" grade="WKR" nation="GER"/>
            <OFFICIAL officialid="2" lastname="Hans Weiß" firstname="" grade="SCH" nation="GER"/>
          </OFFICIALS>
        </CLUB>
      </CLUBS>)";

// The worked example with a second swimmer (a name suffix, no DSV-ID, no time), an
// official without the comma, teams of a year class and of a sum of ages; the
// events numbered `nummern`, the team of years `jahrgaenge`.
struct Beispiel : Fixtur {
  Beispiel(const QStringList& nummern = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("12")},
           const QString& jahrgaenge = QStringLiteral("Jahrgang 1989 - 1990")) {
    for (int i = 0; i < 3; ++i) wettkaempfe[i + 1].WkNr = nummern[i];
    schwimmer.append(Schwimmer(QStringLiteral("Weiß"), QStringLiteral("von#Jörg"), QString(), QStringLiteral("1996"),
                               'W', {{1, " 0:00,00"}}));
    kampfrichter.append(Kampfrichter(QStringLiteral("Hans Weiß"), 3, {2}));
    staffeln.append(Staffel(2, jahrgaenge, {{2, " 2:20,00"}}));
    staffeln.append(Staffel(3, QStringLiteral("Masters 100+"), {{2, " 2:30,00"}}));
  }
  // The run's data once the facts and the choice of Lenex are kept beside the files.
  Exportdaten Lenexdaten() {
    Exportdaten d = Schreibe();
    Listenangaben a;
    a.Bahnlaenge = QStringLiteral("25");
    a.Zeitmessung = QStringLiteral("HANDZEIT");
    a.Anfangszeiten = {{1, QStringLiteral("09:00")}, {2, QStringLiteral("14:30")}};
    a.Gewaehlt = Listen::Lenex;
    a.Schreibe(ordner.path());
    LiesNeu(d);
    d.Listen = Listen::Lenex;
    d.Grundlage = d.Wettkampf().Grundlage();
    d.Lenexdatei = QStringLiteral("2007-05-13-Musters-SVMusterstadt-Me.lxf");
    return d;
  }
  void LegeAusschreibungAb() const {
    QFile::copy(LenexProbe(QStringLiteral("synth-invitation.lef")),
                ordner.filePath(QStringLiteral("Ausschreibung.lef")));
  }
};

QString Befundtexte(const LenexDatei& d) {
  QStringList t;
  for (const DsvBefund& b : d.Befunde()) t << b.Text('E');
  return t.join(QLatin1Char('\n'));
}

}  // namespace

class TestLenexMeldung : public QObject {
  Q_OBJECT

 private slots:
  // Without an invitation the meet comes from the organiser's files, the event numbers are the ids.
  void ohneAusschreibung() {
    Beispiel b;
    const Exportdaten d = b.Lenexdaten();
    const QByteArray lef = BildeLenexMeldung(d, nullptr);
    QVERIFY(lef.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    const QString erwartet = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0">
  %1
  <MEETS>
    <MEET name="Pokalschwimmen 2007" city="Musterstadt" nation="GER" course="SCM" timing="MANUAL3">
      <SESSIONS>
        <SESSION number="1" date="2007-05-12" daytime="09:00">
          <EVENTS>
            <EVENT eventid="3" number="3" gender="F" round="TIM">
              <SWIMSTYLE distance="100" relaycount="1" stroke="FREE"/>
            </EVENT>
            <EVENT eventid="5" number="5" gender="M" round="TIM">
              <SWIMSTYLE distance="100" relaycount="4" stroke="FREE"/>
            </EVENT>
          </EVENTS>
        </SESSION>
        <SESSION number="2" date="2007-05-13" daytime="14:30">
          <EVENTS>
            <EVENT eventid="12" number="12" gender="X" round="TIM">
              <SWIMSTYLE distance="50" relaycount="4" stroke="MEDLEY"/>
            </EVENT>
          </EVENTS>
        </SESSION>
      </SESSIONS>%2
    </MEET>
  </MEETS>
</LENEX>
)")
                                 .arg(Hersteller(), QString::fromUtf8(VereinXml).arg(
                                                        QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("12"),
                                                        QStringLiteral("17"), QStringLiteral("18"), QString()));
    QCOMPARE(Elemente(lef).join('\n'), Elemente(erwartet.toUtf8()).join('\n'));
  }

  // From an invitation: its meet element for element, the entries under the ids of the
  // rounds that take them (7 is a prelim and a final), a team's class as an age group.
  void ausAusschreibung() {
    QEL_BRAUCHT_LENEX_PROBEN();
    Beispiel b({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("7")}, QStringLiteral("Jugend 2014-2017"));
    b.wettkaempfe[1].Datum = b.wettkaempfe[2].Datum = QStringLiteral("13.03.2027");
    b.wettkaempfe[3].Datum = QStringLiteral("14.03.2027");
    b.LegeAusschreibungAb();
    const Exportdaten d = b.Lenexdaten();
    const LenexDatei* ausschreibung = LenexAusschreibung(d.Wettkampf());
    QVERIFY(ausschreibung);
    const QByteArray lef = BildeLenexMeldung(d, ausschreibung);

    QFile f(LenexProbe(QStringLiteral("synth-invitation.lef")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray einladung = f.readAll();
    QCOMPARE(Elemente(lef, {QStringLiteral("CONSTRUCTOR"), QStringLiteral("CLUBS")}),
             Elemente(einladung, {QStringLiteral("CONSTRUCTOR")}));
    const QStringList hersteller = Elemente(lef).mid(1, 2);
    QCOMPARE(hersteller,
             Elemente(Hersteller().toUtf8()).replaceInStrings(QRegularExpression("^"), QStringLiteral("  ")));
    const QString verein = QString::fromUtf8(VereinXml).arg(QStringLiteral("1101"), QStringLiteral("1105"),
                                                            QStringLiteral("1202"), QStringLiteral("10"),
                                                            QStringLiteral("13"), QStringLiteral(R"( agegroupid="1")"));
    const QStringList alle = Elemente(lef);
    const qsizetype ab = alle.indexOf(QRegularExpression(QStringLiteral("^ *CLUBS ")));
    QVERIFY(ab > 0);
    QStringList erwartet = Elemente(verein.toUtf8());
    erwartet.replaceInStrings(QRegularExpression("^"), QStringLiteral("      "));
    QCOMPARE(alle.mid(ab, erwartet.size()).join('\n'), erwartet.join('\n'));
  }

  // The run packs the .lxf beside the other documents; it holds the one .lef, which
  // xmllint takes and the program's reader reads back whole.
  void lauf() {
    QEL_BRAUCHT_LENEX_PROBEN();
    Beispiel b({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("7")});
    b.LegeAusschreibungAb();
    b.Lenexdaten();
    Laufparameter p;
    p.Versicherungen = QStringList(7, QStringLiteral("ja"));
    const Laufergebnis e = LaufeIn(b.ordner.path(), p);
    const QString lxfName = e.Daten.Lenexdatei;
    QVERIFY(lxfName.endsWith(QLatin1String("-Me.lxf")));
    QVERIFY2(ArchivEintraege(e.Archiv).contains(QStringLiteral("Defl:N ") + lxfName),
             qPrintable(ArchivEintraege(e.Archiv).join('\n')));
    // the entry form names the file the organiser gets, and no .DSV that is not there
    const QByteArray bogen = Entpackt(e.Archiv, QStringLiteral("Meldebogen_-_") + e.Daten.Vereinsteil + ".rtf");
    QVERIFY(bogen.contains(lxfName.toLatin1()));
    QVERIFY(!bogen.contains(".DSV"));
    QTemporaryDir aus;
    const QString lxf = aus.filePath(lxfName);
    {
      QFile f(lxf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(Entpackt(e.Archiv, lxfName));
    }
    QString lefName = lxfName;
    lefName.replace(QStringLiteral(".lxf"), QStringLiteral(".lef"));
    QCOMPARE(ArchivEintraege(lxf), QStringList{QStringLiteral("Defl:N ") + lefName});
    QCOMPARE(Starte(QStringLiteral("unzip"), {QStringLiteral("-q"), lxf, QStringLiteral("-d"), aus.path()}), 0);
    QByteArray fehler;
    QCOMPARE(Starte(QStringLiteral("xmllint"), {QStringLiteral("--noout"), aus.filePath(lefName)}, nullptr, &fehler),
             0);
    QCOMPARE(fehler, QByteArray());

    const LenexDatei gelesen = LenexDatei::LeseDatei(lxf);
    QVERIFY2(gelesen.Befunde().isEmpty(), qPrintable(Befundtexte(gelesen)));
    QCOMPARE(gelesen.Version(), QStringLiteral("3.0"));
    QCOMPARE(gelesen.Hersteller().Name, QStringLiteral("QEL-Transfer"));
    QCOMPARE(gelesen.Veranstaltungen().size(), 1);
    const LenexVeranstaltung& meet = gelesen.Veranstaltungen().first();
    QCOMPARE(meet.Name, QStringLiteral("Frühjahrsmeeting der Jugend 2027"));
    QCOMPARE(meet.Vereine.size(), 1);
    const LenexVerein& v = meet.Vereine.first();
    QCOMPARE(v.Athleten.size(), 2);
    QCOMPARE(v.Athleten[0].Meldungen.size(), 2);
    QCOMPARE(v.Athleten[0].Meldungen[1].EventId, 1202);
    QCOMPARE(v.Athleten[0].Meldungen[1].Hundertstel, qint64(3150));
    QCOMPARE(v.Athleten[1].Meldungen[0].Hundertstel, qint64(-1));
    QCOMPARE(v.Athleten[1].Namenszusatz, QStringLiteral("von"));
    QCOMPARE(v.Staffeln.size(), 3);
    QCOMPARE(v.Kampfrichter.size(), 2);
    QCOMPARE(v.Kontakt.Email, QStringLiteral("info@sv-musterstadt.de"));
  }

  // A team's legs stand under its entry of their event, each swimmer by the athleteid
  // the file gives him; one who swims relays only is an athlete without ENTRIES. An
  // emptied leg and a leg of an event the team is not entered in are left out.
  // Elements written by hand; xmllint takes the file, the program's reader reads it back.
  void Staffelschwimmer() {
    Beispiel b;
    b.schwimmer.append(
        Schwimmer(QStringLiteral("Adler"), QStringLiteral("Anton"), QString(), QStringLiteral("1995"), 'M', {}));
    b.Schreibe();
    SchreibeBytes(b.ordner.filePath("Staffelpersonen.txt"),
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t4\tWei\xc3\x9f\tvon#J\xc3\xb6rg\t1996\n"
                  "1\tJugend A\tM\t12\t1\tAdler\tAnton\t1995\n"
                  "1\tJugend A\tM\t5\t2\tAdler\tAnton\t1995\n"
                  "1\tJugend A\tM\t5\t3\t\t\t\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n");
    const Exportdaten d = b.Lenexdaten();
    const QByteArray lef = BildeLenexMeldung(d, nullptr);
    const QByteArray athleten = R"(
      <ATHLETES>
        <ATHLETE athleteid="1" lastname="Muster" firstname="Max" gender="M" birthdate="1995-01-01" license="123456" nation="GER">
          <ENTRIES>
            <ENTRY eventid="3" entrytime="00:01:12.45"/>
            <ENTRY eventid="12" entrytime="00:00:31.50"/>
          </ENTRIES>
        </ATHLETE>
        <ATHLETE athleteid="2" lastname="Weiß" firstname="Jörg" nameprefix="von" gender="F" birthdate="1996-01-01" nation="GER">
          <ENTRIES>
            <ENTRY eventid="3" entrytime="NT"/>
          </ENTRIES>
        </ATHLETE>
        <ATHLETE athleteid="3" lastname="Adler" firstname="Anton" gender="M" birthdate="1995-01-01" nation="GER"/>
      </ATHLETES>)";
    const QByteArray team = R"(
        <RELAY number="1" gender="M" agemin="-1" agemax="-1" agetotalmin="-1" agetotalmax="-1" name="SV Musterstadt 1">
          <ENTRIES>
            <ENTRY eventid="5" entrytime="00:02:10.00">
              <RELAYPOSITIONS>
                <RELAYPOSITION athleteid="1" number="1"/>
                <RELAYPOSITION athleteid="3" number="2"/>
                <RELAYPOSITION athleteid="2" number="4"/>
              </RELAYPOSITIONS>
            </ENTRY>
          </ENTRIES>
        </RELAY>)";
    const QStringList alle = Elemente(lef);
    // the written elements from the first line matching `kopf` on, beside those written by hand
    const auto vergleiche = [&alle](const QByteArray& hand, const QString& kopf, int tiefe) {
      QStringList soll = Elemente(hand);
      soll.replaceInStrings(QRegularExpression("^"), QString(tiefe * 2, QLatin1Char(' ')));
      const qsizetype ab = alle.indexOf(QRegularExpression(QStringLiteral("^ *") + kopf));
      QVERIFY(ab > 0);
      QCOMPARE(alle.mid(ab, soll.size()).join('\n'), soll.join('\n'));
    };
    vergleiche(athleten, QStringLiteral("ATHLETES "), 5);
    vergleiche(team, QStringLiteral("RELAY .*number=1$"), 6);

    QTemporaryDir aus;
    SchreibeBytes(aus.filePath("m.lef"), lef);
    QByteArray fehler;
    QCOMPARE(Starte(QStringLiteral("xmllint"), {QStringLiteral("--noout"), aus.filePath("m.lef")}, nullptr, &fehler),
             0);
    QCOMPARE(fehler, QByteArray());
    // the run's read-back takes it, and the reader finds the legs where they were written
    Speicherablage ablage;
    SchreibeLenexMeldung(d, ablage);
    QCOMPARE(ablage.Dokumente.size(), 1);
    const LenexDatei gelesen = LenexDatei::AusBytes(lef);
    QVERIFY2(gelesen.Befunde().isEmpty(), qPrintable(Befundtexte(gelesen)));
    const LenexVerein& v = gelesen.Veranstaltungen().first().Vereine.first();
    QCOMPARE(v.Athleten.size(), 3);
    QVERIFY(v.Athleten[2].Meldungen.isEmpty());
    QList<std::pair<int, int>> beine;
    for (const LenexStaffelposition& p : v.Staffeln[0].Meldungen[0].Positionen) beine.append({p.Nummer, p.AthletId});
    QCOMPARE(beine, (QList<std::pair<int, int>>{{1, 1}, {2, 3}, {4, 2}}));
    QVERIFY(v.Staffeln[1].Meldungen[0].Positionen.isEmpty());
  }

  // What Lenex cannot hold ends the writing with a reason, and nothing is laid down.
  void verweigert_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    QTest::newRow("sex D") << "divers"
                           << "male and female";
    QTest::newRow("no year of birth") << "jahrgang"
                                      << "year of birth";
    QTest::newRow("event not in the invitation") << "fremd"
                                                 << "no event 12";
    QTest::newRow("no pool length") << "bahn"
                                    << "pool length";
  }
  void verweigert() {
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    const bool mitAusschreibung = fall == QLatin1String("fremd");
    if (mitAusschreibung) QEL_BRAUCHT_LENEX_PROBEN();
    Beispiel b(mitAusschreibung ? QStringList{"12", "5", "7"} : QStringList{"1", "5", "7"});
    if (fall == QLatin1String("divers")) b.schwimmer[2].Geschlecht = 'D';
    if (fall == QLatin1String("jahrgang")) b.schwimmer[2].Jahrgang = QString();
    if (mitAusschreibung) b.LegeAusschreibungAb();
    Exportdaten d = b.Lenexdaten();
    if (fall == QLatin1String("bahn")) d.Grundlage.Angaben.Bahnlaenge.clear();
    Speicherablage ablage;
    try {
      SchreibeLenexMeldung(d, ablage);
      QFAIL("written");
    } catch (const DateiFehler& f) {
      QVERIFY2(f.Meldung('E').contains(grund), qPrintable(f.Meldung('E')));
    }
    QVERIFY(ablage.Dokumente.isEmpty());
  }

  // The check: the event numbers standing for ids are a warning; swimmers Lenex cannot hold are errors.
  void pruefung_data() {
    QTest::addColumn<bool>("ausschreibung");
    QTest::addColumn<char>("geschlecht");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("no invitation") << false << 'W' << QStringList{"W Lenex"};
    QTest::newRow("invitation") << true << 'W' << QStringList{};
    QTest::newRow("sex D") << true << 'D' << QStringList{"F Weiß, Jörg von"};
  }
  void pruefung() {
    QFETCH(bool, ausschreibung);
    QFETCH(char, geschlecht);
    QFETCH(QStringList, befunde);
    if (ausschreibung) QEL_BRAUCHT_LENEX_PROBEN();
    Beispiel b;
    b.schwimmer[2].Geschlecht = geschlecht;
    if (ausschreibung) b.LegeAusschreibungAb();
    const Exportdaten d = b.Lenexdaten();
    QStringList gefunden;
    for (const Befund& f : PruefeLenex(d.Wettkampf(), 'E', Listen::Lenex))
      gefunden << QString(f.art == Befund::Art::Fehler ? "F " : "W ") + f.Ort;
    QCOMPARE(gefunden, befunde);
    QVERIFY(PruefeLenex(d.Wettkampf(), 'E', Listen::Dsv5 | Listen::Dsv8).isEmpty());
  }

  // A folder made from a Lenex invitation answers in Lenex unless the club chose otherwise.
  void vorgabe() {
    QEL_BRAUCHT_LENEX_PROBEN();
    Beispiel b;
    b.Schreibe();
    QCOMPARE(Wettkampfmodell::Lies(b.ordner.path()).GewaehlteListen(), Listen::Dsv5);
    b.LegeAusschreibungAb();
    QCOMPARE(Wettkampfmodell::Lies(b.ordner.path()).GewaehlteListen(), Listen::Lenex);
    Listenangaben a;
    a.Gewaehlt = Listen::Dsv5 | Listen::Lenex;
    a.Schreibe(b.ordner.path());
    QCOMPARE(Wettkampfmodell::Lies(b.ordner.path()).GewaehlteListen(), Listen::Dsv5 | Listen::Lenex);
  }
};

QEL_KERNTEST_MAIN(TestLenexMeldung)
#include "test_lenexmeldung.moc"
