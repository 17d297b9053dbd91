// The transfer dialog's choice of the federation's lists, and the small dialog that asks
// once what a list of format 8 needs beyond the organiser's files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "kern/common/Sprache.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"
#include "kern/dsv/Ausschreibungsimport.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/export/TListenangaben.h"
#include "fenster/export/TTransferDialog.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Wettkampfmodell.h"

namespace {
const QString Archivname = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt.Zip");
}  // namespace

class TestListenwahl : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir* m_Dir = nullptr;
  Wettkampfordner m_Wettkampf;
  TTransferDialog* m_Dlg = nullptr;
  QString Ordner() const { return m_Dir->path() + "/wk"; }

  void Waehle(int index) {
    Kind<QComboBox>(*m_Dlg, "ComboListen")->setFocus();
    while (Kind<QComboBox>(*m_Dlg, "ComboListen")->currentIndex() < index)
      QTest::keyClick(Kind<QComboBox>(*m_Dlg, "ComboListen"), Qt::Key_Down);
    while (Kind<QComboBox>(*m_Dlg, "ComboListen")->currentIndex() > index)
      QTest::keyClick(Kind<QComboBox>(*m_Dlg, "ComboListen"), Qt::Key_Up);
  }
  void Senden() {
    for (int k = 0; k < 5; ++k) Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", k)->setChecked(true);
    m_Hinweise.Antworten({ErgebnisJa});  // the generated entries' warnings
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOK"), Qt::LeftButton);
  }
  // Runs `antwort` on the facts dialog as soon as it is shown modally.
  void BeantworteAngaben(std::function<void(TListenangaben*)> antwort) {
    QTimer::singleShot(0, this, [antwort] {
      auto* frage = qobject_cast<TListenangaben*>(QApplication::activeModalWidget());
      QVERIFY(frage);
      antwort(frage);
    });
  }

 private slots:
  void init() {
    m_Hinweise.Leeren();
    m_Dir = new QTemporaryDir;
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
    m_Wettkampf.Oeffne(Ordner());
    Programm::Sprache = 'D';
    m_Dlg = new TTransferDialog(m_Wettkampf);
    m_Dlg->show();
  }
  void cleanup() {
    delete m_Dlg;
    delete m_Dir;
  }

  // The choice in three languages, kept for the folder; the check follows it.
  void Wahl() {
    QCOMPARE(Eintraege(Kind<QComboBox>(*m_Dlg, "ComboListen")),
             (QStringList{"DSV 5 (dieser Ausrichter)", "DSV 8", "DSV 5 und DSV 8", "Lenex", "DSV 5 und Lenex"}));
    QCOMPARE(Kind<QComboBox>(*m_Dlg, "ComboListen")->currentIndex(), 0);
    Programm::Sprache = 'E';
    m_Dlg->SetzeSprache();
    QCOMPARE(Kind<QComboBox>(*m_Dlg, "ComboListen")->itemText(0), QStringLiteral("DSV 5 (this organiser)"));
    Programm::Sprache = 'F';
    m_Dlg->SetzeSprache();
    QCOMPARE(Kind<QComboBox>(*m_Dlg, "ComboListen")->itemText(0), QStringLiteral("DSV 5 (cet organisateur)"));
    Programm::Sprache = 'D';
    m_Dlg->SetzeSprache();

    // An event number the list of format 8 cannot name is an error only once DSV 8 is chosen.
    QList<TWettkampf> wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Wettkampf.Pfade().Wettkampf);
    wettkaempfe[2].WkNr = QStringLiteral("2a");
    ErsetzeDatei(m_Wettkampf.Pfade().Wettkampf, m_Wettkampf.Pfade().Wettkampf + ".neu", wettkaempfe);
    m_Dlg->FormActivate();  // the dialog reads the competition when it opens
    Waehle(2);
    QCOMPARE(Wettkampfmodell::Lies(Ordner()).GewaehlteListen(), Listen::Dsv5 | Listen::Dsv8);
    QVERIFY2(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text().contains("1 Fehler"),
             qPrintable(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text()));
    for (int k = 0; k < 5; ++k) Kind<QCheckBox>(*m_Dlg, "CheckVersicherung", k)->setChecked(true);
    QVERIFY(!Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());
    Waehle(0);
    QCOMPARE(Wettkampfmodell::Lies(Ordner()).GewaehlteListen(), Listen::Dsv5);
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterOK")->isEnabled());

    // A new showing starts from the kept choice.
    Waehle(1);
    m_Dlg->FormActivate();
    QCOMPARE(Kind<QComboBox>(*m_Dlg, "ComboListen")->currentText(), QStringLiteral("DSV 8"));

    // Lenex, kept like the others; the check warns that the event numbers stand for the ids.
    Waehle(4);
    QCOMPARE(Wettkampfmodell::Lies(Ordner()).GewaehlteListen(), Listen::Dsv5 | Listen::Lenex);
    QVERIFY2(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text().contains("Hinweis"),
             qPrintable(Kind<QLabel>(*m_Dlg, "LabelPruefung")->text()));
    m_Dlg->FormActivate();
    QCOMPARE(Kind<QComboBox>(*m_Dlg, "ComboListen")->currentText(), QStringLiteral("DSV 5 und Lenex"));
  }

  // OK with Lenex asks the pool length and the other facts as for DSV 8, then packs the .lxf.
  void LenexBeimOK() {
    Waehle(3);
    BeantworteAngaben(
        [](TListenangaben* f) { QTest::mouseClick(Kind<QPushButton>(*f, "SchalterOK"), Qt::LeftButton); });
    Senden();
    QCOMPARE(m_Dlg->result(), 1);
    const QStringList eintraege = ArchivEintraege(Ordner() + "/Export/" + Archivname);
    QVERIFY2(eintraege.contains("Defl:N 2007-05-12-Koeln-SVBlauWeissMuste-Me.lxf"), qPrintable(eintraege.join('\n')));
    QVERIFY(!eintraege.contains("Defl:N 070513-Koeln-Me-SVBlau-WeissMusterstadt.DSV"));
  }

  // OK with DSV 8 asks the missing facts, with guesses; they are kept and the list is packed.
  void AngabenBeimOK() {
    Waehle(1);
    BeantworteAngaben([](TListenangaben* f) {
      QCOMPARE(Kind<QComboBox>(*f, "ComboBahnlaenge")->currentData().toString(), QStringLiteral("25"));
      QCOMPARE(Kind<QComboBox>(*f, "ComboZeitmessung")->currentData().toString(), QStringLiteral("AUTOMATISCH"));
      QCOMPARE(f->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^EditAbschnitt\\d+$"))).size(), 4);
      QCOMPARE(Kind<QLineEdit>(*f, "EditAbschnitt", 2)->text(), QStringLiteral("14:00"));
      QVERIFY(Kind<QCheckBox>(*f, "CheckLastschrift")->isVisible());
      Kind<QComboBox>(*f, "ComboBahnlaenge")
          ->setCurrentIndex(Kind<QComboBox>(*f, "ComboBahnlaenge")->findData(QStringLiteral("50")));
      // a start time half typed holds OK back
      Kind<QLineEdit>(*f, "EditAbschnitt", 1)->selectAll();
      QTest::keyClicks(Kind<QLineEdit>(*f, "EditAbschnitt", 1), QStringLiteral("08"));
      QVERIFY(!Kind<QPushButton>(*f, "SchalterOK")->isEnabled());
      QTest::keyClicks(Kind<QLineEdit>(*f, "EditAbschnitt", 1), QStringLiteral("30"));
      QCOMPARE(Kind<QLineEdit>(*f, "EditAbschnitt", 1)->text(), QStringLiteral("08:30"));
      QVERIFY(Kind<QPushButton>(*f, "SchalterOK")->isEnabled());
      QTest::mouseClick(Kind<QCheckBox>(*f, "CheckLastschrift"), Qt::LeftButton);
      QTest::mouseClick(Kind<QPushButton>(*f, "SchalterOK"), Qt::LeftButton);
    });
    Senden();
    QCOMPARE(m_Dlg->result(), 1);
    const Listenangaben a = Listenangaben::Lies(Ordner());
    QCOMPARE(a.Bahnlaenge, QStringLiteral("50"));
    QCOMPARE(a.Zeitmessung, QStringLiteral("AUTOMATISCH"));
    QCOMPARE(a.Anfangszeiten.value(1), QStringLiteral("08:30"));
    QVERIFY(a.Lastschrift);
    const QString archiv = Ordner() + "/Export/" + Archivname;
    const QByteArray liste = Entpackt(archiv, QStringLiteral("2007-05-12-Koeln-SVBlauWeissMuste-Me.DSV8"));
    QVERIFY(liste.contains("\r\nABSCHNITT:1;12.05.2007;08:30;N;\r\n"));
    QVERIFY(liste.contains(";Köln;50;AUTOMATISCH;\r\n"));

    // Once told, the facts are not asked again.
    m_Dlg->show();
    m_Dlg->FormActivate();
    Senden();
    QCOMPARE(m_Dlg->result(), 1);
  }

  // A team class whose name tells no bounds is asked too, with open bounds to start from.
  void KlasseBeimOK() {
    // the organiser offers the class in the teams' events, so that the check lets the team be
    QList<TWettkampf> wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Wettkampf.Pfade().Wettkampf);
    for (TWettkampf& w : wettkaempfe)
      if (!w.Altersklassen[0].isEmpty()) w.Altersklassen[1] = QStringLiteral("Kinder");
    ErsetzeDatei(m_Wettkampf.Pfade().Wettkampf, m_Wettkampf.Pfade().Wettkampf + ".neu", wettkaempfe);
    QList<TStaffelmeldung> staffeln = LeseAlleSaetze<TStaffelmeldung>(m_Wettkampf.Pfade().SMeldung);
    staffeln[1].Altersklasse = QStringLiteral("Kinder");
    ErsetzeDatei(m_Wettkampf.Pfade().SMeldung, m_Wettkampf.Pfade().SMeldung + ".neu", staffeln);
    m_Dlg->FormActivate();  // the dialog reads the competition when it opens
    Waehle(1);
    BeantworteAngaben([](TListenangaben* f) {
      QCOMPARE(f->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^ComboKlasse\\d+$"))).size(), 1);
      QCOMPARE(f->findChild<QLabel*>("LabelKlasse1")->text(), QStringLiteral("Staffel „Kinder“"));
      QCOMPARE(Kind<QLineEdit>(*f, "EditKlasseVon", 1)->text(), QStringLiteral("0"));
      Kind<QLineEdit>(*f, "EditKlasseVon", 1)->setText(QStringLiteral("20x4"));
      QVERIFY(!Kind<QPushButton>(*f, "SchalterOK")->isEnabled());
      Kind<QLineEdit>(*f, "EditKlasseVon", 1)->clear();
      QTest::keyClicks(Kind<QLineEdit>(*f, "EditKlasseVon", 1), QStringLiteral("2014"));
      Kind<QLineEdit>(*f, "EditKlasseBis", 1)->clear();
      QTest::keyClicks(Kind<QLineEdit>(*f, "EditKlasseBis", 1), QStringLiteral("2016"));
      QVERIFY(Kind<QPushButton>(*f, "SchalterOK")->isEnabled());
      QTest::mouseClick(Kind<QPushButton>(*f, "SchalterOK"), Qt::LeftButton);
    });
    Senden();
    QCOMPARE(m_Dlg->result(), 1);
    QCOMPARE(Listenangaben::Lies(Ordner()).Klassen.value("Kinder"), QStringLiteral("JG;2014;2016"));
    const QByteArray liste =
        Entpackt(Ordner() + "/Export/" + Archivname, QStringLiteral("2007-05-12-Koeln-SVBlauWeissMuste-Me.DSV8"));
    QVERIFY(liste.contains(";JG;2014;2016;Kinder;\r\n"));
  }

  // A folder made from a definition asks only what the definition does not give in the
  // standard's form (here the timing and section 2's start); the rest is shown, not asked.
  void AngabenDerAusschreibung() {
    QTemporaryDir dir;
    const Ausschreibungsimport import = Ausschreibungsimport::AusListe(DsvListe::AusBytes(
        "FORMAT:Wettkampfdefinitionsliste;8;\r\nERZEUGER:Hand;1;hand@example.org;\r\n"
        "VERANSTALTUNG:Herbstpokal;Köln;50;SONNENUHR;\r\nVERANSTALTUNGSORT:Bad;;;Köln;GER;;;;\r\nAUSSCHREIBUNGIMNETZ:;\r\n"
        "VERANSTALTER:SV Köln;\r\nAUSRICHTER:SV Köln;Rhein, Lena;;;;;;;info@example.org;\r\n"
        "MELDEADRESSE:Rhein, Lena;;;;;;;meldung@example.org;\r\nMELDESCHLUSS:01.09.2026;18:00;\r\nLASTSCHRIFT:J;\r\n"
        "ABSCHNITT:1;12.09.2026;;;09:30;N;\r\nABSCHNITT:2;13.09.2026;;;;N;\r\n"
        "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:2;E;2;;100;R;GL;W;SW;;;\r\n"
        "WERTUNG:1;E;1;JG;0;0;;offen;\r\nMELDEGELD:Einzelmeldegeld;4,00;;\r\nDATEIENDE\r\n"));
    QVERIFY(!import.HatFehler());
    QVERIFY(import.Schreibe(dir.path()));
    const Wettkampfmodell vorher = Wettkampfmodell::Lies(dir.path());
    const Listengrundlage& g = vorher.Grundlage();
    QVERIFY(g.BietetLastschrift() && g.LastschriftOffen(Listen::Dsv8));
    TListenangaben frage(dir.path(), g, g.Abschnitte(vorher.Wettkaempfe()), true);
    frage.show();
    auto* lastschrift = frage.findChild<QCheckBox*>("CheckLastschrift");
    QVERIFY(lastschrift && lastschrift->isVisible());
    QVERIFY(!lastschrift->isChecked());  // the meet offers it; the club has not agreed
    auto* bahn = frage.findChild<QComboBox*>("ComboBahnlaenge");
    auto* messung = frage.findChild<QComboBox*>("ComboZeitmessung");
    auto* erster = frage.findChild<QLineEdit*>("EditAbschnitt1");
    auto* zweiter = frage.findChild<QLineEdit*>("EditAbschnitt2");
    QVERIFY(bahn && messung && erster && zweiter);
    QCOMPARE(bahn->currentData().toString(), QStringLiteral("50"));
    QVERIFY(!bahn->isEnabled());
    QVERIFY(messung->isEnabled());
    QCOMPARE(erster->text(), QStringLiteral("09:30"));
    QVERIFY(!erster->isEnabled());
    QVERIFY(zweiter->isEnabled());
    messung->setCurrentIndex(messung->findData(QStringLiteral("HANDZEIT")));
    zweiter->selectAll();
    QTest::keyClicks(zweiter, QStringLiteral("1015"));
    QTest::mouseClick(frage.findChild<QPushButton*>("SchalterOK"), Qt::LeftButton);
    QCOMPARE(frage.result(), int(QDialog::Accepted));
    const Wettkampfmodell gelesen = Wettkampfmodell::Lies(dir.path());
    const Listengrundlage& danach = gelesen.Grundlage();
    QVERIFY(danach.Fehlend(danach.Abschnitte(gelesen.Wettkaempfe())).Keine());
    QCOMPARE(danach.Angaben.Zeitmessung, QStringLiteral("HANDZEIT"));
    QCOMPARE(danach.Angaben.Anfangszeiten, (QMap<int, QString>{{1, "09:30"}, {2, "10:15"}}));
    QVERIFY(!danach.Angaben.Lastschrift);  // answered no: asked no more
    QVERIFY(!danach.LastschriftOffen(Listen::Dsv8));
  }

  // A wrong field is named beside the greyed OK; F1 opens the dialog's help topic; it stands
  // centred over the transfer dialog.
  void AngabenSagenWasFehlt() {
    Waehle(1);
    BeantworteAngaben([this](TListenangaben* f) {
      auto* fehler = f->findChild<QLabel*>("LabelFehler");
      auto* beginn = f->findChild<QLineEdit*>("EditAbschnitt2");
      QVERIFY(fehler && beginn);
      QVERIFY(fehler->text().isEmpty());
      beginn->selectAll();
      QTest::keyClicks(beginn, QStringLiteral("2599"));
      QVERIFY(!f->findChild<QPushButton*>("SchalterOK")->isEnabled());
      QCOMPARE(fehler->text(), f->findChild<QLabel*>("LabelAbschnitt2")->text() +
                                   QStringLiteral(": „25:99“ ist keine Uhrzeit (00:00 bis 23:59)."));
      QVERIFY(fehler->isVisible());
      const QPoint versatz = f->frameGeometry().center() - m_Dlg->frameGeometry().center();
      QVERIFY2(versatz.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(versatz.x()).arg(versatz.y())));
      QApplication::setActiveWindow(f);
      QVERIFY(QTest::qWaitForWindowActive(f));
      m_Hilfe.Leeren();
      QTest::keyClick(beginn, Qt::Key_F1);
      QCOMPARE(m_Hilfe.Themen(), QStringList{"Listenangaben"});
      beginn->selectAll();
      QTest::keyClicks(beginn, QStringLiteral("0930"));
      QVERIFY(fehler->text().isEmpty());
      QTest::mouseClick(f->findChild<QPushButton*>("SchalterAbbruch"), Qt::LeftButton);
    });
    Senden();
    QVERIFY(m_Dlg->isVisible());
  }

  // Cancel in the facts dialog makes nothing and keeps the transfer dialog open.
  void AngabenAbgebrochen() {
    Waehle(1);
    BeantworteAngaben(
        [](TListenangaben* f) { QTest::mouseClick(Kind<QPushButton>(*f, "SchalterAbbruch"), Qt::LeftButton); });
    Senden();
    QVERIFY(m_Dlg->isVisible());
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export/" + Archivname));
    QVERIFY(Listenangaben::Lies(Ordner()).Bahnlaenge.isEmpty());
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestListenwahl)
#include "test_listenwahl.moc"
