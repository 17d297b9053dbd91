// The entry files: placing, marking as deleted and the sorting rewrite.
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Meldedateien.h"
#include "Testhilfen.h"

namespace {

// Builds small entry files in a temporary folder, changes them by marking, placing and sorting,
// and reads them back by position. Schwimmer and Staffel turn a template into a record with known
// sort fields; Datei writes swimmers behind the template and opens the result. Position 0 belongs
// to the template, so swimmers start at 1 and Anzahl counts one record more than there are
// swimmers. The paths set in initTestCase are shared between the tests, so a test has to write its
// own content before it checks anything.
TEinzelmeldung Schwimmer(const QString& familienname, const QString& vorname, const char* jahrgang = "2008") {
  TEinzelmeldung s = VorlageEinzel(false);
  s.Familienname = familienname;
  s.Vorname = vorname;
  s.Jahrgang = QString::fromLatin1(jahrgang);
  s.Meldungen[0] = {1, QStringLiteral(" 1:05,30")};
  return s;
}

// Leaves Satznummer as the template has it; the caller numbers the record once its position is
// known.
TStaffelmeldung Staffel(quint8 nummer, const QString& klasse) {
  TStaffelmeldung s = VorlageStaffel(false);
  s.StaffelNummer = nummer;
  s.Altersklasse = klasse;
  return s;
}

// Starts at 1 to pass over the template. The slash keeps Meier/Anna and Meie/rAnna apart, which
// would read the same if the names were simply joined.
QStringList Familiennamen(const Einzelmeldedatei& d) {
  QStringList namen;
  for (qint64 p = 1; p < d.Anzahl(); ++p) namen << d.Lese(p).Familienname + QLatin1Char('/') + d.Lese(p).Vorname;
  return namen;
}

}  // namespace

class TestMeldedateien : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  // Entry file and temporary file of the rewrite, both inside m_Dir and valid only after
  // initTestCase. Datei replaces the content at m_Pfad, so an object from an earlier call then
  // looks at the new content's path.
  QString m_Pfad, m_Tmp;

  // The template followed by the given swimmers at positions 1.., each numbered by its position.
  Einzelmeldedatei Datei(const QList<TEinzelmeldung>& schwimmer) {
    QList<TEinzelmeldung> saetze{VorlageEinzel(false)};
    for (TEinzelmeldung s : schwimmer) {
      // The size before appending is the position the record is about to get: 1 for the first
      // swimmer, since the template already takes 0.
      s.Satznummer = static_cast<qint16>(saetze.size());
      saetze.append(s);
    }
    ErsetzeDatei(m_Pfad, m_Tmp, saetze);
    return Einzelmeldedatei(m_Pfad);
  }

 private slots:
  void initTestCase() {
    // Fixes the default locale, so that code relying on it gives the same result whatever the
    // machine is set to.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_Pfad = m_Dir.filePath(QStringLiteral("EMeldung.Dat"));
    m_Tmp = m_Dir.filePath(QStringLiteral("EMeldung.tmp"));
  }

  // The flag is passed once as false and once as true: the first gives the empty time as "
  // 0:00,00", the second as "@0000,00".
  void vorlagen() {
    const TEinzelmeldung e = VorlageEinzel(false);
    QCOMPARE(e.Satznummer, 0);
    QCOMPARE(e.Familienname, QStringLiteral("???"));
    QCOMPARE(e.Vorname, QStringLiteral("???"));
    QCOMPARE(e.Jahrgang, QStringLiteral("????"));
    QCOMPARE(e.Geschlecht, 'M');
    QCOMPARE(e.Meldungen[19].Meldezeit, QStringLiteral(" 0:00,00"));
    const TStaffelmeldung s = VorlageStaffel(true);
    QCOMPARE(s.StaffelNummer, 1);
    QCOMPARE(s.Altersklasse, QStringLiteral("????"));
    QCOMPARE(s.Meldungen[0].WkIndex, 0);
    QCOMPARE(s.Meldungen[0].Meldezeit, QStringLiteral("@0000,00"));
  }

  // Free positions are filled from the lowest up: 3, then 5. The file holds records 0 to 6, so the
  // third new swimmer goes to 7 and the count rises to 8.
  void neuNachLoeschungenBei3Und5() {
    QList<TEinzelmeldung> sechs;
    for (const char* n : {"A", "B", "C", "D", "E", "F"})
      sechs << Schwimmer(QString::fromLatin1(n), QStringLiteral("x"));
    const Einzelmeldedatei d = Datei(sechs);
    d.MarkiereGeloescht(3);
    d.MarkiereGeloescht(5);
    // Marking does more than set Satznummer to -1: the name and the entries go back to the
    // template's values, so nothing of the swimmer can be read from the position afterwards.
    QCOMPARE(d.Lese(3).Satznummer, -1);
    QCOMPARE(d.Lese(5).Familienname, QStringLiteral("???"));
    QCOMPARE(d.Lese(5).Meldungen[0].WkIndex, 0);

    TEinzelmeldung neu = Schwimmer(QStringLiteral("Neu"), QStringLiteral("x"));
    QCOMPARE(d.PlatziereNeu(neu), 3);
    // The position is written into the caller's record as well as into the file, so the caller can
    // go on using it without reading it again.
    QCOMPARE(neu.Satznummer, 3);
    QCOMPARE(d.Lese(3).Satznummer, 3);
    QCOMPARE(d.Lese(3).Familienname, QStringLiteral("Neu"));
    TEinzelmeldung zweiter = Schwimmer(QStringLiteral("Zweiter"), QStringLiteral("x"));
    QCOMPARE(d.PlatziereNeu(zweiter), 5);
    TEinzelmeldung dritter = Schwimmer(QStringLiteral("Dritter"), QStringLiteral("x"));
    QCOMPARE(d.PlatziereNeu(dritter), 7);  // no free position left: appended
    QCOMPARE(d.Anzahl(), 8);
  }

  void neuOhneLoeschungenWirdAngehaengt() {
    const Einzelmeldedatei d = Datei({Schwimmer(QStringLiteral("A"), QStringLiteral("x"))});
    TEinzelmeldung neu = Schwimmer(QStringLiteral("B"), QStringLiteral("x"));
    QCOMPARE(d.PlatziereNeu(neu), 2);
    QCOMPARE(d.Anzahl(), 3);
    const Einzelmeldedatei leer = Datei({});
    // neu was placed at 2 in the file before. That old number has no influence here: with only the
    // template present the answer is 1.
    QCOMPARE(leer.PlatziereNeu(neu), 1);
  }

  // Deleting a swimmer never saved marks the template; it keeps its content and still
  // gives a new swimmer Satznummer 0. The sort leaves it as it is.
  void loeschenUngespeichert() {
    const Einzelmeldedatei d = Datei({Schwimmer(QStringLiteral("A"), QStringLiteral("x"))});
    d.MarkiereGeloescht(0);
    QCOMPARE(d.Lese(0).Satznummer, -1);
    QCOMPARE(d.Lese(0).Familienname, QStringLiteral("???"));
    // The stored template now carries -1, yet LeseVorlage hands it out with 0. A plain Lese(0)
    // would pass the deletion mark on to the new swimmer.
    QCOMPARE(d.LeseVorlage().Satznummer, 0);
    TEinzelmeldung neu = d.LeseVorlage();
    neu.Familienname = QStringLiteral("B");
    // Position 0 is marked as deleted but is no free position: the search must pass over it, or
    // the swimmer would overwrite the template. With records 0 and 1 present the new one is
    // appended at 2.
    QCOMPARE(d.PlatziereNeu(neu), 2);

    SortiereEinzelmeldungen(m_Pfad, m_Tmp);
    // The sort drops marked records from position 1 on, but not record 0. The template, A and B
    // remain, which makes 3.
    QCOMPARE(d.Lese(0).Satznummer, -1);
    QCOMPARE(d.Anzahl(), 3);
  }

  void sortierung() {
    // Positions 1..8 deleted; Meier/Anna at 9 and Meie/rAnna at 10 have keys that differ
    // only in the old position, which compares as text: 10 before 9.
    QList<TEinzelmeldung> s;
    // These fillers push the next two swimmers to 9 and 10. At 1 and 2 the order as text and the
    // order as numbers would agree, and the test could not tell them apart.
    for (int i = 0; i < 8; ++i) s << Schwimmer(QStringLiteral("Weg"), QString::number(i));
    s << Schwimmer(QStringLiteral("Meier"), QStringLiteral("Anna"))
      << Schwimmer(QStringLiteral("Meie"), QStringLiteral("rAnna"))
      << Schwimmer(QStringLiteral("müller"), QStringLiteral("Eva"))
      << Schwimmer(QStringLiteral("Muster"), QStringLiteral("Max"))
      << Schwimmer(QStringLiteral("adler"), QStringLiteral("Udo"))
      << Schwimmer(QStringLiteral("Bauer"), QStringLiteral("Ida"))
      << Schwimmer(QStringLiteral("Meier"), QStringLiteral("Anna"), "2007");
    const Einzelmeldedatei d = Datei(s);
    for (int p = 1; p <= 8; ++p) d.MarkiereGeloescht(p);
    const TEinzelmeldung vorlage = d.Lese(0);

    SortiereEinzelmeldungen(m_Pfad, m_Tmp);
    // A comparison by character code would put the lower-case adler and müller behind Muster; here
    // case does not separate them. d was opened before the sort and must show the rewritten file,
    // so it may not hold on to the old content.
    QCOMPARE(Familiennamen(d), QStringList({"adler/Udo", "Bauer/Ida", "Meier/Anna", "Meie/rAnna", "Meier/Anna",
                                            "müller/Eva", "Muster/Max"}));
    // The swimmer born in 2007 stood at 15, the last position, and still comes ahead of the
    // namesake from 9: the year of birth decides before the old position does.
    QCOMPARE(d.Lese(3).Jahrgang, QStringLiteral("2007"));
    QCOMPARE(d.Lese(5).Jahrgang, QStringLiteral("2008"));
    // After the sort the records are numbered anew without gaps, 1 to 7, and each Satznummer again
    // equals its position.
    for (qint64 p = 1; p < d.Anzahl(); ++p) QCOMPARE(d.Lese(p).Satznummer, p);
    QCOMPARE_BYTES(d.Lese(0).zuBytes(), vorlage.zuBytes());
    QCOMPARE(d.Lese(1).Meldungen[0].Meldezeit, QStringLiteral(" 1:05,30"));
    QVERIFY(!QFile::exists(m_Tmp));
  }

  void staffelnTextuellSortiert() {
    const QString pfad = m_Dir.filePath(QStringLiteral("SMeldung.Dat")),
                  tmp = m_Dir.filePath(QStringLiteral("SMeldung.tmp"));
    QList<TStaffelmeldung> saetze{VorlageStaffel(false)};
    for (const auto& s : {Staffel(2, QStringLiteral("Offen")), Staffel(10, QStringLiteral("Offen")),
                          Staffel(1, QStringLiteral("Jugend")), Staffel(1, QStringLiteral("Aktive"))}) {
      saetze.append(s);
      // Numbered after appending, hence the -1: the first relay makes the size 2 and gets 1. The
      // number is set on the list's copy because the loop variable is const.
      saetze.last().Satznummer = static_cast<qint16>(saetze.size() - 1);
    }
    ErsetzeDatei(pfad, tmp, saetze);
    SortiereStaffelmeldungen(pfad, tmp);
    const Staffelmeldedatei d(pfad);
    QStringList reihe;
    for (qint64 p = 1; p < d.Anzahl(); ++p) reihe << QString::number(d.Lese(p).StaffelNummer) + d.Lese(p).Altersklasse;
    // As text, and digits before letters: "10Offen" before "1Aktive", both before "2Offen".
    QCOMPARE(reihe, QStringList({"10Offen", "1Aktive", "1Jugend", "2Offen"}));
  }

  // With no live record left the result is the template alone, one record of 306 bytes, and not an
  // empty file.
  void nurMarkierteSaetze() {
    const Einzelmeldedatei d = Datei(
        {Schwimmer(QStringLiteral("A"), QStringLiteral("x")), Schwimmer(QStringLiteral("B"), QStringLiteral("x"))});
    d.MarkiereGeloescht(1);
    d.MarkiereGeloescht(2);
    SortiereEinzelmeldungen(m_Pfad, m_Tmp);
    QCOMPARE(d.Anzahl(), 1);
    QCOMPARE(LeseBytes(m_Pfad).size(), 306);
  }

  void alteTmpWirdUeberschrieben() {
    const Einzelmeldedatei d = Datei(
        {Schwimmer(QStringLiteral("B"), QStringLiteral("x")), Schwimmer(QStringLiteral("A"), QStringLiteral("x"))});
    // The leftover is longer than the 918 bytes the sort writes. If it were not truncated, its
    // tail would end up in the entry file and the size check below would fail.
    SchreibeBytes(m_Tmp, QByteArray(5000, '\x01'));
    SortiereEinzelmeldungen(m_Pfad, m_Tmp);
    QCOMPARE(Familiennamen(d), QStringList({"A/x", "B/x"}));
    QCOMPARE(LeseBytes(m_Pfad).size(), 3 * 306);
  }

  // Inputs that once crashed the sort or made the file grow at every sort: an
  // empty file, and a damaged template whose Satznummer claims a live record.
  // Each sort keeps record 0 as it is and writes every swimmer once.
  void beschaedigteEingaben_data() {
    QTest::addColumn<bool>("staffel");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("saetzeDanach");
    const QByteArray vorlage1 = Goldbytes(306, {{0, "01 00"}});                 // Satznummer 1 at position 0
    const QByteArray schwimmer = Goldbytes(306, {{0, "01 00"}, {2, "01 41"}});  // Satznummer 1, family name "A"
    QTest::newRow("empty entry file") << false << QByteArray() << 0;
    QTest::newRow("empty relay file") << true << QByteArray() << 0;
    QTest::newRow("template claims record 1") << false << vorlage1 << 1;
    // The claimed number 7 lies beyond the two records in the file, so it must not be used as a
    // position.
    QTest::newRow("template claims record 7, one swimmer") << false << Goldbytes(306, {{0, "07 00"}}) + schwimmer << 2;
    QTest::newRow("relay template claims record 1") << true << Goldbytes(245, {{0, "01 00"}}) << 1;
  }
  void beschaedigteEingaben() {
    QFETCH(bool, staffel);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, saetzeDanach);
    const QString pfad = m_Dir.filePath(staffel ? QStringLiteral("SMeldung.Dat") : QStringLiteral("EMeldung.Dat"));
    const QString tmp = pfad + QStringLiteral(".tmp");
    SchreibeBytes(pfad, inhalt);
    const int groesse = staffel ? 245 : 306;
    // The second round sorts the output of the first. A record written twice would show as growth
    // here: one swimmer behind a template has to stay at 2 * 306 = 612 bytes both times.
    for (int runde = 0; runde < 2; ++runde) {
      staffel ? SortiereStaffelmeldungen(pfad, tmp) : SortiereEinzelmeldungen(pfad, tmp);
      const QByteArray danach = LeseBytes(pfad);
      QCOMPARE(danach.size(), saetzeDanach * groesse);
      // For an empty input both sides are empty, so the comparison also holds where there is no
      // record 0.
      QCOMPARE(danach.left(groesse), inhalt.left(groesse));
    }
  }

  // A failing temporary file ends the sort before anything is renamed: no entry is lost.
  void sortierFehlerLaesstDateiGanz() {
    // B stands before A on purpose: a sort that went through would change the bytes, whereas a
    // file already in order could hide it.
    Datei({Schwimmer(QStringLiteral("B"), QStringLiteral("x")), Schwimmer(QStringLiteral("A"), QStringLiteral("x"))});
    const QByteArray vorher = LeseBytes(m_Pfad);
    // A folder in the place of the temporary file cannot be opened for writing, which makes the
    // sort fail at that step.
    QVERIFY(QDir().mkdir(m_Tmp));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, SortiereEinzelmeldungen(m_Pfad, m_Tmp));
    QCOMPARE(LeseBytes(m_Pfad), vorher);
    // Removed again because the path is shared; rmdir also fails if anything was left inside.
    QVERIFY(QDir().rmdir(m_Tmp));
  }
};

QEL_KERNTEST_MAIN(TestMeldedateien)
#include "test_meldedateien.moc"
