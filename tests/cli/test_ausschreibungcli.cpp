// qel-transfer-cli import-meet: a meet definition becomes a folder the program starts in.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"

namespace {
// The program under test comes from the folder in QEL_BIN, which must be set; otherwise the path
// would point into the root folder.
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
QString Probe(const char* name) { return DsvProbe(QString::fromUtf8(name)); }
// Empty parts are skipped, so the newline at the end of the output adds no element and a whole
// stream can be compared as a list of its lines.
QStringList Zeilen(const QByteArray& text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }
}  // namespace

// Each test starts the real program as a process of its own and judges it from outside: exit code,
// both output streams and the files in the target folder. In these cases 0 is a finished import,
// with or without warnings, 1 a definition with errors, and 2 a wrong call, an unreadable file or
// a refused folder.
class TestAusschreibungCli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  // Only the path is given; the folder is left for import-meet to make, so its absence afterwards
  // proves that nothing was written.
  QString Ordner() const { return m_Dir.path() + "/Masters-Cup"; }

 private slots:
  // Runs before each test function and each data row, so the second lenex row does not meet the
  // folder of the first, which would be refused.
  void init() { QDir(Ordner()).removeRecursively(); }

  // Done with a warning: the warning with its line on stderr, the summary on stdout;
  // the check then runs on the new folder.
  void fertig() {
    QEL_BRAUCHT_DSV_PROBEN();
    QByteArray aus, fehler;
    QCOMPARE(
        Starte(Cli(), {"import-meet", Probe("wkdl/sh-real-dsvportal-1582026-Wk.dsv7"), Ordner(), "--language", "E"},
               &aus, &fehler),
        0);
    // The whole stream is compared, so a second warning would fail the test as well. The count
    // "warnings 1" in the summary below has to agree with it.
    QCOMPARE(Zeilen(fehler), QStringList{"sh-real-dsvportal-1582026-Wk.dsv7: warning: line 20: BESONDERES: value 1 "
                                         "(Anmerkungen) is missing; it is required."});
    QCOMPARE(Zeilen(aus),
             QStringList{"25. Int. Dachauer Masters-Cup: events 43, warnings 1, competition folder " + Ordner()});
    // The definition is kept in the folder under the fixed name Ausschreibung.dsv7, whatever the
    // source file was called.
    QCOMPARE(Ordnerinhalt(Ordner()),
             (QStringList{"Ausschreibung.dsv7", "Bemerk.Dat", "EMeldung.Dat", "Kari.Dat", "MeldGeld.Dat",
                          "SMeldung.Dat", "Veranst.Tit", "WkTitel.Dat", "m_Verein.dat"}));
    // A second import into the same folder is refused and changes nothing.
    const QByteArray vorher = LeseBytes(Ordner() + "/WkTitel.Dat");
    // A different definition is used on purpose: if it were written after all, WkTitel.Dat would
    // change and the byte comparison below would show it. There is no --language here, and the
    // message is expected in German.
    QCOMPARE(
        Starte(Cli(), {"import-meet", Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"), Ordner()}, &aus, &fehler),
        2);
    QCOMPARE(Zeilen(fehler), QStringList{"qel-transfer-cli import-meet: der Ordner " + Ordner() +
                                         " enthält schon Wettkampfdateien; nichts wurde geschrieben"});
    QCOMPARE(LeseBytes(Ordner() + "/WkTitel.Dat"), vorher);
    // The new folder is a competition folder: the check finds no club yet, and says so.
    QCOMPARE(Starte(Cli(), {"check", Ordner()}, &aus, &fehler), 3);  // errors
  }

  // A Lenex invitation, plain or zipped, as a DSV definition: the same summary, folder rule and exit codes.
  void lenex_data() {
    QTest::addColumn<QString>("datei");
    QTest::newRow("lef") << "synth-invitation.lef";
    QTest::newRow("lxf") << "synth-invitation.lxf";
  }
  void lenex() {
    QEL_BRAUCHT_LENEX_PROBEN();
    QFETCH(QString, datei);
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-meet", LenexProbe(datei), Ordner(), "--language", "E"}, &aus, &fehler), 0);
    // The file name in the message follows the row, but the line number is 22 for both, so the
    // zipped invitation is reported by the line of the document inside it.
    QCOMPARE(Zeilen(fehler),
             QStringList{datei + ": warning: line 22: The fee \"LATEENTRY.INDIVIDUAL\" (8,00 €) cannot be held "
                                 "by the fee table; it is not charged. Pay it as the invitation says."});
    QCOMPARE(Zeilen(aus),
             QStringList{"Frühjahrsmeeting der Jugend 2027: events 10, warnings 1, flat fee (Meldegeldpauschale) "
                         "15,00 € per club (once, not per entry), competition folder " +
                         Ordner()});
    // Ausschreibung.lef is expected for the .lxf row too: the folder keeps the invitation
    // unzipped.
    QCOMPARE(Ordnerinhalt(Ordner()),
             (QStringList{"Ausschreibung.lef", "Bemerk.Dat", "EMeldung.Dat", "Kari.Dat", "MeldGeld.Dat", "SMeldung.Dat",
                          "Veranst.Tit", "WkTitel.Dat", "m_Verein.dat"}));
    // The kept invitation makes the folder a competition's: neither kind is imported over it.
    QFile::remove(Ordner() + "/WkTitel.Dat");
    // WkTitel.Dat has just been removed, so the refusal cannot depend on that file alone. If the
    // import ran all the same, it would be back, which the next check rules out.
    QCOMPARE(Starte(Cli(), {"import-meet", LenexProbe(datei), Ordner(), "--language", "E"}, &aus, &fehler), 2);
    QVERIFY(!QFileInfo::exists(Ordner() + "/WkTitel.Dat"));
  }

  // A Lenex file with an error writes nothing and ends with 1.
  void lenex_fehlerhaft() {
    // The broken file lies beside the target folder, not in it, so the folder must still be
    // missing at the end.
    const QString datei = m_Dir.path() + "/kaputt.lef";
    SchreibeBytes(datei, "<?xml version=\"1.0\"?>\n<LENEX version=\"2.0\"></LENEX>\n");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-meet", datei, Ordner(), "--language", "E"}, &aus, &fehler), 1);
    QCOMPARE(Zeilen(fehler).size(), 2);
    // value(0) gives an empty string for an empty list, so a silent program fails this check
    // instead of crashing the test.
    QVERIFY2(Zeilen(fehler).value(0).startsWith("kaputt.lef: error: "), fehler.constData());
    QVERIFY(aus.isEmpty());
    QVERIFY(!QFileInfo::exists(Ordner()));
  }

  // A flat fee: the summary says how it is charged.
  void pauschale() {
    const QString definition = m_Dir.path() + "/2026-09-13-Koeln-Wk.dsv7";
    // The definition is written out here, so this test needs no sample files. It has one
    // WETTKAMPF, hence "events 1", and a Wkmeldegeld of 0,00, which leaves the flat fee of 145,00
    // as the only charge in the summary.
    SchreibeBytes(
        definition,
        "FORMAT:Wettkampfdefinitionsliste;7;\r\nERZEUGER:Hand;1;hand@example.org;\r\n"
        "VERANSTALTUNG:Mannschaftspokal;Köln;25;AUTOMATISCH;\r\nVERANSTALTUNGSORT:Bad;;;Köln;GER;;;;\r\n"
        "AUSSCHREIBUNGIMNETZ:;\r\nVERANSTALTER:SV Köln;\r\nAUSRICHTER:SV Köln;Rhein, Lena;;;;;;;info@example.org;\r\n"
        "MELDEADRESSE:Rhein, Lena;;;;;;;meldung@example.org;\r\nMELDESCHLUSS:01.09.2026;18:00;\r\n"
        "ABSCHNITT:1;12.09.2026;;;09:00;N;\r\nWETTKAMPF:1;E;1;;100;F;GL;X;MS;;;\r\n"
        "WERTUNG:1;E;1;AK;20;0;;Masters;\r\nMELDEGELD:Meldegeldpauschale;145,00;;\r\n"
        "MELDEGELD:Wkmeldegeld;0,00;1;\r\nDATEIENDE\r\n");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-meet", definition, Ordner(), "--language", "E"}, &aus, &fehler), 0);
    // An empty stderr matches the "warnings 0" of the summary.
    QVERIFY2(fehler.isEmpty(), fehler.constData());
    QCOMPARE(Zeilen(aus),
             QStringList{"Mannschaftspokal: events 1, warnings 0, flat fee (Meldegeldpauschale) 145,00 € per club "
                         "(once, not per entry), competition folder " +
                         Ordner()});
  }

  // A long folder path is taken as the system takes it; a part longer than a file name
  // may be is refused with the reason and nothing made.
  void langerOrdner_data() {
    // teil is the length of the last path part. 150 makes a long path of permitted parts, while
    // 256 is one more than the 255 bytes common Linux file systems allow for a name.
    QTest::addColumn<int>("teil");
    QTest::newRow("a path of 150 and more") << 150;
    QTest::newRow("a part of 256") << 256;
  }
  void langerOrdner() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(int, teil);
    // "m" takes one byte, so characters and bytes agree. The parent "lang" does not exist yet
    // either, so the import has to make two levels.
    const QString ordner = m_Dir.path() + "/lang/" + QString(teil, QLatin1Char('m'));
    QByteArray aus, fehler;
    const int code =
        Starte(Cli(), {"import-meet", Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"), ordner, "--language", "E"},
               &aus, &fehler);
    if (teil <= 255) {
      QCOMPARE(code, 0);
      QVERIFY(QFileInfo::exists(ordner + "/WkTitel.Dat"));
    } else {
      QCOMPARE(code, 2);
      QVERIFY2(fehler.contains("the folder path is longer than the system takes: " + ordner.toUtf8()),
               fehler.constData());
      // The parent is checked, not just the folder itself: a refusal that came after making "lang"
      // would leave it behind.
      QVERIFY(!QFileInfo::exists(m_Dir.path() + "/lang"));
    }
    // init() clears only Ordner(), so this test removes its own tree, or the 256 row would find
    // "lang" left by the 150 row.
    QDir(m_Dir.path() + "/lang").removeRecursively();
  }

  // Errors: every one on stderr with its line, nothing written, exit 1.
  void fehlerhaft() {
    QEL_BRAUCHT_DSV_PROBEN();
    QByteArray aus, fehler;
    QCOMPARE(
        Starte(Cli(), {"import-meet", Probe("wkdl/sh-real-gh-dsvparser-definition.dsv7"), Ordner(), "--language", "F"},
               &aus, &fehler),
        1);
    // Two lines are expected: the error with its line number, then the closing line with the
    // counts, here 1 error and 0 warnings. Both are in French because of --language F.
    QCOMPARE(Zeilen(fehler),
             (QStringList{
                 "sh-real-gh-dsvparser-definition.dsv7: erreur: ligne 25 : WERTUNG: WETTKAMPF 5 F ne renvoie à rien : "
                 "le fichier n'a pas un tel élément.",
                 "qel-transfer-cli import-meet: rien n'a été écrit : la définition a des erreurs (1) et des "
                 "avertissements (0)"}));
    QVERIFY(aus.isEmpty());
    QVERIFY(!QFileInfo::exists(Ordner()));
  }

  // x.dsv8 is never created. The first three rows still expect a message about the call, so the
  // arguments must be checked before the file is opened; the last row has a correct call and gets
  // as far as the file.
  void aufruffehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no folder")
        << QStringList{"import-meet", "x.dsv8", "--language", "E"}
        << "qel-transfer-cli import-meet: import-meet needs the meet definition DEFINITION and the new "
           "FOLDER (see --help)";
    // "X" is no usable language, so the complaint about it is expected in German, although the
    // other rows get English.
    QTest::newRow("wrong language")
        << QStringList{"import-meet", "x.dsv8", "y", "--language", "X"}
        << "qel-transfer-cli import-meet: --language muss D, E oder F sein, nicht \"X\" (siehe --help)";
    QTest::newRow("unknown option") << QStringList{"import-meet", "x.dsv8", "y", "--language", "E", "-dry"}
                                    << "qel-transfer-cli import-meet: unknown option -dry (see --help)";
    QTest::newRow("no such definition")
        << QStringList{"import-meet", "/nonexistent/x.dsv8", "y", "--language", "E"}
        << "qel-transfer-cli import-meet: The file /nonexistent/x.dsv8 could not be opened. "
           "Reason: The file does not exist.";
  }
  void aufruffehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    QByteArray aus, fehler;
    // A definition that cannot be opened counts as a wrong call and ends with 2, unlike one that
    // opens but has errors, which ends with 1.
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 2);
    QCOMPARE(Zeilen(fehler), QStringList{meldung});
    QVERIFY(aus.isEmpty());
  }

  // Help is a success: it goes to stdout and ends with 0, even without DEFINITION and FOLDER.
  void hilfe() {
    QByteArray aus;
    QCOMPARE(Starte(Cli(), {"import-meet", "--help", "--language", "E"}, &aus), 0);
    QVERIFY(aus.startsWith("Usage:\n  qel-transfer-cli import-meet DEFINITION FOLDER"));
    QCOMPARE(Starte(Cli(), {"--help"}, &aus), 0);
    // The second call names no language, so the check uses only the syntax line and no translated
    // words.
    QVERIFY(aus.contains("qel-transfer-cli import-meet DEFINITION FOLDER [--language D|E|F]"));
  }
};

QEL_KERNTEST_MAIN(TestAusschreibungCli)
#include "test_ausschreibungcli.moc"
