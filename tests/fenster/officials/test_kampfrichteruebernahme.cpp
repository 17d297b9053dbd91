// The officials dialog takes the officials of an earlier competition: names and
// groups added without sections, officials already here skipped.
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"

#include "Wettkampfordner.h"
#include "fenster/common/Ordnerwahl.h"
#include "fenster/officials/TKampfrichterDlg.h"

// Builds two competition folders on disk, opens the dialog on the present one and clicks the
// takeover button while the folder choice is answered by OrdnerwahlNaht. The results are read from
// the bytes of Kari.Dat, the text of the notice and the combo box. Answers to notices are queued
// in m_Hinweise before the click that raises them.
class TestKampfrichteruebernahme : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void initTestCase() { Programm::Sprache = 'D'; }
  void init() { m_Hinweise.Leeren(); }

  void Uebernehmen() {
    // "Hans Ott " ends in a blank on purpose: it must still count as the "Hans Ott" already
    // present, whose group 2 and section 1 stay as they are.
    Kampfrichterordner frueher(
        {1, 2}, {Kampfrichter(QStringLiteral("Ursula Weiß"), 3, {1, 2}),
                 Kampfrichter(QStringLiteral("Hans Ott "), 1, {2}), Kampfrichter(QStringLiteral("Eva Kühn"), 2, {1})});
    const QByteArray fruehereBytes = frueher.Kari();
    Kampfrichterordner jetzt({1}, {Kampfrichter(QStringLiteral("Hans Ott"), 2, {1})});
    OrdnerwahlNaht wahl({frueher.ordner.path()});
    TKampfrichterDlg d(jetzt.wettkampf);
    d.Scalieren();
    d.show();
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    QCOMPARE(wahl.Starts(), QStringList{QFileInfo(jetzt.ordner.path()).absolutePath()});
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf()[0].text.startsWith(QStringLiteral("2 Kampfrichter übernommen, 1 schon vorhanden.")));
    // The present record keeps its place, and the new ones follow in their old order with empty
    // section lists.
    QCOMPARE(jetzt.Kari(), PlatzhalterBytes() + Satzbytes("Hans Ott", 2, {1}) + Satzbytes("Ursula Wei\xdf", 3, {}) +
                               Satzbytes("Eva K\xfchn", 2, {}));
    QCOMPARE(frueher.Kari(), fruehereBytes);
    QCOMPARE(Kind<QComboBox>(d, "ComboKampfrichter")->count(), 4);
  }

  // A missing or damaged earlier file: named in the error, nothing added.
  void Dateifehler_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("fehlt") << QByteArray();
    QTest::newRow("beschädigt") << QByteArray(300, 'x');
  }
  void Dateifehler() {
    QFETCH(QByteArray, inhalt);
    Kampfrichterordner frueher({1});
    // The file is removed first, so the row with empty content leaves it missing instead of
    // writing an empty one.
    QFile::remove(frueher.Pfad("Kari.Dat"));
    if (!inhalt.isEmpty()) SchreibeBytes(frueher.Pfad("Kari.Dat"), inhalt);
    Kampfrichterordner jetzt({1}, {Kampfrichter(QStringLiteral("Hans Ott"), 2, {1})});
    const QByteArray vorher = jetzt.Kari();
    OrdnerwahlNaht wahl({frueher.ordner.path()});
    TKampfrichterDlg d(jetzt.wettkampf);
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    QVERIFY(m_Hinweise.Verlauf()[0].text.contains(QStringLiteral("Kari.Dat")));
    QCOMPARE(jetzt.Kari(), vorher);
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestKampfrichteruebernahme)
#include "test_kampfrichteruebernahme.moc"
