/*
 * Runs the program's windows together on a demo competition and checks that clicks on the main
 * screen open the right dialogs, with the right data, language, help topic and position. A test
 * makes the demo folder, builds Programmfenster on it, calls FormActivate and then clicks a flag,
 * and only after that uses the buttons. A click on a button comes back when its dialog has closed,
 * so the Dialogwaechter is set up before it. Handlers pass what they saw out through captured
 * variables, to be checked once the dialog is gone.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "Oberflaechentest.h"
#include <functional>

#include "Dialogwaechter.h"
#include "fenster/app/Programmfenster.h"
#include "fenster/app/TAboutBoxTrans.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "fenster/app/TBildknopf.h"
#include "fenster/app/THauptbildschirm.h"
#include "fenster/app/TTitelbildschirm.h"
#include "fenster/club/TmeldenderVerein.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/THinweisTrans.h"
#include "kern/data/Satzdatei.h"
#include "fenster/entries/TMeldeDialog.h"
#include "fenster/export/TTransferDialog.h"
#include "fenster/shipping/TVersandadresse.h"
#include "fenster/officials/TKampfrichterDlg.h"
#include "Vereinsfelder.h"
#include "Wettkampfbeschreibung.h"

class TestVerdrahtung : public Oberflaechentest {
  Q_OBJECT

  static QString Demo(const QTemporaryDir& ordner, const char* beschreibung) {
    // Writes the described competition into the temporary folder. The caller keeps that folder and
    // declares it before Programmfenster, so the windows are destroyed before their files are
    // deleted.
    ErstelleWettkampf(LeseBeschreibung(QStringLiteral(QEL_QUELLE_DEMO "/") + QLatin1String(beschreibung)),
                      ordner.path());
    return ordner.path();
  }

 private slots:

  // A first start opens the club dialog after the flag click; saving the club
  // shows the entry, relay and officials buttons.
  void ErsterStartFuehrtDurchDenVereinsdialog() {
    QTemporaryDir ordner;
    Programmfenster p(Demo(ordner, "demo.json"));
    QVERIFY(p.Haupt.FormActivate());
    Dialogwaechter<TmeldenderVerein> verein([](TmeldenderVerein& d) {
      FuelleGueltigenVerein(d);
      d.SetzeSchalterOK();
      Kind<QPushButton>(d, "SchalterOK")->click();
    });
    p.Haupt.DeutschClick();
    QVERIFY(verein.gesehen);
    // Record 0 is the organiser, whose address TransferUebergibtDemVersand compares, so the saved
    // club makes two records and is read back from index 1.
    QCOMPARE(SatzAnzahl<TVerein>(p.Haupt.Wettkampf().Pfade().Verein), qint64(2));
    QCOMPARE(LeseSatz<TVerein>(p.Haupt.Wettkampf().Pfade().Verein, 1).Vereinsname, QStringLiteral("SV Poseidon"));
    for (QWidget* w : {Kind<TBildknopf>(p.Haupt, "PanelMeldungen"), Kind<TBildknopf>(p.Haupt, "PanelStaffel"),
                       Kind<TBildknopf>(p.Haupt, "PanelKari")})
      QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    // A club alone does not bring up the transfer button; KnoepfeOeffnenIhreDialoge sees it with
    // the demo that has entries.
    QVERIFY(Kind<TBildknopf>(p.Haupt, "PanelTransfer")->isHidden());

    // a later flag click does not open it again
    Dialogwaechter<TmeldenderVerein> nochmal([](TmeldenderVerein& d) { d.reject(); });
    // The other flag is clicked now that a club is on file, so no dialog may come. If one did,
    // nochmal would reject it, and the test would fail instead of hanging.
    p.Haupt.EnglischClick();
    QEL_EIN_UMLAUF();
    QVERIFY(!nochmal.gesehen);
  }

  // With a club and entries every button opens its dialog.
  void KnoepfeOeffnenIhreDialoge() {
    QTemporaryDir ordner;
    Programmfenster p(Demo(ordner, "demo-mit-meldungen.json"));
    QVERIFY(p.Haupt.FormActivate());
    p.Haupt.EnglischClick();
    QVERIFY(!Kind<TBildknopf>(p.Haupt, "PanelTransfer")->isHidden());

    QString abbruch;
    Dialogwaechter<TTransferDialog> transfer([&abbruch](TTransferDialog& d) {
      // Copied before the click that ends the dialog. "Cancel" shows that the language of the flag
      // reached the dialog.
      abbruch = Kind<QPushButton>(d, "SchalterAbbruch")->text();
      Kind<QPushButton>(d, "SchalterAbbruch")->click();
    });
    // The click goes to the picture inside the button, as a user's would, so this also checks that
    // the label passes it on.
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageTransfer"), Qt::LeftButton);
    QVERIFY(transfer.gesehen);
    QCOMPARE(abbruch, QStringLiteral("Cancel"));

    Dialogwaechter<TKampfrichterDlg> kari([](TKampfrichterDlg& d) { d.reject(); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageKari"), Qt::LeftButton);
    QVERIFY(kari.gesehen);

    // Both buttons open the same dialog class, so only the window title tells whether individual
    // or relay entries were meant. The guard is made anew in each pass.
    for (TBildknopf* knopf : {Kind<TBildknopf>(p.Haupt, "PanelMeldungen"), Kind<TBildknopf>(p.Haupt, "PanelStaffel")}) {
      QString titel;
      Dialogwaechter<TMeldeDialog> melden([&titel](TMeldeDialog& d) {
        titel = d.windowTitle();
        Kind<QPushButton>(d, "SchalterEnde")->click();
      });
      QTest::mouseClick(knopf->findChild<QLabel*>(), Qt::LeftButton);
      QVERIFY(melden.gesehen);
      QCOMPARE(titel, knopf == Kind<TBildknopf>(p.Haupt, "PanelMeldungen")
                          ? QStringLiteral("Entering for individual events")
                          : QStringLiteral("Entering for relay-events"));
    }

    QString verein;
    Dialogwaechter<TmeldenderVerein> vereinsdialog([&verein](TmeldenderVerein& d) {
      verein = Kind<QLineEdit>(d, "Vereinsname")->text();
      d.reject();
    });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageVerein"), Qt::LeftButton);
    QVERIFY(vereinsdialog.gesehen);
    QCOMPARE(verein, QStringLiteral("SG Neptun Düsseldorf"));
  }

  // The transfer dialog's OK hands the new archive and the organiser's address to the
  // shipping dialog the program made at start, over the main screen; when "later" has
  // closed it, the transfer dialog is done too.
  void TransferUebergibtDemVersand() {
    // Set before Programmfenster is built, because that makes the shipping dialog, and removed at
    // the end so that later tests keep the usual wait.
    qputenv("QEL_VERSAND_WARTEN_MS", "0");
    QTemporaryDir ordner;
    Programmfenster p(Demo(ordner, "demo-mit-meldungen.json"));
    QVERIFY(p.Haupt.FormActivate());
    p.Haupt.EnglischClick();
    QString empfaenger, archiv;
    QWidget* eltern = nullptr;
    // Starts as true, so the check below also fails if the handler never gets as far as setting
    // it.
    bool transferOffen = true;
    // This dialog opens from inside the transfer handler below, so its guard has to be in place
    // before the first click of all.
    Dialogwaechter<TVersandadresse> versand([&](TVersandadresse& d) {
      empfaenger = Kind<QPlainTextEdit>(d, "eMail")->toPlainText();
      archiv = Kind<QLineEdit>(d, "eAttach")->text();
      eltern = d.parentWidget();
      // the offer comes once the dialog has settled; a loaded machine may take a while
      QVERIFY(QTest::qWaitFor([&d] { return Kind<QFrame>(d, "Panel1")->isVisible(); }, 60000));
      m_Hinweise.Antworten({ErgebnisOK});  // the note where the archive stays
      Kind<QPushButton>(d, "eMailSpaeter")->click();
    });
    Dialogwaechter<TTransferDialog> transfer([&](TTransferDialog& d) {
      for (int k = 0; k < 5; ++k) Kind<QCheckBox>(d, "CheckVersicherung", k)->setChecked(true);
      // This click returns only after the shipping dialog has closed, so isVisible() on the next
      // line tells whether the transfer dialog ended along with it.
      QTest::mouseClick(Kind<QPushButton>(d, "SchalterOK"), Qt::LeftButton);
      transferOffen = d.isVisible();
    });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageTransfer"), Qt::LeftButton);
    QVERIFY(transfer.gesehen);
    QVERIFY(versand.gesehen);
    QCOMPARE(eltern, &p.Haupt);
    QCOMPARE(empfaenger, LeseSatz<TVerein>(p.Haupt.Wettkampf().Pfade().Verein, 0).eMail);
    // The path handed over must name a file that exists, in this competition's export folder. The
    // ending is compared with its capital Z.
    QVERIFY2(
        QFileInfo(archiv).isFile() && archiv.startsWith(p.Haupt.Wettkampf().Pfade().Export) && archiv.endsWith(".Zip"),
        qPrintable(archiv));
    QVERIFY(!transferOffen);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.contains(archiv));
    qunsetenv("QEL_VERSAND_WARTEN_MS");
  }

  // F1 in a dialog opens the topic of its own help button.
  void F1OeffnetDasThemaDesHilfeknopfs() {
    QTemporaryDir ordner;
    Programmfenster p(Demo(ordner, "demo-mit-meldungen.json"));
    QVERIFY(p.Haupt.FormActivate());
    p.Haupt.DeutschClick();
    QMap<QString, QStringList> themen;  // per dialog: the topic of F1, then of the help button
    // Opens the help in both ways and keeps the topics under the dialog's object name, F1 first,
    // then the button. Rejecting the dialog at the end lets the click that opened it return.
    const auto pruefe = [this, &themen](QDialog& d, QAbstractButton* knopf) {
      QApplication::setActiveWindow(&d);
      // Focus belongs to the active window, so the key waits for that. If no widget in the dialog
      // has the focus, the key goes to the dialog itself.
      QVERIFY(QTest::qWaitForWindowActive(&d));
      m_Hilfe.Leeren();
      QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
      knopf->click();
      themen[d.objectName()] = m_Hilfe.Themen();
      d.reject();
    };
    Dialogwaechter<TTransferDialog> transfer(
        [&](TTransferDialog& d) { pruefe(d, Kind<QPushButton>(d, "SchalterHilfe")); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageTransfer"), Qt::LeftButton);
    Dialogwaechter<TKampfrichterDlg> kari([&](TKampfrichterDlg& d) { pruefe(d, Kind<QPushButton>(d, "HelpBtn")); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageKari"), Qt::LeftButton);
    Dialogwaechter<TmeldenderVerein> verein(
        [&](TmeldenderVerein& d) { pruefe(d, Kind<QPushButton>(d, "SchalterHilfe")); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageVerein"), Qt::LeftButton);
    Dialogwaechter<TMeldeDialog> staffel([&](TMeldeDialog& d) { pruefe(d, Kind<QPushButton>(d, "SchalterHilfe")); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageStaffel"), Qt::LeftButton);
    Dialogwaechter<TAboutBoxTrans> about([&](TAboutBoxTrans& d) { pruefe(d, Kind<QPushButton>(d, "SchalterHilfe")); });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageInfo"), Qt::LeftButton);

    // A dialog that never opened has no entry, and value() then gives an empty list, so these
    // comparisons also show that all five were seen.
    QCOMPARE(themen.value("TTransferDialog"), (QStringList{"Transfer_Dialog", "Transfer_Dialog"}));
    QCOMPARE(themen.value("KampfrichterDlg"), (QStringList{"Kampfrichter", "Kampfrichter"}));
    QCOMPARE(themen.value("TmeldenderVerein"), (QStringList{"meldender_Verein", "meldender_Verein"}));
    QCOMPARE(themen.value("MeldeDialog"), (QStringList{"Staffelmeldungen", "Staffelmeldungen"}));
    QCOMPARE(themen.value("AboutBoxTrans"), (QStringList{"Uebersicht", "Uebersicht"}));
  }

  // Every dialog opens centred over the window it was opened from.
  void DialogeOeffnenMittigUeberIhremFenster() {
    QTemporaryDir ordner;
    Programmfenster p(Demo(ordner, "demo-mit-meldungen.json"));
    // Maximised before the first dialog opens, so that the window they are measured against has
    // its final size.
    p.Haupt.ZeigeMaximiert();
    QVERIFY(p.Haupt.FormActivate());
    p.Haupt.DeutschClick();
    QMap<QString, QPoint> versatz;  // dialog centre less the centre of its parent window
    const auto miss = [&versatz](QWidget& d) {
      // The parent may be a widget inside a window, so window() goes up to the outermost one. The
      // frame geometry counts title bar and borders on both sides.
      versatz[d.objectName()] = d.frameGeometry().center() - d.parentWidget()->window()->frameGeometry().center();
    };
    const auto schliesse = [miss](QDialog& d) {
      miss(d);
      d.reject();
    };
    Dialogwaechter<TTransferDialog> transfer(schliesse);
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageTransfer"), Qt::LeftButton);
    Dialogwaechter<TKampfrichterDlg> kari(schliesse);
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageKari"), Qt::LeftButton);
    Dialogwaechter<TmeldenderVerein> verein(schliesse);
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageVerein"), Qt::LeftButton);
    Dialogwaechter<TMeldeDialog> melden(schliesse);
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageMeldungen"), Qt::LeftButton);
    Dialogwaechter<TAboutBoxTrans> about([&](TAboutBoxTrans& d) {
      miss(d);
      // The settings dialog opens from the about box, so its guard belongs in this handler, and
      // the about box is rejected only after the settings dialog has closed.
      Dialogwaechter<TEinstellungsdialog> optionen(schliesse);
      Kind<QPushButton>(d, "SchalterEinstellungen")->click();
      d.reject();
    });
    QTest::mouseClick(Kind<QLabel>(p.Haupt, "ImageInfo"), Qt::LeftButton);

    // QMap gives its keys sorted, so the list is in that order and not in the order of the clicks.
    // It also shows that all six dialogs were measured.
    QCOMPARE(versatz.keys(), (QStringList{"AboutBoxTrans", "Einstellungsdialog", "KampfrichterDlg", "MeldeDialog",
                                          "TTransferDialog", "TmeldenderVerein"}));
    // Allows two pixels in x and y together, as halving odd sizes rounds: off by 1, 1 passes, off
    // by 2, 1 makes 3 and fails.
    for (auto i = versatz.cbegin(); i != versatz.cend(); ++i)
      QVERIFY2(i.value().manhattanLength() <= 2,
               qPrintable(QStringLiteral("%1 off by %2, %3").arg(i.key()).arg(i.value().x()).arg(i.value().y())));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestVerdrahtung)
#include "test_verdrahtung.moc"
