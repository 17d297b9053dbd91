#include <QFile>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QTest>
#include <unistd.h>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "Zweitprozess.h"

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

    // Without --no-print and without a printer, every job is a PDF file of its own.
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--copies", "3"}, &aus, &fehler), 0);
    QVERIFY2(fehler.isEmpty(), fehler.constData());
    QCOMPARE(Ordnerinhalt(Ordner() + "/Export"),
             (QStringList{Name + ".Zip", "Meldebogen  (1_3).pdf", "Meldebogen  (2_3).pdf", "Meldebogen  (3_3).pdf",
                          "Meldeliste  (1_3).pdf", "Meldeliste  (2_3).pdf", "Meldeliste  (3_3).pdf"}));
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

  // A printout that cannot be made: the archive is made all the same, its path
  // printed, the failure one line naming the PDF file, and the exit status 5.
  void Druckfehler() {
    const QString pdf = Ordner() + "/Export/Meldeliste  (1_1).pdf";
    QVERIFY(QDir().mkpath(pdf));
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--language", "E"}, &aus, &fehler), 5);
    QCOMPARE(QString::fromLocal8Bit(aus), Ordner() + "/Export/" + Name + ".Zip\n");
    QCOMPARE(fehler.count('\n'), 1);
    QVERIFY2(fehler.contains(pdf.toLocal8Bit()), fehler.constData());
    QVERIFY(fehler.contains("created all the same"));
    QVERIFY(QFileInfo::exists(Ordner() + "/Export/Meldebogen  (1_1).pdf"));
  }

  // The folder rule of the desktop program: every path the system takes is taken, a
  // part longer than a file name may be is refused before anything is read or made.
  void Pfadgrenze_data() {
    QTest::addColumn<int>("teil");
    QTest::addColumn<int>("teile");
    QTest::newRow("69 and more") << 69 << 1;
    QTest::newRow("400 in parts") << 200 << 2;
    QTest::newRow("a part of 256") << 256 << 1;
  }
  void Pfadgrenze() {
    QFETCH(int, teil);
    QFETCH(int, teile);
    QString ordner = m_Dir.path();
    for (int i = 0; i < teile; ++i) ordner += "/" + QString(teil, QLatin1Char('p'));
    const bool genommen = teil <= 255;
    if (genommen) ErstelleTestwettkampf(ordner, Testwettkampf{});
    QByteArray aus, fehler;
    const int code =
        Starte(Cli(), {"export", ordner, "--declarations-confirmed", "--no-print", "--language", "E"}, &aus, &fehler);
    if (genommen) {
      QCOMPARE(code, 0);
      QVERIFY(QFileInfo::exists(ordner + "/Export"));
    } else {
      QCOMPARE(code, 1);
      QCOMPARE(QString::fromUtf8(fehler),
               "qel-transfer-cli: the folder path is longer than the system takes: " + ordner + "\n");
    }
    QDir(m_Dir.path() + "/" + QString(teil, QLatin1Char('p'))).removeRecursively();
  }

  // Every failure is one plain line in the language asked for and a non-zero exit;
  // `verdorben` gets three bytes more, or is removed when it starts with "-".
  void Fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("verdorben");
    QTest::addColumn<QString>("genannt");
    const QStringList ok{"export", "ORDNER", "--declarations-confirmed", "--no-print"};
    const QStringList en = ok + QStringList{"--language", "E"};
    QTest::newRow("damaged entry file") << en << "EMeldung.Dat"
                                        << "EMeldung.Dat";
    QTest::newRow("Export is a file") << ok << "Export"
                                      << "Der Ordner " + Ordner() + "/Export konnte nicht angelegt";
    QTest::newRow("no such folder") << QStringList{"export", "ORDNER/fehlt", "--declarations-confirmed", "--language",
                                                   "E"}
                                    << ""
                                    << "does not exist";
    QTest::newRow("organiser's file missing") << en << "-MeldGeld.Dat"
                                              << "lacks the organiser's files: MeldGeld.Dat";
    QTest::newRow("bad copies") << (en + QStringList{"--copies", "1000"}) << ""
                                << "--copies must be a number";
    QTest::newRow("bad language") << (ok + QStringList{"--language", "X"}) << ""
                                  << "--language muss D, E oder F sein, nicht \"X\"";
    QTest::newRow("no command") << QStringList{} << ""
                                << "kein Befehl angegeben";
    QTest::newRow("no command, English") << QStringList{"--language", "E"} << ""
                                         << "no command given";
    QTest::newRow("unknown option") << (ok + QStringList{"--mail", "--language", "F"}) << ""
                                    << "option inconnue --mail (voir --help)";
    QTest::newRow("missing value") << (ok + QStringList{"--copies"}) << ""
                                   << "--copies braucht einen Wert";
  }
  void Fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, verdorben);
    QFETCH(QString, genannt);
    if (verdorben.startsWith('-')) {
      QVERIFY(QFile::remove(Ordner() + "/" + verdorben.mid(1)));
    } else if (!verdorben.isEmpty()) {
      QFile f(Ordner() + "/" + verdorben);
      QVERIFY(f.open(QIODevice::Append));
      f.write("xyz");
    }
    argumente.replaceInStrings("ORDNER", Ordner());
    QByteArray aus, fehler;
    QVERIFY(Starte(Cli(), argumente, &aus, &fehler) > 0);
    QVERIFY(aus.isEmpty());
    QCOMPARE(fehler.count('\n'), 1);
    QVERIFY2(fehler.contains(genannt.toUtf8()), fehler.constData());
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export/" + Name + ".Zip"));
    if (verdorben != "Export") QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));  // no empty one left behind
  }

  // A new folder: the club's entry, officials and remarks files that are missing
  // count as empty and are not created; only the archive is made.
  void NeuerOrdner() {
    for (const char* name : {"EMeldung.Dat", "SMeldung.Dat", "Kari.Dat", "Bemerk.Dat"})
      QVERIFY(QFile::remove(Ordner() + "/" + name));
    const QStringList vorher = Ordnerinhalt(Ordner());
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print"}, &aus, &fehler), 0);
    QStringList nachher = vorher + QStringList{"Export"};
    nachher.sort();
    QCOMPARE(Ordnerinhalt(Ordner()), nachher);
    const QByteArray dsv = Entpackt(Ordner() + "/Export/" + Name + ".Zip", Name + ".DSV");
    QVERIFY(dsv.contains("\r\nANSPRECHPARTNER: "));
    QVERIFY(dsv.endsWith("\r\nDATEIENDE\r\n"));
    for (const char* zeile : {"KARIMELDUNG:", "PNMELDUNG:", "STMELDUNG:"}) QVERIFY(!dsv.contains(zeile));
  }

  // While the desktop program works in the folder, a run is refused at once and
  // touches nothing; once the program has died, its lock is taken over.
  void ZweiterLaufAbgewiesen() {
    Zweitprozess programm;
    QVERIFY(programm.Starte(Ordner()));
    QByteArray aus, fehler;
    const QStringList lauf{"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"};
    QCOMPARE(Starte(Cli(), lauf, &aus, &fehler), 1);
    QCOMPARE(QString::fromUtf8(fehler),
             "qel-transfer-cli: Another QEL-Transfer is working in this competition folder: qel-transfer (process " +
                 QString::number(programm.Pid()) + ") on the computer " + QSysInfo::machineHostName() +
                 ". Close it or let it finish. If it no longer runs, delete the lock file " + Ordner() +
                 "/.qel-transfer.lock\n");
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
    const qint64 pid = programm.Pid();
    programm.Toete();
    QCOMPARE(Starte(Cli(), lauf, &aus, &fehler), 0);
    QCOMPARE(QString::fromLocal8Bit(aus), Ordner() + "/Export/" + Name + ".Zip\n");
    QCOMPARE(QString::fromUtf8(fehler), "qel-transfer-cli: took over the lock file " + Ordner() +
                                            "/.qel-transfer.lock of qel-transfer (process " + QString::number(pid) +
                                            ") on the computer " + QSysInfo::machineHostName() +
                                            ": its process no longer runs\n");
  }

  // A folder whose name is not valid UTF-8 (made on a system with another
  // encoding) is found, and the archive's path is printed in its own bytes.
  void OrdnerNichtUtf8() {
    const QByteArray roh = QFile::encodeName(m_Dir.path()) + "/wk-\xE9";
    QCOMPARE(::rename(QFile::encodeName(Ordner()).constData(), roh.constData()), 0);
    QByteArray aus, fehler;
    const int code = Starte("/bin/sh",
                            {"-c", "exec \"$0\" export \"$1$(printf '\\351')\" --declarations-confirmed --no-print",
                             Cli(), m_Dir.path() + "/wk-"},
                            &aus, &fehler);
    QCOMPARE(::rename(roh.constData(), QFile::encodeName(Ordner()).constData()), 0);
    QVERIFY2(code == 0, fehler.constData());
    QCOMPARE(aus, roh + "/Export/" + Name.toLatin1() + ".Zip\n");
    QCOMPARE(Ordnerinhalt(Ordner() + "/Export"), QStringList{Name + ".Zip"});
  }

  // The other ways into such a folder reach it as the export does: the check, the
  // import (its member list inside that folder too) and the desktop program.
  void OrdnerNichtUtf8JederWeg_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("befehl");  // after the program, $1 the folder's name
    QTest::addColumn<QByteArray>("ausgabe");
    QTest::newRow("check") << "qel-transfer-cli"
                           << "check \"$1\"" << QByteArray();
    QTest::newRow("import-swimmers") << "qel-transfer-cli"
                                     << "import-swimmers \"$1\" --from-csv \"$1/liste.csv\" --language E"
                                     << QByteArray("line 2: added: Ott, Max (2007, M)\n");
    QTest::newRow("desktop program") << "qel-transfer"
                                     << "\"$1\"" << QByteArray();
  }
  void OrdnerNichtUtf8JederWeg() {
    QFETCH(QString, programm);
    QFETCH(QString, befehl);
    QFETCH(QByteArray, ausgabe);
    SchreibeBytes(Ordner() + "/liste.csv", "Nachname;Vorname;Jahrgang;Geschlecht\nOtt;Max;2007;M\n");
    const QByteArray emeldung = LeseBytes(Ordner() + "/EMeldung.Dat");
    const QByteArray roh = QFile::encodeName(m_Dir.path()) + "/wk-\xE9";
    QCOMPARE(::rename(QFile::encodeName(Ordner()).constData(), roh.constData()), 0);
    const QString link = m_Dir.path() + "/wk-link";  // for this test to look inside
    QCOMPARE(::symlink(roh.constData(), QFile::encodeName(link).constData()), 0);
    const QString skript = "n=\"$1$(printf '\\351')\"; set -- \"$n\"; exec \"$0\" " + befehl;
    QByteArray aus, fehler;
    int code = 0;
    const QStringList argumente{"-c", skript, qEnvironmentVariable("QEL_BIN") + "/" + programm, m_Dir.path() + "/wk-"};
    if (programm == "qel-transfer") {  // past the folder check it holds the folder's lock
      QProcess desktop;
      desktop.start("/bin/sh", argumente);
      QVERIFY(desktop.waitForStarted(10000));
      QElapsedTimer uhr;
      uhr.start();
      while (!QFileInfo::exists(Ordnersperre::Sperrdatei(link)) && uhr.elapsed() < 15000) QTest::qWait(20);
      code = QFileInfo::exists(Ordnersperre::Sperrdatei(link)) ? 0 : 1;
      desktop.kill();
      desktop.waitForFinished(10000);
      fehler = desktop.readAllStandardError();
    } else {
      code = Starte("/bin/sh", argumente, &aus, &fehler);
    }
    QFile::remove(link);
    QCOMPARE(::rename(roh.constData(), QFile::encodeName(Ordner()).constData()), 0);
    QVERIFY2(code == 0, fehler.constData());
    QCOMPARE(aus, ausgabe);
    if (!ausgabe.isEmpty()) QCOMPARE(LeseBytes(Ordner() + "/EMeldung.Dat").size(), emeldung.size() + 306);
  }

  // A folder whose name holds a line break or another control character is refused
  // by every command in one line that shows the character escaped, before anything
  // is read or written: the one line of a path on standard output would break.
  void Steuerzeichen_data() {
    QTest::addColumn<QStringList>("argumente");  // @ the folder
    QTest::addColumn<int>("code");
    QTest::newRow("export") << QStringList{"export", "@", "--declarations-confirmed", "--no-print"} << 1;
    QTest::newRow("check") << QStringList{"check", "@"} << 2;
    QTest::newRow("import-swimmers") << QStringList{"import-swimmers", "@", "--from-csv", "@/liste.csv"} << 2;
    QTest::newRow("best-times") << QStringList{"best-times", "@"} << 2;
    QTest::newRow("import-meet") << QStringList{"import-meet", "@/Ausschreibung.dsv7", "@/neu"} << 2;
  }
  void Steuerzeichen() {
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    const QString ordner = m_Dir.path() + "/wk\nzwei\tdrei";
    QVERIFY(QDir().rename(Ordner(), ordner));
    SchreibeBytes(ordner + "/liste.csv", "Nachname;Vorname;Jahrgang;Geschlecht\nOtt;Max;2007;M\n");
    const QStringList vorher = Ordnerinhalt(ordner);
    argumente.replaceInStrings("@", ordner);
    QByteArray aus, fehler;
    const int ergebnis = Starte(Cli(), argumente + QStringList{"--language", "E"}, &aus, &fehler);
    QStringList nachher = Ordnerinhalt(ordner);
    QVERIFY(QDir().rename(ordner, Ordner()));
    QCOMPARE(ergebnis, code);
    QCOMPARE(aus, QByteArray());
    QCOMPARE(fehler.count('\n'), 1);
    QVERIFY2(fehler.contains("control character") && fehler.contains("/wk\\nzwei\\tdrei"), fehler.constData());
    QCOMPARE(nachher, vorher);
  }

  // Such a folder held by another program: the commands that wait for no one refuse
  // it, naming it and its lock file as the folder's bytes read, not by the link
  // they reach it through.
  void OrdnerNichtUtf8Belegt_data() {
    QTest::addColumn<QString>("befehl");  // after the program, $1 the folder's name
    QTest::newRow("best-times") << "best-times \"$1\" --language E";
    QTest::newRow("import-swimmers") << "import-swimmers \"$1\" --from-csv \"$1/liste.csv\" --language E";
  }
  void OrdnerNichtUtf8Belegt() {
    QFETCH(QString, befehl);
    SchreibeBytes(Ordner() + "/liste.csv", "Nachname;Vorname;Jahrgang;Geschlecht\nOtt;Max;2007;M\n");
    const QByteArray roh = QFile::encodeName(m_Dir.path()) + "/wk-\xE9";
    QCOMPARE(::rename(QFile::encodeName(Ordner()).constData(), roh.constData()), 0);
    const QString link = m_Dir.path() + "/wk-link";
    QCOMPARE(::symlink(roh.constData(), QFile::encodeName(link).constData()), 0);
    QByteArray aus, fehler;
    int code = 0;
    {
      Zweitprozess programm;
      QVERIFY(programm.Starte(link));
      code = Starte(
          "/bin/sh",
          {"-c", "n=\"$1$(printf '\\351')\"; set -- \"$n\"; exec \"$0\" " + befehl, Cli(), m_Dir.path() + "/wk-"}, &aus,
          &fehler);
    }
    QFile::remove(link);
    QCOMPARE(::rename(roh.constData(), QFile::encodeName(Ordner()).constData()), 0);
    QCOMPARE(code, 2);
    QVERIFY2(fehler.contains("delete the lock file " + m_Dir.path().toUtf8() + "/wk-\xEF\xBF\xBD/.qel-transfer.lock"),
             fehler.constData());
    QCOMPARE(aus, QByteArray());
  }

  // A single-dash word is one option, never several letters: a folder named -dash
  // is no -d -a -s -h (help) but a usage error naming it; "--" ends the options.
  void EinStrichWoerter_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("fehler");
    QTest::newRow("export -dash") << QStringList{"export", "-dash"} << 2
                                  << QByteArray("qel-transfer-cli: unbekannte Option -dash (siehe --help)\n");
    QTest::newRow("check -dash") << QStringList{"check", "-dash", "--language", "E"} << 2
                                 << QByteArray("qel-transfer-cli check: unknown option -dash (see --help)\n");
    QTest::newRow("import-swimmers -dash")
        << QStringList{"import-swimmers", "-dash", "--from-csv", "x.csv", "--language", "F"} << 2
        << QByteArray("qel-transfer-cli import-swimmers: option inconnue -dash (voir --help)\n");
    QTest::newRow("-d") << QStringList{"export", "ORDNER", "-d"} << 2
                        << QByteArray("qel-transfer-cli: unbekannte Option -d (siehe --help)\n");
    QTest::newRow("after --, a folder") << QStringList{"check", "--", "-dash"} << 2
                                        << QByteArray("/-dash gibt es nicht (siehe --help)\n");
    QTest::newRow("-h is help") << QStringList{"check", "-h"} << 0 << QByteArray();
  }
  void EinStrichWoerter() {
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QByteArray, fehler);
    argumente.replaceInStrings("ORDNER", Ordner());
    QByteArray aus, err;
    QCOMPARE(Starte(Cli(), argumente, &aus, &err), code);
    QVERIFY2(err.endsWith(fehler), err.constData());
    QCOMPARE(aus.startsWith("Aufruf:"), code == 0);
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
  }

  // Every help in the language asked for (German by default); the general one names each
  // command's own help, each command's its exit statuses.
  void Hilfe_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("anfang");
    QTest::addColumn<QByteArrayList>("teile");
    // each command's synopsis as its own help has it
    const QByteArrayList allgemein{
        "export FOLDER",
        "--declarations-confirmed",
        "--copies",
        "--no-print",
        "check --help",
        "import-swimmers --help",
        "import-meet --help",
        "  qel-transfer-cli import-swimmers FOLDER (--from-folder DIR | --from-csv FILE) [--dry-run] "
        "[--language D|E|F]\n"};
    QTest::newRow("allgemein") << QStringList{"--help"} << QByteArray("Aufruf:\n")
                               << (allgemein + QByteArrayList{"Rückgabewert: 0 Erfolg"});
    QTest::newRow("allgemein E") << QStringList{"--help", "--language", "E"} << QByteArray("Usage:\n")
                                 << (allgemein + QByteArrayList{"Exit status: 0 success"});
    QTest::newRow("allgemein F") << QStringList{"--language", "F", "--help"} << QByteArray("Utilisation :\n")
                                 << (allgemein + QByteArrayList{"Code de sortie : 0 succès"});
    QTest::newRow("check D") << QStringList{"check", "--help"} << QByteArray("Aufruf:\n  qel-transfer-cli check")
                             << QByteArrayList{"0 kein Befund, 1 nur Warnungen, 2 falscher Aufruf, 3 Fehler."};
    QTest::newRow("check E") << QStringList{"check", "--help", "--language", "E"}
                             << QByteArray("Usage:\n  qel-transfer-cli check")
                             << QByteArrayList{"0 no finding, 1 warnings only, 2 wrong usage, 3 errors."};
    QTest::newRow("check F") << QStringList{"check", "-h", "--language", "F"}
                             << QByteArray("Utilisation :\n  qel-transfer-cli check")
                             << QByteArrayList{
                                    "0 aucun constat, 1 seulement des avertissements, 2 mauvais usage, 3 erreurs."};
    QTest::newRow("import-swimmers F") << QStringList{"import-swimmers", "--help", "--language", "F"}
                                       << QByteArray("Utilisation :\n  qel-transfer-cli import-swimmers")
                                       << QByteArrayList{"Code de sortie : 0 rien de refusé"};
    QTest::newRow("import-swimmers, unknown language")
        << QStringList{"import-swimmers", "--help", "--language", "X"}
        << QByteArray("Aufruf:\n  qel-transfer-cli import-swimmers") << QByteArrayList{"Rückgabewert: 0"};
    QTest::newRow("import-meet E") << QStringList{"import-meet", "--help", "--language", "E"}
                                   << QByteArray("Usage:\n  qel-transfer-cli import-meet")
                                   << QByteArrayList{"Exit status: 0 done"};
    QTest::newRow("import-meet D") << QStringList{"import-meet", "--help"}
                                   << QByteArray("Aufruf:\n  qel-transfer-cli import-meet")
                                   << QByteArrayList{"Rückgabewert: 0 fertig"};
  }
  void Hilfe() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, anfang);
    QFETCH(QByteArrayList, teile);
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 0);
    QVERIFY(fehler.isEmpty());
    QVERIFY2(aus.startsWith(anfang), aus.left(80).constData());
    for (const QByteArray& teil : teile) QVERIFY2(aus.contains(teil), teil.constData());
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
