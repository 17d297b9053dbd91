// qel-transfer-cli export --dsv: the lists chosen on the command line, the facts given
// once by options and kept beside the competition, each missing fact named.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"
#include "Testumgebung.h"
#include "Testwettkampf.h"
#include "Wettkampfbeschreibung.h"

namespace {
// Runs qel-transfer-cli on a competition folder and judges each run by its exit status, its
// standard error and the entries of the archive it makes. Facts given by options stay in the
// folder, so the runs inside one test build on each other and their order matters. Between tests
// nothing carries over, because init builds the folder anew. The environment must name the
// programs' directory in QEL_BIN and, for the demo competition, the source tree in QEL_QUELLE.
const QString Name5 = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt.DSV");
// The last section opens with an event of 12.05. (the generator dates only the last event 13.05.).
const QString Name8 = QStringLiteral("2007-05-12-Koeln-SVBlauWeissMuste-Me.DSV8");
const QString NameLenex = QStringLiteral("2007-05-12-Koeln-SVBlauWeissMuste-Me.lxf");
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
// Everything a format 8 list or a Lenex file needs beyond the folder: pool length, timing, and a
// start time for each of the four sections. --section-start is repeated, once per section, as
// NUMBER=HH:MM. The demo competition takes the same set.
const QStringList Fakten{"--pool-length",   "50",      "--timing",        "HANDZEIT", "--section-start", "1=09:00",
                         "--section-start", "2=13:00", "--section-start", "3=09:30",  "--section-start", "4=15:00"};
}  // namespace

// The temporary directory lasts as long as the test object. Only its subfolder wk is rebuilt by
// init; the demo folder and the definition file lie beside it.
class TestListenCli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }
  // Fits only the competition that ErstelleTestwettkampf makes, as the name carries its date,
  // place and club. AngabenDerAusschreibung has another club and date and therefore searches for
  // its archive.
  QString Archiv() const { return Ordner() + "/Export/070513-Koeln-Me-SVBlau-WeissMusterstadt.Zip"; }
  // Adds the test's options after the fixed ones and returns the exit status: 0 for an archive
  // made, 1 for an export refused, 2 for an option value that is not accepted. The language is
  // fixed to E because the tests compare message texts. Standard output is dropped, so a test that
  // needs the archive's path from it calls Starte itself.
  int Export(const QStringList& mehr, QByteArray* fehler) {
    QByteArray aus;
    return Starte(Cli(),
                  QStringList{"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"} + mehr,
                  &aus, fehler);
  }

 private slots:
  // Qt Test calls this before each test function and each data row. Without the removal, facts
  // kept by an earlier test would let the first runs of FehlendeAngaben and Lenex succeed where
  // they must be refused.
  void init() {
    QDir(Ordner()).removeRecursively();
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
  }

  // The demo club's list, held against lines written by hand from its description: the
  // club's federation "#16" is LSV 17, direct debit not agreed, the fax "???" left empty,
  // the last swimmer's entries, both teams with their classes read from their names.
  void DemoListe() {
    const QString demo = m_Dir.path() + "/demo";
    ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"), demo);
    QByteArray aus, fehler;
    QCOMPARE(
        Starte(Cli(),
               QStringList{"export", demo, "--declarations-confirmed", "--no-print", "--dsv", "8", "--language", "E"} +
                   Fakten,
               &aus, &fehler),
        0);
    // Standard output is the archive's path and a line break, so trimming it gives the file to
    // open.
    const QByteArray liste =
        Entpackt(QString::fromUtf8(aus.trimmed()), QStringLiteral("2027-04-18-Koeln-SGNeptunDuesseld-Me.DSV8"));
    // Each expected line carries its own line end, and the club and contact lines also the one
    // before, so these two match only as whole lines. The list is UTF-8, written here as hex
    // escapes. Such an escape runs on over following hex digits, so a letter from a to f straight
    // after one would need the literal split.
    for (const QByteArray& zeile :
         {QByteArray("FORMAT:Vereinsmeldeliste;8;\r\n"),
          QByteArray("VERANSTALTUNG:35. Internationales Fr\xc3\xbchjahrsschwimmfest;K\xc3\xb6ln;50;HANDZEIT;\r\n"),
          QByteArray("ABSCHNITT:1;17.04.2027;09:00;N;\r\n"),
          QByteArray("\r\nVEREIN:SG Neptun D\xc3\xbcsseldorf;2345;17;GER;N;\r\n"),
          QByteArray(
              "\r\nANSPRECHPARTNER:K\xc3\xa4the Sch\xc3\xbc\xc3\x9fler;Am Wehrhahn 12;40211;D\xc3\xbcsseldorf;GER;"
              "+49 211 5551234;;meldewart@sg-neptun.example;\r\n")})
      QVERIFY2(liste.contains(zeile), zeile.constData());
    // Comparing the end as one block also fixes the order: the last swimmer's starts, then the
    // teams, then DATEIENDE, with nothing between. "Jugend 2011 - 2014" must yield the years 2011
    // and 2014, while "Offene Klasse" yields 0 and 0.
    QVERIFY2(liste.endsWith("PNMELDUNG:Kowalski, Jan;678901;8;M;1999;;;;;;\r\n"
                            "STARTPN:8;6;00:00:28,40;\r\n"
                            "STARTPN:8;13;00:00:26,01;\r\n"
                            "STARTPN:8;15;00:02:09,55;\r\n"
                            "STARTPN:8;20;00:04:39,02;\r\n"
                            "STMELDUNG:1;9;JG;0;0;Offene Klasse;\r\n"
                            "STARTST:9;8;00:01:58,40;\r\n"
                            "STARTST:9;27;00:04:35,10;\r\n"
                            "STMELDUNG:2;10;JG;2011;2014;Jugend 2011 - 2014;\r\n"
                            "STARTST:10;18;00:02:24,75;\r\n"
                            "DATEIENDE\r\n"),
             liste.right(600).constData());
  }

  // Without the facts the run names each with its option and makes nothing.
  void FehlendeAngaben() {
    QByteArray fehler;
    // Section 2 is given, so of the four sections only 1, 3 and 4 may be named.
    QCOMPARE(Export({"--dsv", "8", "--section-start", "2=13:00"}, &fehler), 1);
    // The whole output is compared, so the order counts and a further line, even a warning, fails
    // the test.
    QCOMPARE(QString::fromUtf8(fehler).split('\n', Qt::SkipEmptyParts),
             (QStringList{"qel-transfer-cli: the pool length is missing: --pool-length 16|20|25|33|50|FW|X",
                          "qel-transfer-cli: the timing is missing: --timing HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH",
                          "qel-transfer-cli: the start time of section 1 is missing: --section-start 1=HH:MM",
                          "qel-transfer-cli: the start time of section 3 is missing: --section-start 3=HH:MM",
                          "qel-transfer-cli: the start time of section 4 is missing: --section-start 4=HH:MM"}));
    QVERIFY(!QFileInfo::exists(Archiv()));
  }

  // The facts are kept: a later run needs none of them. The default is the folder's own format 5.
  void ListenWahl() {
    QByteArray fehler;
    // The first of three runs that depend on each other: this one stores the facts, the next gives
    // none and still needs them for format 8.
    QCOMPARE(Export(QStringList{"--dsv", "8"} + Fakten, &fehler), 0);
    // the check's warnings only (names without the list's comma)
    for (const QByteArray& zeile : fehler.split('\n'))
      QVERIFY2(zeile.isEmpty() || zeile.startsWith("qel-transfer-cli: Warning: "), fehler.constData());
    // Each entry is the packing method followed by the file name, so these checks also demand that
    // the lists are deflated.
    QStringList eintraege = ArchivEintraege(Archiv());
    QVERIFY(eintraege.contains("Defl:N " + Name8));
    QVERIFY(!eintraege.contains("Defl:N " + Name5));
    const QByteArray liste = Entpackt(Archiv(), Name8);
    QVERIFY(liste.contains("\r\nVERANSTALTUNG:"));
    QVERIFY(liste.contains(";Köln;50;HANDZEIT;\r\n"));
    // The date comes from the folder and the time from the option 4=15:00.
    QVERIFY(liste.contains("\r\nABSCHNITT:4;12.05.2007;15:00;N;\r\n"));

    QCOMPARE(Export({"--dsv", "all"}, &fehler), 0);
    eintraege = ArchivEintraege(Archiv());
    QVERIFY(eintraege.contains("Defl:N " + Name8) && eintraege.contains("Defl:N " + Name5));

    // The facts are kept but the choice of lists is not: without --dsv the run returns to format
    // 5. The format 8 list from the run before must be gone, so the archive is replaced and not
    // added to.
    QCOMPARE(Export({}, &fehler), 0);
    eintraege = ArchivEintraege(Archiv());
    QVERIFY(!eintraege.contains("Defl:N " + Name8) && eintraege.contains("Defl:N " + Name5));
  }

  // --lenex adds the Lenex file to the lists chosen; the check says the event numbers stand for the ids.
  void Lenex() {
    QByteArray fehler;
    // Format 5 alone would need no facts; it is --lenex that asks for them. The refusal covers the
    // whole run, so not even the format 5 list is made.
    QCOMPARE(Export(QStringList{"--lenex"}, &fehler), 1);
    QVERIFY2(fehler.contains("the pool length is missing: --pool-length"), fehler.constData());
    QVERIFY(!QFileInfo::exists(Archiv()));

    QCOMPARE(Export(QStringList{"--lenex"} + Fakten, &fehler), 0);
    QVERIFY2(fehler.contains("qel-transfer-cli: Warning: Lenex: The folder was not made from a Lenex invitation"),
             fehler.constData());
    QStringList eintraege = ArchivEintraege(Archiv());
    QVERIFY(eintraege.contains("Defl:N " + NameLenex) && eintraege.contains("Defl:N " + Name5));
    // These four bytes open a Zip file: the Lenex entry is itself an archive packed inside the
    // archive.
    QVERIFY(Entpackt(Archiv(), NameLenex).startsWith("PK\x03\x04"));

    // No facts are given here; they come from the run before. Naming --dsv 8 replaces the default
    // list, while --lenex only adds to the choice.
    QCOMPARE(Export({"--dsv", "8", "--lenex"}, &fehler), 0);
    eintraege = ArchivEintraege(Archiv());
    QVERIFY(eintraege.contains("Defl:N " + NameLenex) && eintraege.contains("Defl:N " + Name8));
    QVERIFY(!eintraege.contains("Defl:N " + Name5));

    // Like --dsv, --lenex holds for one run only.
    QCOMPARE(Export({}, &fehler), 0);
    QVERIFY(!ArchivEintraege(Archiv()).contains("Defl:N " + NameLenex));
  }

  // A folder made from a definition whose timing and section start are out of the
  // standard's form: the run names them as missing, and takes them from the options.
  void AngabenDerAusschreibung() {
    // The folder init made goes away, so that import-meet builds its own from the definition.
    QDir(Ordner()).removeRecursively();
    // The year in this name differs from the dates inside. The exported list is expected as
    // 2030-09-13, the day of the last section, so the content decides.
    const QString definition = m_Dir.path() + "/2026-09-13-Koeln-Wk.dsv8";
    // Two values are unusable: SONNENUHR is none of the three timings, and 25:99 is no time of
    // day. The pool length 50 and the start 09:30 of section 1 are good and must not be asked for.
    SchreibeBytes(
        definition,
        "FORMAT:Wettkampfdefinitionsliste;8;\r\nERZEUGER:Hand;1;hand@example.org;\r\n"
        "VERANSTALTUNG:Herbstpokal;Köln;50;SONNENUHR;\r\nVERANSTALTUNGSORT:Bad;;;Köln;GER;;;;\r\n"
        "AUSSCHREIBUNGIMNETZ:;\r\nVERANSTALTER:SV Köln;\r\nAUSRICHTER:SV Köln;Rhein, Lena;;;;;;;info@example.org;\r\n"
        "MELDEADRESSE:Rhein, Lena;;;;;;;meldung@example.org;\r\nMELDESCHLUSS:01.09.2030;18:00;\r\nLASTSCHRIFT:J;\r\n"
        "ABSCHNITT:1;12.09.2030;;;09:30;N;\r\nABSCHNITT:2;13.09.2030;;;25:99;N;\r\n"
        "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:2;E;2;;100;R;GL;W;SW;;;\r\n"
        "WERTUNG:1;E;1;JG;0;0;;offen;\r\nMELDEGELD:Einzelmeldegeld;4,00;;\r\nDATEIENDE\r\n");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-meet", definition, Ordner()}, &aus, &fehler), 0);
    const Dateipfade p = Dateipfade::Binde(Ordner());
    // Record 0 is kept as read and the club becomes record 1. Its federation "#15" appears as 16
    // in the VEREIN line below, one higher, just as the demo's "#16" gives 17.
    ErsetzeDatei(p.Verein, p.Verein + ".neu",
                 QList<TVerein>{LeseSatz<TVerein>(p.Verein, 0),
                                Verein(QStringLiteral("SC Köln 1900"), QStringLiteral("#15"), QStringLiteral("1234"))});
    // The template record comes first, then the one swimmer. She is W like both events; the check
    // would report an entry that does not fit the sex.
    ErsetzeDatei(p.EMeldung, p.EMeldung + ".neu",
                 QList<TEinzelmeldung>{VorlageEinzel(false), Schwimmer(1, "Yilmaz", "Deniz", "2011", 'W', {1})});
    QCOMPARE(Export({"--dsv", "8"}, &fehler), 1);
    QStringList zeilen = QString::fromUtf8(fehler).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(zeilen.contains("qel-transfer-cli: the timing is missing: --timing HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH"),
             fehler);
    QVERIFY2(zeilen.contains("qel-transfer-cli: the start time of section 2 is missing: --section-start 2=HH:MM"),
             fehler);
    QVERIFY2(!fehler.contains("section 1 "), fehler);
    QCOMPARE(Export({"--dsv", "8", "--timing", "HANDZEIT", "--section-start", "2=10:15"}, &fehler), 0);
    qInfo() << fehler;
    // The path is looked up once and used for the later exports too, since they write the same
    // archive.
    const QString archiv = QDir(Ordner() + "/Export").entryInfoList({"*.Zip"}).value(0).filePath();
    const QByteArray liste = Entpackt(archiv, QStringLiteral("2030-09-13-Koeln-SCKoeln1900-Me.DSV8"));
    // Section 1 keeps 09:30 from the definition, while the options replace only the two unusable
    // values.
    QVERIFY2(liste.contains("\r\nVERANSTALTUNG:Herbstpokal;Köln;50;HANDZEIT;\r\nABSCHNITT:1;12.09.2030;09:30;N;\r\n"
                            "ABSCHNITT:2;13.09.2030;10:15;N;\r\n"),
             liste);
    // The meet offers direct debit: the club's answer, no until it says yes.
    QVERIFY2(liste.contains("\r\nVEREIN:SC Köln 1900;1234;16;GER;N;\r\n"), liste);
    // Timing and the start of section 2 are not repeated, so this run also shows that they were
    // kept.
    QCOMPARE(Export({"--dsv", "8", "--direct-debit", "yes"}, &fehler), 0);
    QVERIFY(Entpackt(archiv, QStringLiteral("2030-09-13-Koeln-SCKoeln1900-Me.DSV8"))
                .contains("\r\nVEREIN:SC Köln 1900;1234;16;GER;J;\r\n"));
    QCOMPARE(Export({"--dsv", "8"}, &fehler), 0);  // kept
    QVERIFY(Entpackt(archiv, QStringLiteral("2030-09-13-Koeln-SCKoeln1900-Me.DSV8"))
                .contains("\r\nVEREIN:SC Köln 1900;1234;16;GER;J;\r\n"));
  }

  // Some values miss narrowly: 24 lies beside the valid 25, 9:00 lacks the hour's second digit,
  // and 24:00 is one minute past the last time accepted.
  void FalscheWerte_data() {
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("dsv") << QStringList{"--dsv", "6"} << "--dsv must be 5, 7, 8 or all, not \"6\"";
    QTest::newRow("pool") << QStringList{"--pool-length", "24"}
                          << "--pool-length must be 16, 20, 25, 33, 50, FW or X, not \"24\"";
    QTest::newRow("timing") << QStringList{"--timing", "Stoppuhr"}
                            << "--timing must be HANDZEIT, AUTOMATISCH or HALBAUTOMATISCH, not \"Stoppuhr\"";
    QTest::newRow("section") << QStringList{"--section-start", "1=9:00"}
                             << "--section-start must be SECTION=HH:MM, such as 1=09:30, not \"1=9:00\"";
    QTest::newRow("direct debit") << QStringList{"--direct-debit", "ja"}
                                  << "--direct-debit must be yes or no, not \"ja\"";
    QTest::newRow("hour") << QStringList{"--section-start", "2=24:00"}
                          << "--section-start must be SECTION=HH:MM, such as 1=09:30, not \"2=24:00\"";
  }
  void FalscheWerte() {
    QFETCH(QStringList, optionen);
    QFETCH(QString, meldung);
    QByteArray fehler;
    // A value that is not accepted gives 2, unlike a missing fact, which gives 1. The message is
    // compared whole, so it must be the only line.
    QCOMPARE(Export(optionen, &fehler), 2);
    QCOMPARE(QString::fromUtf8(fehler), "qel-transfer-cli: " + meldung + "\n");
    // A refused call must not leave a settings file behind in the folder.
    QVERIFY(!QFileInfo::exists(Ordner() + "/QEL-Meldeliste.ini"));
  }
};

QEL_KERNTEST_MAIN(TestListenCli)
#include "test_listencli.moc"
