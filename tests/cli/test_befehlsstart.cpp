// What each command of qel-transfer-cli loads: the GUI libraries only for a run that
// prints, libcurl only for one that mails, as the dynamic loader itself reports
// (LD_DEBUG=files); and a run whose module is missing says so and makes nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Testwettkampf.h"

namespace {
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
// Base name of the archive that the export makes from the default Testwettkampf; ohneModule looks
// for it in the Export folder.
const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
}  // namespace

// Geladen runs a command under the loader's own trace and returns the libraries it opened; the
// test geladen compares them with what each command may load. ohneModule then runs a copy of the
// program that has no modules beside it and checks the message, the exit code and whether an
// archive was made.
class TestBefehlsstart : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }

  // The files the loader opened for the command, by their names.
  QStringList Geladen(const QString& programm, const QStringList& argumente, int& code) {
    const QString protokoll = m_Dir.path() + "/ld";
    // The loader adds the process number to the output name, giving ld.<pid>. Reports of earlier
    // rows must go, or their libraries would count for this command too.
    for (const QString& alt : QDir(m_Dir.path()).entryList({"ld.*"})) QFile::remove(m_Dir.filePath(alt));
    qputenv("LD_DEBUG", "files");
    qputenv("LD_DEBUG_OUTPUT", protokoll.toLocal8Bit());
    code = Starte(programm, argumente);
    // The variables are set in the test's own environment, as the child inherits it, and removed
    // at once so that later processes start without the trace.
    qunsetenv("LD_DEBUG");
    qunsetenv("LD_DEBUG_OUTPUT");
    QStringList dateien;
    for (const QString& datei : QDir(m_Dir.path()).entryList({"ld.*"}))
      for (const QByteArray& zeile : LeseBytes(m_Dir.filePath(datei)).split('\n')) {
        const qsizetype von = zeile.indexOf("file=");
        // The name runs from behind "file=" to the next blank. With "file=" at 10 and the blank at
        // 24, the length is 24 - 10 - 5 = 9, enough for "libm.so.6". fileName() then drops any
        // folder, so modules opened by full path compare by name as well.
        if (von >= 0)
          dateien
              << QFileInfo(QString::fromLocal8Bit(zeile.mid(von + 5, zeile.indexOf(' ', von) - von - 5))).fileName();
      }
    dateien.removeDuplicates();
    return dateien;
  }

 private slots:
  // A fresh competition for each row, so an export made by one row cannot affect the next.
  void init() {
    QDir(Ordner()).removeRecursively();
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
  }

  void geladen_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("gui");
    QTest::addColumn<bool>("mail");
    const QString wk = Ordner();
    QTest::newRow("version") << QStringList{"--version"} << 0 << false << false;
    QTest::newRow("help") << QStringList{"--help", "--language", "E"} << 0 << false << false;
    QTest::newRow("usage error") << QStringList{"export"} << 2 << false << false;
    QTest::newRow("check") << QStringList{"check", wk} << 0 << false << false;
    QTest::newRow("best-times") << QStringList{"best-times", wk, "--dry-run"} << 0 << false << false;
    QTest::newRow("import-meet help") << QStringList{"import-meet", "--help"} << 0 << false << false;
    // Without --declarations-confirmed the export ends with 3 before any printing, so the GUI
    // libraries must not appear.
    QTest::newRow("declarations not confirmed") << QStringList{"export", wk} << 3 << false << false;
    QTest::newRow("export, no printing") << QStringList{"export", wk, "--declarations-confirmed", "--no-print"} << 0
                                         << false << false;
    QTest::newRow("export, printing") << QStringList{"export", wk, "--declarations-confirmed"} << 0 << true << false;
    // Nothing is expected to listen on port 1, so the mail fails and the run ends with 4. libcurl
    // still has to be loaded for the attempt, while --no-print keeps the GUI libraries out.
    QTest::newRow("export, mailing to a closed port")
        << QStringList{"export", wk, "--declarations-confirmed", "--no-print", "--send", "--smtp-server", "127.0.0.1:1"}
        << 4 << false << true;
  }
  void geladen() {
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(bool, gui);
    QFETCH(bool, mail);
    int ist = -1;
    const QStringList dateien = Geladen(Cli(), argumente, ist);
    QCOMPARE(ist, code);
    // Without this check an empty trace would pass every row that expects nothing to be loaded.
    QVERIFY2(dateien.contains("libQt6Core.so.6"), qPrintable(dateien.join(' ')));  // the report was read
    // The comparison works both ways: a library missing from a printing run fails just like one
    // loaded needlessly.
    for (const QString teil : {"druck.so", "libQt6Gui.so.6", "libQt6PrintSupport.so.6"})
      QVERIFY2(dateien.contains(teil) == gui, qPrintable(teil));
    for (const QString teil : {"versand.so", "libcurl.so.4"})
      QVERIFY2(dateien.contains(teil) == mail, qPrintable(teil));
  }

  // A program without its modules' folder: a run that would print stops before it
  // makes anything; one that mails makes the archive and names the missing module.
  void ohneModule_data() {
    QTest::addColumn<QStringList>("zusatz");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("archiv");
    QTest::newRow("printing") << QStringList{} << 1
                              << "qel-transfer-cli: printing is not possible: %1/druck.so: " << false;
    QTest::newRow("mailing") << QStringList{"--no-print", "--send", "--smtp-server", "127.0.0.1:1"} << 4
                             << "qel-transfer-cli: e-mail cannot be sent: %1/versand.so: " << true;
  }
  void ohneModule() {
    QFETCH(QStringList, zusatz);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    QFETCH(bool, archiv);
    const QString kopie = m_Dir.path() + "/allein/qel-transfer-cli";
    // Both rows share one copy, since init() clears only the competition folder. QFile::copy keeps
    // the permissions, so the copy can be executed.
    if (!QFileInfo::exists(kopie)) {
      QVERIFY(QDir().mkpath(m_Dir.path() + "/allein"));
      QVERIFY(QFile::copy(Cli(), kopie));
    }
    QByteArray fehler;
    QCOMPARE(Starte(kopie, QStringList{"export", Ordner(), "--declarations-confirmed", "--language", "E"} + zusatz,
                    nullptr, &fehler),
             code);
    // cleanPath resolves any ".." in QEL_MODULORDNER, so the path can be compared as text with the
    // one in the message.
    const QString modulordner = QDir::cleanPath(m_Dir.path() + "/allein/" + QEL_MODULORDNER);
    QVERIFY2(fehler.contains(meldung.arg(modulordner).toUtf8()), fehler.constData());
    // Printing is checked before anything is made, so that row has no archive and ends with 1.
    // Mailing comes after the export, so its archive exists although the run ends with 4.
    QCOMPARE(QFileInfo::exists(Ordner() + "/Export/" + Name + ".Zip"), archiv);
  }
};

QEL_KERNTEST_MAIN(TestBefehlsstart)
#include "test_befehlsstart.moc"
