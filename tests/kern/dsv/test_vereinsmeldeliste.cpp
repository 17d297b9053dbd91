// The club entry list's table, which our written lists are read back against, on
// other programs' lists: the valid ones pass, the faulty ones are told.
#include <QTest>

#include "kern/dsv/Vereinsmeldeliste.h"
#include "Testhilfen.h"
#include "Testumgebung.h"

namespace {
QString Probe(const QString& name) { return DsvProbe("vml/" + name); }

// Reads and then checks against the table. The check adds its findings to the list it is given, so
// the result carries those of both steps.
DsvListe Gelesen(const QByteArray& bytes) {
  DsvListe liste = DsvListe::AusBytes(bytes);
  PruefeVereinsmeldeliste(liste);
  return liste;
}

// Gives the English texts without a mark of severity. With nurFehler set, warnings are left out.
QStringList Texte(const DsvListe& liste, bool nurFehler) {
  QStringList t;
  for (const DsvBefund& b : liste.Befunde())
    if (!nurFehler || b.IstFehler()) t << b.Text('E');
  return t;
}
}  // namespace

// Three steps of growing strictness: whole files against the table, single broken references, and
// then the additional rules of PruefeStreng on top of the table.
class TestVereinsmeldeliste : public QObject {
  Q_OBJECT
 private slots:
  void Proben_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<bool>("warnungen");
    // The file name serves as the row name as well, so a failure says which list it was. These
    // must pass without even a warning.
    for (const char* name : {"sh-real-2025-05-25-Twist-SVHaren-Me.dsv7", "sh-real-2025-06-15-Papenbur-SVHaren-Me.dsv7",
                             "sh-real-2026-06-28-Gera-SVHaren-Me.dsv7", "sh-synth-vereinsmeldung.dsv8",
                             "sh-synth-vereinsmeldung-knapp.dsv8", "sh-synth-delta-vereinsmeldeliste-dsv8.dsv8",
                             "sh-synth-delta-vereinsmeldeliste-dsv7.dsv7", "nk-entries.dsv8"})
      QTest::newRow(name) << QString::fromLatin1(name) << false << false;
    QTest::newRow("format 8 as 7") << "sh-synth-delta-vereinsmeldeliste-verstoss.dsv7" << false << true;
    QTest::newRow("the standard's slips") << "bc-spec-example-Vereinsmeldeliste.dsv7" << true << true;
  }
  void Proben() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, datei);
    QFETCH(bool, fehler);
    QFETCH(bool, warnungen);
    DsvListe liste = DsvListe::LeseDatei(Probe(datei));
    PruefeVereinsmeldeliste(liste);
    QVERIFY2(liste.HatFehler() == fehler, qPrintable(Texte(liste, true).join('\n')));
    // The column means that there is any finding at all, not warnings only. With false the list of
    // findings must be empty; a row that expects errors therefore needs true here too.
    QVERIFY2(liste.Befunde().isEmpty() != warnungen, qPrintable(Texte(liste, false).join('\n')));
  }

  // References that point nowhere or backwards, and ids given twice, are errors with their line.
  void Verweise_data() {
    QTest::addColumn<QByteArray>("zeilen");
    QTest::addColumn<QString>("befund");
    QTest::newRow("start before its swimmer")
        << QByteArray("STARTPN:1;1;00:01:00,00;\r\nPNMELDUNG:A, B;0;1;W;2000;;;;;;\r\n")
        << "line 8: STARTPN: PNMELDUNG 1 is not given before it.";
    QTest::newRow("unknown event") << QByteArray("PNMELDUNG:A, B;0;1;W;2000;;;;;;\r\nSTARTPN:1;9;;\r\n")
                                   << "line 9: STARTPN: WETTKAMPF 9 is not given before it.";
    // The number is the third value. Name, sex and year differ, so the number alone decides.
    QTest::newRow("id twice") << QByteArray("PNMELDUNG:A, B;0;1;W;2000;;;;;;\r\nPNMELDUNG:C, D;0;1;M;2001;;;;;;\r\n")
                              << "line 9: PNMELDUNG: the number 1 is given already.";
    // The official is known and the head has a section 1, so only the reference to section 2
    // fails.
    QTest::newRow("official's section") << QByteArray("KARIMELDUNG:1;A, B;WKR;;\r\nKARIABSCHNITT:1;2;;\r\n")
                                        << "line 9: KARIABSCHNITT: ABSCHNITT 2 is not given before it.";
    QTest::newRow("relay team") << QByteArray("STARTST:7;1;00:02:00,00;\r\n")
                                << "line 8: STARTST: STMELDUNG 7 is not given before it.";
  }
  void Verweise() {
    QFETCH(QByteArray, zeilen);
    QFETCH(QString, befund);
    const QByteArray kopf =
        "FORMAT:Vereinsmeldeliste;8;\r\nERZEUGER:x;1;x@example.org;\r\nVERANSTALTUNG:M;Ort;25;HANDZEIT;\r\n"
        "ABSCHNITT:1;01.02.2030;09:00;N;\r\nWETTKAMPF:1;E;1;1;100;F;GL;W;;;\r\nVEREIN:SV;1234;1;GER;N;\r\n"
        "ANSPRECHPARTNER:A, B;;;;;;;a@example.org;\r\n";
    const DsvListe liste = Gelesen(kopf + zeilen + "DATEIENDE\r\n");
    // Warnings are compared as well, so the head must pass without any, and each fault must give
    // exactly one finding.
    QCOMPARE(Texte(liste, false), QStringList{befund});
  }

  // The stricter rules a list of ours must pass before it leaves: each fault a list of
  // ours once carried, laid out by hand, is one error with its line; the sound lines
  // of the head pass.
  void Streng_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("zeilen");
    QTest::addColumn<QString>("befund");
    // Swimmer number 1, female, born in 2000. Rows that begin with this line have their own lines
    // from 11 on.
    const QByteArray pn = "PNMELDUNG:A, B;0;1;W;2000;;;;;;\r\n";
    QTest::newRow("sound") << QByteArray("8")
                           << pn + "STARTPN:1;1;00:01:00,00;\r\nSTMELDUNG:1;2;JG;2010;0;JG 2010 u. jünger;\r\n"
                                   "STARTST:2;2;00:02:00,00;\r\nSTAFFELPERSON:2;2;1;1;\r\n"
                           << "";
    // The fourth value of WETTKAMPF decides: event 1 has 1 there and counts as an individual
    // event, event 2 has 4 and counts as a relay.
    QTest::newRow("relay entered in an individual event")
        << QByteArray("8") << QByteArray("STMELDUNG:1;2;JG;0;0;offen;\r\nSTARTST:2;1;00:02:00,00;\r\n")
        << "line 11: STARTST: event 1 is no relay event.";
    QTest::newRow("swimmer entered in a relay event") << QByteArray("8") << pn + "STARTPN:1;2;00:01:00,00;\r\n"
                                                      << "line 11: STARTPN: event 2 is a relay event.";
    // The two entry times differ, but the pair of swimmer and event is what may occur only once.
    QTest::newRow("swimmer twice in one event")
        << QByteArray("8") << pn + "STARTPN:1;1;00:01:00,00;\r\nSTARTPN:1;1;00:01:02,00;\r\n"
        << "line 12: STARTPN: 1;1 is in the list twice.";
    QTest::newRow("team twice in one event")
        << QByteArray("8") << QByteArray("STMELDUNG:1;2;JG;0;0;offen;\r\nSTARTST:2;2;;\r\nSTARTST:2;2;;\r\n")
        << "line 12: STARTST: 2;2 is in the list twice.";
    // The key is made of the first three values. The leg is the fourth and left out, so the same
    // swimmer on legs 1 and 2 is found.
    QTest::newRow("a leg's swimmer twice in one team")
        << QByteArray("8")
        << pn + "STMELDUNG:1;2;JG;0;0;offen;\r\nSTARTST:2;2;;\r\nSTAFFELPERSON:2;2;1;1;\r\nSTAFFELPERSON:2;2;1;2;\r\n"
        << "line 14: STAFFELPERSON: 2;2;1 is in the list twice.";
    QTest::newRow("male swimmer in a female event")
        << QByteArray("8") << QByteArray("PNMELDUNG:C, D;0;1;M;2000;;;;;;\r\nSTARTPN:1;1;;\r\n")
        << "line 11: STARTPN: event 1 (sex W) takes no swimmers of sex M.";
    QTest::newRow("female swimmer in a diverse event")
        << QByteArray("8") << pn + "STARTPN:1;3;;\r\n"
        << "line 11: STARTPN: event 3 (sex D) takes no swimmers of sex W.";
    // The type Zeit accepts hours up to 99, so this value passes the table and only the stricter
    // rule stops it.
    QTest::newRow("entry time beyond a day") << QByteArray("8") << pn + "STARTPN:1;1;24:00:00,00;\r\n"
                                             << "line 11: STARTPN: the entry time 24:00:00,00 has more than 23 hours.";
    // Here the type itself refuses the value, since 75 minutes exceed 59. The finding comes from
    // the table, not from a rule on top of it.
    QTest::newRow("minutes beyond the hour")
        << QByteArray("8") << pn + "STARTPN:1;1;00:75:30,00;\r\n"
        << "line 11: STARTPN: value 3 (Meldezeit) \"00:75:30,00\" does not fit the type Zeit (HH:MM:SS,hh).";
    QTest::newRow("years the wrong way round")
        << QByteArray("8") << QByteArray("STMELDUNG:1;2;JG;2012;2010;Jugend;\r\n")
        << "line 10: STMELDUNG: the lower bound 2012 lies above the upper 2010.";
    // "A" is a valid bound in itself, and so is "2010" in the next row. Each fails only together
    // with the class type beside it.
    QTest::newRow("a youth class as years") << QByteArray("8") << QByteArray("STMELDUNG:1;2;JG;A;A;Jugend A;\r\n")
                                            << "line 10: STMELDUNG: the bounds A and A do not fit the class type JG.";
    QTest::newRow("a year as an age") << QByteArray("8") << QByteArray("STMELDUNG:1;2;AK;2010;2010;2010;\r\n")
                                      << "line 10: STMELDUNG: the bounds 2010 and 2010 do not fit the class type AK.";
    QTest::newRow("nation as a word")
        << QByteArray("8") << QByteArray("PNMELDUNG:A, B;0;1;W;2000;;;Deutschland;;;\r\n")
        << "line 10: PNMELDUNG: \"Deutschland\" is no nation code of three capital letters.";
    QTest::newRow("round of swim-offs") << QByteArray("8") << QByteArray("WETTKAMPF:4;N;1;1;100;F;GL;W;;;\r\n")
                                        << "line 10: WETTKAMPF: Wettkampfart \"N\" is not one of V Z F E.";
    // Format 8 knows KB, so the fault lies in the pairing with stroke F. The next row has the
    // right stroke, S, but format 7 has no KB in its list at all.
    QTest::newRow("kick prone in freestyle") << QByteArray("8") << QByteArray("WETTKAMPF:4;E;1;1;50;F;KB;W;;;\r\n")
                                             << "line 10: WETTKAMPF: the form KB exists with butterfly (S) only.";
    QTest::newRow("kick prone in format 7") << QByteArray("7") << QByteArray("WETTKAMPF:4;E;1;1;50;S;KB;W;;;\r\n")
                                            << "line 10: WETTKAMPF: Ausübung \"KB\" is not one of GL BE AR ST WE GB X.";
  }
  void Streng() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, zeilen);
    QFETCH(QString, befund);
    const bool acht = format == "8";
    // The head follows the format: event 3 has sex D in format 8 and X in 7, and VEREIN has its
    // fifth value only in 8. Otherwise the head itself would be at fault in one of them.
    const QByteArray kopf =
        "FORMAT:Vereinsmeldeliste;" + format +
        ";\r\nERZEUGER:x;1;x@example.org;\r\nVERANSTALTUNG:M;Ort;25;HANDZEIT;\r\n"
        "ABSCHNITT:1;01.02.2030;09:00;N;\r\nWETTKAMPF:1;E;1;1;100;F;GL;W;;;\r\nWETTKAMPF:2;E;1;4;50;F;GL;X;;;\r\n"
        "WETTKAMPF:3;E;1;1;50;B;GL;" +
        QByteArray(acht ? "D" : "X") + ";;;\r\nVEREIN:SV;1234;1;GER;" + QByteArray(acht ? "N;" : "") +
        "\r\nANSPRECHPARTNER:A, B;;;;;;;a@example.org;\r\n";
    DsvListe liste = Gelesen(kopf + zeilen + "DATEIENDE\r\n");
    // Runs on the list that Gelesen has already checked, so findings of the table and of the
    // strict rules stand together.
    PruefeStreng(liste);
    // Only errors are compared, so a warning would go unnoticed here. An empty text must become an
    // empty list, because a list holding one empty string has size 1 and would never match.
    QCOMPARE(Texte(liste, true), befund.isEmpty() ? QStringList{} : QStringList{befund});
  }
};

QEL_KERNTEST_MAIN(TestVereinsmeldeliste)
#include "test_vereinsmeldeliste.moc"
