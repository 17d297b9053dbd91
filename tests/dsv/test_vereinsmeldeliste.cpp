// The club entry list's table, which our written lists are read back against, on
// other programs' lists: the valid ones pass, the faulty ones are told.
#include <QTest>

#include "dsv/Vereinsmeldeliste.h"
#include "Testhilfen.h"
#include "Testumgebung.h"

namespace {
// Names a sample by its place below the "vml/" folder of the DSV samples.
QString Probe(const QString& name) { return DsvProbe("vml/" + name); }

// Reading and checking both leave their findings in the one list, so a test sees the faults of
// either step together.
DsvListe Gelesen(const QByteArray& bytes) {
  DsvListe liste = DsvListe::AusBytes(bytes);
  PruefeVereinsmeldeliste(liste);
  return liste;
}

// The findings as English text, in the order the list holds them. With `nurFehler` the warnings
// are dropped; without it they stand beside the errors.
QStringList Texte(const DsvListe& liste, bool nurFehler) {
  QStringList t;
  for (const DsvBefund& b : liste.Befunde())
    if (!nurFehler || b.IstFehler()) t << b.Text('E');
  return t;
}
}  // namespace

class TestVereinsmeldeliste : public QObject {
  Q_OBJECT
 private slots:
  void Proben_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<bool>("warnungen");
    // Samples that must give no finding at all, not even a warning.
    for (const char* name : {"sh-real-2025-05-25-Twist-SVHaren-Me.dsv7", "sh-real-2025-06-15-Papenbur-SVHaren-Me.dsv7",
                             "sh-real-2026-06-28-Gera-SVHaren-Me.dsv7", "sh-synth-vereinsmeldung.dsv8",
                             "sh-synth-vereinsmeldung-knapp.dsv8", "sh-synth-delta-vereinsmeldeliste-dsv8.dsv8",
                             "sh-synth-delta-vereinsmeldeliste-dsv7.dsv7", "nk-entries.dsv8"})
      QTest::newRow(name) << QString::fromLatin1(name) << false << false;
    // No error but at least one finding: `warnungen` asks whether anything was found, so a row
    // with errors has to set it as well.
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
    // The list of findings must be empty exactly when `warnungen` is false; the message prints
    // them all.
    QVERIFY2(liste.Befunde().isEmpty() != warnungen, qPrintable(Texte(liste, false).join('\n')));
  }

  // References that point nowhere or backwards, and ids given twice, are errors with their line.
  void Verweise_data() {
    QTest::addColumn<QByteArray>("zeilen");
    QTest::addColumn<QString>("befund");
    QTest::newRow("start before its swimmer") << QByteArray("STARTPN:1;1;00:01:00,00;\r\nPNMELDUNG:A, B;0;1;W;2000;;;;;;\r\n")
                                              << "line 8: STARTPN: PNMELDUNG 1 is not given before it.";
    // Swimmer 1 comes first and the header knows only event 1, so event 9 is the one broken
    // reference.
    QTest::newRow("unknown event") << QByteArray("PNMELDUNG:A, B;0;1;W;2000;;;;;;\r\nSTARTPN:1;9;;\r\n")
                                   << "line 9: STARTPN: WETTKAMPF 9 is not given before it.";
    QTest::newRow("id twice") << QByteArray("PNMELDUNG:A, B;0;1;W;2000;;;;;;\r\nPNMELDUNG:C, D;0;1;M;2001;;;;;;\r\n")
                              << "line 9: PNMELDUNG: the number 1 is given already.";
    // The official is known; the header gives only section 1, so section 2 is missing.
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
    // The whole list is compared, warnings included: the row's fault gives one finding and the
    // header none.
    QCOMPARE(Texte(liste, false), QStringList{befund});
  }
};

QEL_KERNTEST_MAIN(TestVereinsmeldeliste)
#include "test_vereinsmeldeliste.moc"
