// qel-transfer-cli import-swimmers: what it prints per row, its exit status, and
// that a dry run or a file error writes nothing.
#include <QDir>
#include <QProcess>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Zweitprozess.h"
#include "Wettkampfbeschreibung.h"

namespace {
// Runs import-swimmers on two folders built from the same demo, reading from Alt or a CSV list and
// adding to Neu. Each test compares the printed rows, the exit status and the bytes of
// EMeldung.Dat before and after. The status is 0 when no row is refused, 1 when at least one is,
// and 2 when the import cannot run at all. The tests of file rights go through StarteAlsBenutzer,
// because root is not held back by permission bits.
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }

bool Root() { return ::geteuid() == 0; }

// The command as an ordinary user would run it in `arbeitsordner`: under root (as CI
// runs) as the unprivileged user 65534, for whom the system's own checks hold.
// What it prints on both channels goes to `ausgabe`.
int StarteAlsBenutzer(const QStringList& argumente, const QString& arbeitsordner, QByteArray& ausgabe) {
  QProcess p;
  // Rechte passes relative names such as neu and liste.csv, which resolve against this directory,
  // yet expects whole paths in the messages.
  p.setWorkingDirectory(arbeitsordner);
  // One buffer serves both commands used here, wherever each prints its message: import-swimmers
  // and check.
  p.setProcessChannelMode(QProcess::MergedChannels);
  // Clearing the groups matters as well as changing the ids, since a group kept from root could
  // still open a file.
  if (Root())
    p.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", Cli()} + argumente);
  else
    p.start(Cli(), argumente);
  // A program that does not start or takes over 20 seconds gives -1 and leaves the output
  // untouched. A caller that only asks for a status other than 0 must therefore check the text
  // too.
  if (!p.waitForFinished(20000)) return -1;
  ausgabe = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
}  // namespace

class TestSchwimmerimport : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Alt() const { return m_Dir.path() + "/alt"; }
  QString Neu() const { return m_Dir.path() + "/neu"; }
  QString Liste() const { return m_Dir.path() + "/liste.csv"; }

 private slots:
  // Both folders start with the same swimmers, so every swimmer of Alt is already in Neu. The list
  // holds one row for each outcome: Meier is in the demo, the year 08 is refused, and the last row
  // is new.
  void init() {
    QDir(Alt()).removeRecursively();
    QDir(Neu()).removeRecursively();
    const QString demo = qEnvironmentVariable("QEL_QUELLE") + "/demo/";
    ErstelleWettkampf(LeseBeschreibung(demo + "demo-mit-meldungen.json"), Alt());
    ErstelleWettkampf(LeseBeschreibung(demo + "demo-mit-meldungen.json"), Neu());
    SchreibeBytes(Liste(),
                  "Nachname;Vorname;Jahrgang;Geschlecht\r\n"
                  "Meier;Anna;2008;W\r\nOtt;Max;08;M\r\nOtt;Max;2007;m\r\n");
  }

  // Each row once, in file order; a refused row gives 1 and the good ones are added.
  void Csv_data() {
    QTest::addColumn<bool>("probe");
    QTest::newRow("schreibt") << false;
    QTest::newRow("Probelauf") << true;
  }
  // The dry run must give the same rows and the same status as the real one; it differs only in
  // the closing line and in the untouched file.
  void Csv() {
    QFETCH(bool, probe);
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    QStringList argumente{"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"};
    if (probe) argumente << "--dry-run";
    QByteArray aus, fehler;
    // The status is 1 for the refused row alone, although another row was added.
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 1);
    QByteArray erwartet =
        "line 2: already there: Meier, Anna (2008, W)\n"
        "line 3: refused: The year of birth is not a four-digit year from 1900 to this year.\n"
        "line 4: added: Ott, Max (2007, M)\n";
    if (probe) erwartet += "dry run: nothing written\n";
    QCOMPARE(aus, erwartet);
    QCOMPARE(fehler, QByteArray());
    const QByteArray nachher = LeseBytes(Neu() + "/EMeldung.Dat");
    if (probe) {
      QCOMPARE(nachher, vorher);
    } else {
      // One record has 306 bytes, so exactly one swimmer was added: the known and the refused row
      // leave nothing behind.
      QCOMPARE(nachher.size(), vorher.size() + 306);
      // Names are stored with their length in front, here 3 for Ott.
      QVERIFY(nachher.contains(QByteArray("\x03Ott", 4)));
    }
  }

  // A UTF-8 list with one row saved in Windows-1252: that row is refused with its
  // line, the others come in as UTF-8 (and are stored in the entry file's 1252).
  void Utf8MitFremderZeile() {
    // In the first row ü is the UTF-8 pair C3 BC; in the second it is a lone FC, which is not
    // valid UTF-8.
    SchreibeBytes(Liste(),
                  "Nachname;Vorname;Jahrgang;Geschlecht\r\n"
                  "M\xC3\xBCller;J\xC3\xBCrgen;2008;M\r\nM\xFCller;Anna;2009;W\r\n");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"}, &aus, &fehler), 1);
    QCOMPARE(QString::fromUtf8(aus),
             QStringLiteral("line 2: added: Müller, Jürgen (2008, M)\n"
                            "line 3: refused: The row is not written in UTF-8 as the rest of the "
                            "file is (perhaps pasted from another list). Please correct the row.\n"));
    // In Windows-1252 Müller has 6 bytes, hence the length 6; left in UTF-8 it would have 7. The
    // explicit size of 8 is the length byte, the six letters and the closing zero, which the
    // literal alone would lose.
    QVERIFY(LeseBytes(Neu() + "/EMeldung.Dat").contains(QByteArray("\x06M\xFCller\x00", 8)));
  }

  // The same folder's swimmers are all there already; the earlier folder is only read.
  void Ordner() {
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    // The list of names shows that no file was left in the earlier folder, the bytes that its
    // entries did not change.
    const QStringList altVorher = Ordnerinhalt(Alt());
    const QByteArray altBytes = LeseBytes(Alt() + "/EMeldung.Dat");
    QByteArray aus;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-folder", Alt(), "--language", "E"}, &aus), 0);
    // A swimmer already there is no refusal, so all eight rows together still give 0.
    QCOMPARE(aus.count("already there: "), 8);
    QVERIFY(aus.contains("already there: Beethoven, Ludwig, van (2011, M)\n"));
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
    QCOMPARE(Ordnerinhalt(Alt()), altVorher);
    QCOMPARE(LeseBytes(Alt() + "/EMeldung.Dat"), altBytes);
  }

  // While the desktop program works in the folder, the import is refused and adds nothing.
  void ZweiterSchreiberAbgewiesen() {
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    Zweitprozess programm;
    // The other process must be at work in the folder before the import starts, or there would be
    // nothing to refuse.
    QVERIFY(programm.Starte(Neu()));
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"}, &aus, &fehler), 2);
    QVERIFY2(fehler.contains("Another QEL-Transfer is working in this competition folder: qel-transfer (process " +
                             QByteArray::number(programm.Pid()) + ")"),
             fehler.constData());
    // The message must give the lock file's whole path, so that the user can find it.
    QVERIFY2(fehler.contains("delete the lock file " + Neu().toUtf8() + "/.qel-transfer.lock"), fehler.constData());
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
  }

  // Wrong usage and file errors give 2 and add nothing.
  void Fehler_data() {
    // A leading @ stands for the test's folder and is filled in by Fehler: @alt becomes the path
    // of Alt. The plain x and y need not exist, since naming two sources is refused anyway.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("keine Quelle") << QStringList{} << QByteArray("give either --from-folder DIR or --from-csv FILE");
    QTest::newRow("zwei Quellen") << QStringList{"--from-folder", "x", "--from-csv", "y"}
                                  << QByteArray("give either --from-folder DIR or --from-csv FILE");
    QTest::newRow("beschädigte Meldedatei") << QStringList{"--from-folder", "@alt"} << QByteArray("EMeldung.Dat");
    QTest::newRow("fehlende Liste") << QStringList{"--from-csv", "@fehlt.csv"} << QByteArray("fehlt.csv");
    QTest::newRow("Liste ohne Kopfzeile")
        << QStringList{"--from-csv", "@ohne.csv"} << QByteArray("does not name the columns");
    // an unknown language leaves the messages German, as in every other command
    QTest::newRow("unbekannte Sprache") << QStringList{"--from-csv", "@fehlt.csv", "--language", "X"}
                                        << QByteArray("--language muss D, E oder F sein, nicht \"X\"");
  }
  void Fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, text);
    // One byte too many breaks the file's division into whole records. This is done for every row
    // but matters only to the one that reads Alt.
    SchreibeBytes(Alt() + "/EMeldung.Dat", LeseBytes(Alt() + "/EMeldung.Dat") + "x");
    SchreibeBytes(m_Dir.path() + "/ohne.csv", "Meier;Anna;2008;W\n");
    for (QString& a : argumente)
      if (a.startsWith('@')) a = m_Dir.path() + '/' + a.mid(1);
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    QByteArray aus, fehler;
    // The row's arguments come last, so a --language X follows the E given here.
    QCOMPARE(Starte(Cli(), QStringList{"import-swimmers", Neu(), "--language", "E"} + argumente, &aus, &fehler), 2);
    QCOMPARE(aus, QByteArray());
    QVERIFY2(fehler.contains(text), fehler.constData());
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
  }

  void Rechte_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("text");  // @ is the test's folder
    // The names are relative to the folder in which StarteAlsBenutzer runs the command.
    const QStringList liste{"import-swimmers", "neu", "--from-csv", "liste.csv", "--language", "D"};
    const QString emeldung = "Die Datei @/neu/EMeldung.Dat konnte nicht ";
    // No lock can be made there: said before anything is tried.
    const QString ungesperrt =
        "Der Wettkampfordner @/neu lässt sich nicht sperren: die Sperrdatei "
        "@/neu/.qel-transfer.lock lässt sich nicht anlegen. Es fehlt die Berechtigung dazu "
        "(schreibgeschützt oder im Besitz eines anderen Benutzers).";
    QTest::newRow("read-only folder") << "ordner" << liste << ungesperrt;
    QTest::newRow("folder of another user") << "fremder ordner" << liste << ungesperrt;
    QTest::newRow("read-only entry file")
        << "datei" << liste << emeldung + "geschrieben werden. Grund: Sie ist schreibgeschützt.";
    const QString lesen =
        "gelesen werden. Grund: Sie darf nicht gelesen werden (ihre Rechte oder die ihres Ordners "
        "verbieten es diesem Benutzer).";
    // Built from two pieces: chopped drops the space at the end, and mid keeps the rest from the
    // first full stop on. The result reads "... konnte nicht geöffnet werden. Grund: Sie darf
    // nicht gelesen werden ...".
    QTest::newRow("unreadable entry file")
        << "unlesbar" << liste << emeldung.chopped(1) + " geöffnet werden" + lesen.mid(lesen.indexOf('.'));
    QTest::newRow("unreadable member list")
        << "liste" << liste << "Die Datei @/liste.csv konnte nicht geöffnet werden" + lesen.mid(lesen.indexOf('.'));
    QTest::newRow("check of an unreadable entry file")
        << "unlesbar" << QStringList{"check", "neu", "--language", "D"}
        << "Die Datei @/neu/EMeldung.Dat kann nicht gelesen werden: Sie darf nicht gelesen werden";
  }
  // Refused with the true reason and the whole path, as an ordinary user meets it;
  // nothing is written.
  void Rechte() {
    QFETCH(QString, fall);
    QFETCH(QStringList, argumente);
    QFETCH(QString, text);
    // The temporary directory was made by root for root alone, so without this the unprivileged
    // user could not even enter it.
    if (Root()) QCOMPARE(Starte("chown", {"-R", "65534:65534", m_Dir.path()}), 0);
    const QString emeldung = Neu() + "/EMeldung.Dat";
    // Without the right to write, the folder can be entered and read, but no lock file can be
    // created in it.
    if (fall == "ordner") QVERIFY(QFile::setPermissions(Neu(), QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther));
    if (fall == "fremder ordner") {
      if (!Root()) QSKIP("a folder of another user needs root to make");
      // Must follow the chown of the whole tree, which would undo it. The files inside still
      // belong to the user; only the folder does not.
      QCOMPARE(Starte("chown", {"0:0", Neu()}), 0);
    }
    if (fall == "datei") QVERIFY(QFile::setPermissions(emeldung, QFile::ReadOwner | QFile::ReadOther));
    if (fall == "unlesbar") QVERIFY(QFile::setPermissions(emeldung, {}));
    if (fall == "liste") QVERIFY(QFile::setPermissions(Liste(), {}));
    const QByteArray vorher = LeseBytes(emeldung);
    QByteArray fehler;
    // Any status but 0 will do, as the rows run two different commands; the text below tells
    // whether the reason is right.
    QVERIFY(StarteAlsBenutzer(argumente, m_Dir.path(), fehler) != 0);
    QVERIFY2(QString::fromUtf8(fehler).contains(QString(text).replace("@", m_Dir.path())), fehler.constData());
    // Missing rights must not be reported as a damaged file.
    QVERIFY(!fehler.contains("beschädigt"));
    // The rights come back before the file is read and the folder listed, and so that an ordinary
    // user can later delete both.
    QVERIFY(QFile::setPermissions(Neu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(emeldung, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(LeseBytes(emeldung), vorher);
    // Looks for leftovers of a broken-off write and for the lock. Its name begins with a dot, so
    // it is listed only with QDir::Hidden.
    QCOMPARE(QDir(Neu()).entryList({"*.tmp", "*.neu", ".qel-transfer.lock*"}, QDir::Files | QDir::Hidden),
             QStringList());
  }
};

QEL_KERNTEST_MAIN(TestSchwimmerimport)
#include "test_schwimmerimport.moc"
