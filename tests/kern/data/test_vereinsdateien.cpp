// The club-side files made when they are missing.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"
#include "Wettkampfordner.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Vereinsdateien.h"

// Starts from a competition folder made by LegeWettkampfAn, has ErgaenzeVereinsdateien add the
// club's files, and checks the placeholder content they begin with.
class TestVereinsdateien : public QObject {
  Q_OBJECT

 private slots:
  void FehlendeVereinsdateienEntstehenMitVorlage_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::newRow("kurz") << false;
    QTest::newRow("mit Stunden") << true;
  }
  void FehlendeVereinsdateienEntstehenMitVorlage() {
    QFETCH(bool, mitStunden);
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    const Dateipfade p = Dateipfade::Binde(ordner.path());
    ErgaenzeVereinsdateien(p, mitStunden, {});

    QCOMPARE(SatzAnzahl<TEinzelmeldung>(p.EMeldung), 1);
    QCOMPARE(SatzAnzahl<TStaffelmeldung>(p.SMeldung), 1);
    // Both forms of the empty time are eight characters long; the one with hours starts with
    // character 64 in place of a blank.
    const QString null = mitStunden ? QString(QChar(64)) + QStringLiteral("0000,00") : QStringLiteral(" 0:00,00");
    QCOMPARE(LeseSatz<TEinzelmeldung>(p.EMeldung, 0).Meldungen[19].Meldezeit, null);
    QCOMPARE(LeseSatz<TStaffelmeldung>(p.SMeldung, 0).Meldungen[0].Meldezeit, null);
    QCOMPARE(QFileInfo(p.Bemerk).size(), 0);
    // Kari.Dat: the placeholder, a name of 30 blanks and nothing else
    QFile kari(p.Kari);
    QVERIFY(kari.open(QIODevice::ReadOnly));
    // Byte 0 holds the length of the name, 30, and bytes 1 to 30 hold the blanks. The replacement
    // is as long as what it replaces, so the record keeps its size and the rest stays zero.
    QByteArray erwartet(TKampfrichter::Groesse, '\0');
    erwartet[0] = 30;
    erwartet.replace(1, 30, QByteArray(30, ' '));
    QCOMPARE(kari.readAll(), erwartet);
  }
};

QEL_KERNTEST_MAIN(TestVereinsdateien)
#include "test_vereinsdateien.moc"
