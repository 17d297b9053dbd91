// Readers of the organiser's files and the case-blind binding of file names.
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/entries/Wettkampfeignung.h"
#include "Testhilfen.h"

namespace {

// Sets the number only; the other fields keep their defaults.
TWettkampf Wettkampf(const char* nummer) {
  TWettkampf w;
  w.WkNr = QString::fromLatin1(nummer);
  return w;
}

}  // namespace

class TestWettkampfdaten : public QObject {
  Q_OBJECT

 private slots:
  // Record 0 carries a date too, and is no event.
  void datumsbereich_data() {
    QTest::addColumn<QStringList>("daten");
    QTest::addColumn<QString>("bereich");
    // With no date to count, the result is a range running backwards, from 31.12.3000 to
    // 01.01.1800. The date in record 0 must not narrow it.
    QTest::newRow("only record 0") << QStringList{"01.01.2000"} << "31.12.3000  -  01.01.1800";
    QTest::newRow("one day") << QStringList{"01.01.2000", "07.07.2024"} << "07.07.2024  -  07.07.2024";
    // Compared as plain text, 01.06.2024 would come first and 31.12.2023 last, so this row needs a
    // comparison by year, month and day.
    QTest::newRow("unordered") << QStringList{"", "02.06.2024", "31.12.2023", "15.01.2025", "01.06.2024"}
                               << "31.12.2023  -  15.01.2025";
    // Three of the rejected texts are ten characters long, just like a valid date, so checking the
    // length alone would let them through.
    QTest::newRow("not dd.mm.yyyy left out")
        << QStringList{"", "", "2024-06-01", "1.6.24", "03.06.2024", "3.06.20245", " 4.06.2024"}
        << "03.06.2024  -  03.06.2024";
    QTest::newRow("none dd.mm.yyyy") << QStringList{"", "1.6.24", "morgen"} << "31.12.3000  -  01.01.1800";
  }
  void datumsbereich() {
    QFETCH(QStringList, daten);
    QFETCH(QString, bereich);
    QList<TWettkampf> wettkaempfe;
    for (const QString& d : daten) {
      TWettkampf w;
      w.Datum = d;
      wettkaempfe.append(w);
    }
    QCOMPARE(Datumsbereich(wettkaempfe), bereich);
  }

  void sucheNachNummer() {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("WkTitel.Dat"));
    // Record 0 is no event, even when it carries a number.
    ErsetzeDatei(p, p + ".neu", QList<TWettkampf>{Wettkampf("7"), Wettkampf("1"), Wettkampf(" 7"), Wettkampf("7 ")});
    // Blanks around the number are ignored on both sides and the first match wins: record 0 is
    // passed over, and " 7" in record 2 is found before "7 " in record 3.
    QCOMPARE(SucheWkNrNum(LeseAlleSaetze<TWettkampf>(p), QStringLiteral("7")), 2);
    QCOMPARE(SucheWkNrNum(LeseAlleSaetze<TWettkampf>(p), QStringLiteral(" 7  ")), 2);
    QCOMPARE(SucheWkNrNum(LeseAlleSaetze<TWettkampf>(p), QStringLiteral("1")), 1);
    // 0 means not found, which is unambiguous because record 0 is no event. "17" must not match on
    // a part such as "1" or "7".
    QCOMPARE(SucheWkNrNum(LeseAlleSaetze<TWettkampf>(p), QStringLiteral("17")), 0);
  }

  void gebuehrNull() {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("MeldGeld.Dat"));
    // Two records of six bytes each. In the first, a zero in the leading byte makes the fee 0.0
    // although the other five bytes are not zero.
    SchreibeBytes(p, Goldbytes(12, {{0, "00 11 22 33 44 55"}, {6, "82 00 00 00 00 20"}}));
    QCOMPARE(LeseMeldegeld(p, 0), 0.0);
    QCOMPARE(LeseMeldegeld(p, 1), 2.5);
  }

  void namenOhneRuecksichtAufGrossschreibung() {
    QTemporaryDir dir;
    // Six bytes make exactly one fee record, which SatzAnzahl relies on further down.
    SchreibeBytes(dir.filePath(QStringLiteral("MELDGELD.DAT")), QByteArray(6, '\0'));
    SchreibeBytes(dir.filePath(QStringLiteral("m_verein.DAT")), QByteArray(380, '\0'));
    SchreibeBytes(dir.filePath(QStringLiteral("WkTitel.Dat")), QByteArray(774, '\0'));
    // Differs from the file before it only in case; the two can exist side by side only on a
    // case-sensitive file system.
    SchreibeBytes(dir.filePath(QStringLiteral("wktitel.dat")), QByteArray(774, '\0'));
    QCOMPARE(FindeDatei(dir.path(), QStringLiteral("MeldGeld.Dat")), dir.filePath(QStringLiteral("MELDGELD.DAT")));

    // Binding comes after the files are made, because it looks up the spelling found in the
    // folder.
    const Dateipfade p = Dateipfade::Binde(dir.path());
    QCOMPARE(p.Meldegeld, dir.filePath(QStringLiteral("MELDGELD.DAT")));
    QCOMPARE(p.Verein, dir.filePath(QStringLiteral("m_verein.DAT")));
    QCOMPARE(p.Wettkampf, dir.filePath(QStringLiteral("WkTitel.Dat")));  // the exact spelling wins
    QCOMPARE(SatzAnzahl<TMeldegeld>(p.Meldegeld), 1);
    // Files that are not there get the spelling they are created with.
    QCOMPARE(p.EMeldung, dir.filePath(QStringLiteral("EMeldung.Dat")));
    QCOMPARE(p.SMeldungTmp, dir.filePath(QStringLiteral("SMeldung.tmp")));
    QCOMPARE(p.Kari, dir.filePath(QStringLiteral("Kari.Dat")));
    QCOMPARE(p.Bemerk, dir.filePath(QStringLiteral("Bemerk.Dat")));
  }
};

QEL_KERNTEST_MAIN(TestWettkampfdaten)
#include "test_wettkampfdaten.moc"
