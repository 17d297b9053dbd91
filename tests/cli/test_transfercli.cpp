#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Testwettkampf.h"

namespace {
const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
}  // namespace

class TestTransferCli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }

 private slots:
  void init() {
    QDir(Ordner()).removeRecursively();
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
  }

  // The run makes the archive and prints its path, nothing else; Bemerk.Dat stays as it is.
  void Export() {
    const QByteArray bemerkungen = LeseBytes(Ordner() + "/Bemerk.Dat");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print"}, &aus, &fehler), 0);
    const QString archiv = Ordner() + "/Export/" + Name + ".Zip";
    QCOMPARE(QString::fromLocal8Bit(aus), archiv + "\n");
    QVERIFY2(fehler.isEmpty(), fehler.constData());
    QCOMPARE(Ordnerinhalt(Ordner() + "/Export"), QStringList{Name + ".Zip"});
    QCOMPARE(Starte("unzip", {"-tq", archiv}), 0);
    QVERIFY(ArchivEintraege(archiv).contains("Defl:N " + Name + ".DSV"));
    QCOMPARE(LeseBytes(Ordner() + "/Bemerk.Dat"), bemerkungen);

    // Without --no-print the run goes on and says that nothing was printed.
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--copies", "3"}, &aus, &fehler), 0);
    QCOMPARE(fehler.count('\n'), 1);
    QVERIFY(fehler.contains("not available in this build"));
  }

  // The demo competition with entries, as a user lays it out: one archive holding
  // the entry file, the entry form and the list pages under their final names.
  void DemoWettkampf() {
    const QString demo = m_Dir.path() + "/demo";
    QCOMPARE(Starte(qEnvironmentVariable("QEL_BIN") + "/qel-wettkampf-erstellen",
                    {qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json", demo}),
             0);
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", demo}, &aus, &fehler), 3);
    QVERIFY(!QFileInfo::exists(demo + "/Export"));
    QCOMPARE(Starte(Cli(), {"export", demo, "--declarations-confirmed", "--no-print"}, &aus, &fehler), 0);
    const QString zip = QStringLiteral("270418-Koeln-Me-SGNeptunDuesseldorf.Zip");
    QCOMPARE(Ordnerinhalt(demo + "/Export"), QStringList{zip});
    QCOMPARE(Starte("unzip", {"-tq", demo + "/Export/" + zip}), 0);
    const QStringList eintraege = ArchivEintraege(demo + "/Export/" + zip);
    QVERIFY(eintraege.size() >= 3);
    QCOMPARE(eintraege.mid(0, 3), (QStringList{"Defl:N 270418-Koeln-Me-SGNeptunDuesseldorf.DSV",
                                               "Defl:N Meldebogen_-_SGNeptunDuesseldorf.rtf",
                                               "Defl:N Liste_der_Meldungen_-_SGNeptunDuesseldorf(001).rtf"}));
  }

  // Without the confirmation: the declarations are shown, nothing is made.
  void OhneBestaetigung() {
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--language", "E"}, &aus, &fehler), 3);
    QVERIFY(aus.isEmpty());
    QVERIFY(fehler.contains("I'm expressly authorised for the production and delivery of the entries."));
    QVERIFY(fehler.contains("This is also valid for all team's participants"));
    QVERIFY(fehler.trimmed().split('\n').last().contains("--declarations-confirmed"));
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
  }

  // Every failure is one plain line and a non-zero exit.
  void Fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("verdorben");
    QTest::addColumn<QString>("genannt");
    const QStringList ok{"export", "ORDNER", "--declarations-confirmed", "--no-print"};
    QTest::newRow("damaged entry file") << ok << "EMeldung.Dat" << "EMeldung.Dat";
    QTest::newRow("Export is a file") << ok << "Export" << "Export";
    QTest::newRow("no such folder") << QStringList{"export", "ORDNER/fehlt", "--declarations-confirmed"} << ""
                                    << "does not exist";
    QTest::newRow("bad copies") << (ok + QStringList{"--copies", "1000"}) << "" << "--copies";
    QTest::newRow("bad language") << (ok + QStringList{"--language", "X"}) << "" << "--language";
    QTest::newRow("no command") << QStringList{} << "" << "no command";
    QTest::newRow("unknown option") << (ok + QStringList{"--mail"}) << "" << "--mail";
  }
  void Fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, verdorben);
    QFETCH(QString, genannt);
    if (!verdorben.isEmpty()) {
      QFile f(Ordner() + "/" + verdorben);
      QVERIFY(f.open(QIODevice::Append));
      f.write("xyz");
    }
    argumente.replaceInStrings("ORDNER", Ordner());
    QByteArray aus, fehler;
    QVERIFY(Starte(Cli(), argumente, &aus, &fehler) > 0);
    QVERIFY(aus.isEmpty());
    QCOMPARE(fehler.count('\n'), 1);
    QVERIFY2(fehler.contains(genannt.toLocal8Bit()), fehler.constData());
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export/" + Name + ".Zip"));
  }

  void Hilfe() {
    QByteArray aus;
    QCOMPARE(Starte(Cli(), {"--help"}, &aus), 0);
    for (const char* teil : {"export FOLDER", "--declarations-confirmed", "--language", "--copies", "--no-print"})
      QVERIFY(aus.contains(teil));
  }

  // Both programs print the version of the entry file's header, the desktop one without a screen.
  void Version_data() {
    QTest::addColumn<QString>("programm");
    QTest::newRow("cli") << "qel-transfer-cli";
    QTest::newRow("desktop") << "qel-transfer";
  }
  void Version() {
    QFETCH(QString, programm);
    QByteArray aus;
    QCOMPARE(Starte(qEnvironmentVariable("QEL_BIN") + "/" + programm, {"--version"}, &aus), 0);
    QCOMPARE(QString::fromLocal8Bit(aus), programm + " 4.2.00\n");
  }
};

QEL_KERNTEST_MAIN(TestTransferCli)
#include "test_transfercli.moc"
