/*
 * Tests the message dialog's layout, captions, keys and results on one shared dialog, then the
 * functions that show messages, with HinweisNaht answering in place of a window. Zeige blocks
 * until the dialog is answered, so a test first queues its key presses or clicks with WennSichtbar
 * and then calls Zeige. Where only the look matters, Vorbereiten fills the dialog without showing
 * it. The language is global and is set back to German before each test.
 */
#include <functional>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QScreen>
#include <QtTest>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"

#include "fenster/common/Hilfe.h"
#include "fenster/common/HilfeNaht.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/HinweisNaht.h"
#include "fenster/common/Skalierung.h"
#include "fenster/common/THinweisTrans.h"
#include "kern/common/Zeiten.h"

class TestHinweis : public QObject {
  Q_OBJECT

  THinweisTrans* m_Dialog = nullptr;

  // Runs `schritt` once the dialog is on screen (its preparation lets timers run before).
  void WennSichtbar(std::function<void()> schritt) {
    // Polls every 5 ms until the dialog is visible. The timer is stopped before the step runs,
    // because a step may run an event loop of its own in which the timer would fire again;
    // deleteLater() is used because the timer is still emitting its signal here.
    auto* uhr = new QTimer(m_Dialog);
    connect(uhr, &QTimer::timeout, m_Dialog, [this, uhr, schritt] {
      if (!m_Dialog->isVisible()) return;
      uhr->deleteLater();
      uhr->stop();
      schritt();
    });
    uhr->start(5);
  }

  // The buttons of a row (0 = none) as a message's list.
  static QList<Knopf> Knoepfe(const QList<int>& arten) {
    // Dropping the zeros shortens the list, so a row with 0 as its third button gives a two-button
    // message.
    QList<Knopf> k;
    for (int a : arten)
      if (a) k << Knopf(a);
    return k;
  }

  int LeereZeilenOben() const {
    // Counts the line feeds before the first other character: "\n\nEins\n" gives 2.
    const QString t = Kind<QTextEdit>(*m_Dialog, "Textfeld")->toPlainText();
    int n = 0;
    while (n < t.size() && t.at(n) == QLatin1Char('\n')) ++n;
    return n;
  }

 private slots:
  void initTestCase() {
    // Sets the factor 800/640 = 1.25 in the globals. It has to be there before Scalieren()
    // enlarges the dialog.
    BerechneSkalierung(800, 600, Programm::SkalierZaehler, Programm::SkalierNenner);
    m_Dialog = new THinweisTrans;
    m_Dialog->Scalieren();
  }
  void cleanupTestCase() { delete m_Dialog; }
  void init() { Programm::Sprache = 'D'; }

  void TextfeldhoeheNachBildschirm() {
    // The text field's height follows the real screen and not the 800x600 used for the factor: a
    // screen 1080 high gives 7 * 1080 / 60 + 45 = 171.
    const int h = QGuiApplication::primaryScreen()->geometry().height();
    QCOMPARE(Kind<QTextEdit>(*m_Dialog, "Textfeld")->height(), int(7.0 * h / 60 + 45));
    QCOMPARE(m_Dialog->size(), QSize(505, 250));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter3")->geometry(), QRect(240, 12, 91, 41));
    QCOMPARE(m_Dialog->font().pointSize(), 10);
    QCOMPARE(Kind<QTextEdit>(*m_Dialog, "Textfeld")->font().pointSize(), 10);  // the message in the scaled font too
  }

  void ZweiteMeldungWaehrendDerErsten() {
    int innen = 0;
    WennSichtbar([&] {
      // Answers the inner message, which appears in a second THinweisTrans while m_Dialog is still
      // waiting; the search therefore skips m_Dialog. The timer has to run before ZeigeHinweis is
      // called, since that call returns only once the message is answered.
      QTimer antwort;
      connect(&antwort, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<THinweisTrans*>(w); d && d != m_Dialog && d->isVisible())
            Kind<QPushButton>(*d, "Schalter2")->click();
      });
      antwort.start(5);
      innen = ZeigeHinweis({QStringLiteral("innen"), {KnopfOK}, KnopfOK, Hinweisart::Fehler});
      antwort.stop();
      // Schalter3 holds No in the outer message. The inner one ended with OK, so the two results
      // show that neither answer reaches the other message.
      Kind<QPushButton>(*m_Dialog, "Schalter3")->click();
    });
    QCOMPARE(m_Dialog->Zeige({QStringLiteral("außen"), {KnopfJa, KnopfNein}, KnopfJa, Hinweisart::Frage}),
             int(ErgebnisNein));
    QCOMPARE(innen, int(ErgebnisOK));
  }

  void LeerzeilenZentrieren_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leer");
    QTest::addColumn<bool>("rollbalken");
    // The expected blank lines are (7 - lines) / 2, cut down: 1 line gives 3, 2 lines give 2.5 and
    // so 2, 4 lines give 1. From 7 lines on there are none, and the scroll bar comes with the
    // eighth.
    QTest::newRow("1 Zeile") << "Eins" << 3 << false;
    QTest::newRow("2 Zeilen") << "Eins\nZwei" << 2 << false;
    QTest::newRow("3 Zeilen") << "1\n2\n3" << 2 << false;
    QTest::newRow("4 Zeilen") << "1\n2\n3\n4" << 1 << false;
    QTest::newRow("6 Zeilen") << "1\n2\n3\n4\n5\n6" << 0 << false;
    QTest::newRow("7 Zeilen") << "1\n2\n3\n4\n5\n6\n7" << 0 << false;
    QTest::newRow("8 Zeilen") << "1\n2\n3\n4\n5\n6\n7\n8" << 0 << true;
    // The line feed at the end opens a second, empty line, so this counts as 2 lines and not as 1.
    QTest::newRow("endet mit Zeilenvorschub") << "Eins\n" << 2 << false;
    // Ten words of 40 letters, each with a blank, and no line feed at all: the lines have to be
    // counted after wrapping.
    QTest::newRow("lange Zeile bricht um") << QString(40, QLatin1Char('x')).append(' ').repeated(10) << 0 << true;
  }
  void LeerzeilenZentrieren() {
    QFETCH(QString, text);
    QFETCH(int, leer);
    QFETCH(bool, rollbalken);
    m_Dialog->Vorbereiten({text, {KnopfOK}, KnopfOK, Hinweisart::Information});
    QCOMPARE(LeereZeilenOben(), leer);
    // The dialog isn't shown here, so the policy is compared and not whether the bar is visible.
    QCOMPARE(Kind<QTextEdit>(*m_Dialog, "Textfeld")->verticalScrollBarPolicy(),
             rollbalken ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

  void TextEndetMitLeererZeile() {
    m_Dialog->Vorbereiten({QStringLiteral("Eins\n"), {KnopfOK}, KnopfOK, Hinweisart::Information});
    QCOMPARE(Kind<QTextEdit>(*m_Dialog, "Textfeld")->toPlainText(), QStringLiteral("\n\nEins\n"));
  }

  void KnoepfeNachAnzahl_data() {
    QTest::addColumn<QList<int>>("knoepfe");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<QList<int>>("arten");  // on Schalter1..3, 0 = hidden
    QTest::addColumn<int>("vorgabePosition");
    // A single button takes the middle place, two take the outer places and three fill the row
    // from the left. Positions count from 1.
    QTest::newRow("ein OK") << QList<int>{KnopfOK} << int(KnopfOK) << QList<int>{0, KnopfOK, 0} << 2;
    // The requested default is not among the buttons, so the only button becomes the default.
    QTest::newRow("ein OK, fremde Vorgabe") << QList<int>{KnopfOK} << int(KnopfNein) << QList<int>{0, KnopfOK, 0} << 2;
    QTest::newRow("ja nein") << QList<int>{KnopfJa, KnopfNein} << int(KnopfJa) << QList<int>{KnopfJa, 0, KnopfNein}
                             << 1;
    QTest::newRow("ja nein, rechts") << QList<int>{KnopfJa, KnopfNein} << int(KnopfNein)
                                     << QList<int>{KnopfJa, 0, KnopfNein} << 3;
    QTest::newRow("drei, Mitte") << QList<int>{KnopfJa, KnopfNein, KnopfAbbruch} << int(KnopfNein)
                                 << QList<int>{KnopfJa, KnopfNein, KnopfAbbruch} << 2;
    QTest::newRow("drei, rechts") << QList<int>{KnopfJa, KnopfNein, KnopfAbbruch} << int(KnopfAbbruch)
                                  << QList<int>{KnopfJa, KnopfNein, KnopfAbbruch} << 3;
  }
  void KnoepfeNachAnzahl() {
    QFETCH(QList<int>, knoepfe);
    QFETCH(int, vorgabe);
    QFETCH(QList<int>, arten);
    QFETCH(int, vorgabePosition);
    const Hinweis frage{QStringLiteral("Frage?"), Knoepfe(knoepfe), Knopf(vorgabe), Hinweisart::Frage};
    m_Dialog->Vorbereiten(frage);
    QPushButton* schalter[] = {Kind<QPushButton>(*m_Dialog, "Schalter1"), Kind<QPushButton>(*m_Dialog, "Schalter2"),
                               Kind<QPushButton>(*m_Dialog, "Schalter3")};
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(m_Dialog->Knopfart(p + 1), arten[p]);
      // isHidden() tells whether the button itself was hidden; isVisible() would be false for all
      // three while the dialog is not on screen.
      QCOMPARE(schalter[p]->isHidden(), arten[p] == 0);
      QCOMPARE(schalter[p]->isDefault(), p + 1 == vorgabePosition);
    }
    // shown: the default button has the focus; it answers with its result (Return: the blank answers nothing)
    QWidget* fokus = nullptr;
    WennSichtbar([&] {
      fokus = m_Dialog->focusWidget();
      if (fokus) QTest::keyClick(fokus, Qt::Key_Return);
      // If Return had no effect, this ends the dialog with -1, so the test fails in the comparison
      // below and doesn't hang in Zeige.
      if (m_Dialog->isVisible()) m_Dialog->done(-1);
    });
    const int ergebnis = m_Dialog->Zeige(frage);
    QCOMPARE(fokus, static_cast<QWidget*>(schalter[vorgabePosition - 1]));
    QCOMPARE(ergebnis, ErgebnisVon(arten[vorgabePosition - 1]));
  }

  // Return presses the button that has the focus: the default only starts with it.
  void ReturnDruecktDenKnopfMitFokus_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("vorgabe");  // Yes, No, Cancel
    QTest::addColumn<QList<int>>("tasten");
    QTest::addColumn<int>("ergebnis");
    const int tab = Qt::Key_Tab, zurueck = Qt::Key_Backtab, enter = Qt::Key_Enter;
    QTest::newRow("ja nein: Return") << 2 << 1 << QList<int>{} << int(ErgebnisJa);
    // Schalter2 is hidden with two buttons, so Tab goes from Schalter1 straight to Schalter3.
    QTest::newRow("ja nein: Tab Return") << 2 << 1 << QList<int>{tab} << int(ErgebnisNein);
    QTest::newRow("ja nein: Tab Tab Return") << 2 << 1 << QList<int>{tab, tab} << int(ErgebnisJa);
    // The focus starts on No, the last button, and Tab wraps round to Yes.
    QTest::newRow("ja nein, nein vorgegeben: Tab Return") << 2 << 2 << QList<int>{tab} << int(ErgebnisJa);
    QTest::newRow("ja nein abbruch: Tab Return") << 3 << 1 << QList<int>{tab} << int(ErgebnisNein);
    QTest::newRow("ja nein abbruch: Tab Tab Return") << 3 << 1 << QList<int>{tab, tab} << int(ErgebnisAbbruch);
    // Backtab from the first button wraps round to the last.
    QTest::newRow("ja nein abbruch: Backtab Return") << 3 << 1 << QList<int>{zurueck} << int(ErgebnisAbbruch);
    QTest::newRow("ja nein abbruch: Tab Enter") << 3 << 1 << QList<int>{tab, enter} << int(ErgebnisNein);
  }
  void ReturnDruecktDenKnopfMitFokus() {
    QFETCH(int, anzahl);
    QFETCH(int, vorgabe);
    QFETCH(QList<int>, tasten);
    QFETCH(int, ergebnis);
    // Rows leave out the final Return; it is added unless the row already ends with Enter, as in
    // {tab, enter}.
    if (tasten.isEmpty() || tasten.last() != Qt::Key_Enter) tasten << Qt::Key_Return;
    WennSichtbar([&] {
      // The keys go to the window and not to a chosen button, so the dialog must be active for its
      // focus to decide which button gets them.
      m_Dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(m_Dialog));
      // through the window, as the window system hands keys over
      for (int taste : tasten) QTest::keyClick(m_Dialog->windowHandle(), Qt::Key(taste));
      if (m_Dialog->isVisible()) m_Dialog->done(-1);
    });
    // anzahl cuts the list from the left: 2 leaves Yes and No. vorgabe counts from 1, hence the -
    // 1 below.
    const QList<Knopf> knoepfe = QList<Knopf>{KnopfJa, KnopfNein, KnopfAbbruch}.first(anzahl);
    QCOMPARE(m_Dialog->Zeige({QStringLiteral("Löschen?"), knoepfe, knoepfe[vorgabe - 1], Hinweisart::Frage}), ergebnis);
  }

  // A name typed on while a question comes up answers nothing: neither its letters nor
  // its blank; Return, Escape and the arrows do.
  void TippenBeantwortetNichts_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QList<int>>("tasten");  // then, through the window
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("a name with a blank, Return") << "Ben Berger" << QList<int>{Qt::Key_Return} << int(ErgebnisJa);
    // The blank must leave the focused Yes unpressed; Right then moves the focus to No, which
    // Return presses.
    QTest::newRow("a blank, Right, Return") << " " << QList<int>{Qt::Key_Right, Qt::Key_Return} << int(ErgebnisNein);
    QTest::newRow("letters, Escape") << "ja" << QList<int>{Qt::Key_Escape} << int(ErgebnisAbbruch);
  }
  void TippenBeantwortetNichts() {
    QFETCH(QString, getippt);
    QFETCH(QList<int>, tasten);
    bool offen = false;
    WennSichtbar([&] {
      m_Dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(m_Dialog));
      for (QChar c : getippt) QTest::keyClick(m_Dialog->windowHandle(), c.toLatin1());
      // Noted between the typing and the answering keys. Had the blank in "Ben Berger" pressed
      // Yes, the result would still be the expected one, and only this flag would show it.
      offen = m_Dialog->isVisible();
      for (int taste : tasten) QTest::keyClick(m_Dialog->windowHandle(), Qt::Key(taste));
      if (m_Dialog->isVisible()) m_Dialog->done(-1);
    });
    // QTEST compares with the row's "ergebnis" column itself, so that column isn't fetched above.
    QTEST(
        m_Dialog->Zeige(
            {QStringLiteral("Datensatz speichern ?"), {KnopfJa, KnopfNein, KnopfAbbruch}, KnopfJa, Hinweisart::Frage}),
        "ergebnis");
    QVERIFY(offen);
  }

  void FranzoesischeBeschriftungNachPosition() {
    // French captions depend on the place as well as on the button: KnopfAbbrechen is "arrêter" on
    // Schalter1 but "arréter" on Schalter2. The list repeats a button so that one message shows
    // both spellings.
    Programm::Sprache = 'F';
    m_Dialog->Vorbereiten(
        {QStringLiteral("?"), {KnopfAbbrechen, KnopfAbbrechen, KnopfNein}, KnopfNein, Hinweisart::Warnung});
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter1")->text(), QStringLiteral("arrêter"));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter2")->text(), QStringLiteral("arréter"));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter3")->text(), QStringLiteral("non"));
    m_Dialog->Vorbereiten(
        {QStringLiteral("?"), {KnopfIgnorieren, KnopfNein, KnopfIgnorieren}, KnopfNein, Hinweisart::Warnung});
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter1")->text(), QStringLiteral("ignorer??"));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter2")->text(), QStringLiteral("non"));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter3")->text(), QStringLiteral("négliger"));
    // With two buttons the second one sits on Schalter3, so its caption is read there.
    m_Dialog->Vorbereiten({QStringLiteral("?"), {KnopfNein, KnopfAbbruch}, KnopfNein, Hinweisart::Warnung});
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter1")->text(), QStringLiteral("non"));
    QCOMPARE(Kind<QPushButton>(*m_Dialog, "Schalter3")->text(), QStringLiteral("annuler"));
  }

  void Arten_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<int>("art");  // Hinweisart
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QColor>("farbe");
    const QColor frage(51, 204, 102);
    QTest::newRow("D Frage") << 'D' << int(Hinweisart::Frage) << "Frage"
                             << "Fragezeichen" << frage;
    QTest::newRow("F Fehler") << 'F' << int(Hinweisart::Fehler) << "Faute"
                              << "Hand" << QColor(Qt::red);
    QTest::newRow("E Warnung") << 'E' << int(Hinweisart::Warnung) << "Warning"
                               << "Ausrufezeichen" << QColor(Qt::yellow);
    QTest::newRow("F Warnung") << 'F' << int(Hinweisart::Warnung) << "Avertissement"
                               << "Ausrufezeichen" << QColor(Qt::yellow);
    // Title, picture and colour of an information are the same in the three languages, so one loop
    // makes the rows.
    for (char s : {'D', 'E', 'F'})
      QTest::newRow(qPrintable(QStringLiteral("%1 Information").arg(s)))
          << s << int(Hinweisart::Information) << "Information"
          << "Auskunft" << QColor(Qt::blue);
  }
  void Arten() {
    QFETCH(char, sprache);
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(QString, bild);
    QFETCH(QColor, farbe);
    Programm::Sprache = sprache;
    m_Dialog->Vorbereiten({QStringLiteral("x"), {KnopfOK}, KnopfOK, Hinweisart(art)});
    QCOMPARE(m_Dialog->windowTitle(), titel);
    // Goes through the four pictures, so the right one must be there and the other three hidden,
    // whichever kind the shared dialog showed before.
    for (QLabel* l : {Kind<QLabel>(*m_Dialog, "Hand"), Kind<QLabel>(*m_Dialog, "Auskunft"),
                      Kind<QLabel>(*m_Dialog, "Fragezeichen"), Kind<QLabel>(*m_Dialog, "Ausrufezeichen")})
      QCOMPARE(l->isHidden(), l->objectName() != bild);
    QCOMPARE(Kind<QFrame>(*m_Dialog, "Gruppe3")->palette().color(QPalette::Window), farbe);
  }

  void EscapeNurFuerNeinUndAbbruch_data() {
    QTest::addColumn<int>("knopf1");
    QTest::addColumn<int>("knopf2");
    QTest::addColumn<int>("knopf3");
    QTest::addColumn<int>("ergebnis");  // 0: Escape does nothing, OK closes
    QTest::newRow("ja nein") << int(KnopfJa) << int(KnopfNein) << 0 << int(ErgebnisNein);
    // With both No and Cancel present, Escape answers Cancel; No is its answer only in the row
    // above, which has no Cancel.
    QTest::newRow("ja nein abbruch") << int(KnopfJa) << int(KnopfNein) << int(KnopfAbbruch) << int(ErgebnisAbbruch);
    QTest::newRow("OK hilfe") << int(KnopfOK) << int(KnopfHilfe) << 0 << 0;
  }
  void EscapeNurFuerNeinUndAbbruch() {
    QFETCH(int, knopf1);
    QFETCH(int, knopf2);
    QFETCH(int, knopf3);
    QFETCH(int, ergebnis);
    // Stays true when Escape has already ended the dialog, so the check at the end matters only in
    // the row where Escape does nothing.
    bool hilfeBliebOffen = true;
    WennSichtbar([&] {
      QTest::keyClick(m_Dialog, Qt::Key_Escape);
      m_Dialog->close();  // no close box either
      if (m_Dialog->isVisible()) {
        // Two buttons take the outer places, so in the OK and Help row Help is on Schalter3 and OK
        // on Schalter1.
        Kind<QPushButton>(*m_Dialog, "Schalter3")->click();  // Help does not close
        hilfeBliebOffen = m_Dialog->isVisible();
        Kind<QPushButton>(*m_Dialog, "Schalter1")->click();
      }
    });
    const int erhalten =
        m_Dialog->Zeige({QStringLiteral("?"), Knoepfe({knopf1, knopf2, knopf3}), Knopf(knopf1), Hinweisart::Frage});
    QCOMPARE(erhalten, ergebnis ? ergebnis : int(ErgebnisOK));
    QVERIFY(hilfeBliebOffen);
  }

  void TestnahtZeichnetAufUndAntwortet() {
    HinweisNaht hinweise(HinweisFehlschlag);
    // The answers are used up in this order: the first question gets No and the second Yes.
    hinweise.Antworten({ErgebnisNein, ErgebnisJa});
    QVERIFY(!FrageJa(QStringLiteral("Speichern?")));
    QCOMPARE(Frage(QStringLiteral("Noch einmal?"), {KnopfJa, KnopfNein, KnopfAbbruch}, KnopfJa), int(ErgebnisJa));
    QCOMPARE(hinweise.Verlauf().size(), 2);
    QCOMPARE(hinweise.Verlauf().at(0).text, QStringLiteral("Speichern?"));
    QVERIFY(!m_Dialog->isVisible());
  }

  void StrengeNahtMeldetUnbeantworteteUndFremdeAntworten() {
    QStringList gruende;
    {
      // Given a function, the seam hands each complaint to it; here they are collected and the
      // test goes on.
      HinweisNaht naht([&](const QString& grund) { gruende << grund; });
      naht.Antworten({ErgebnisJa});
      // an answer the message has no button for is passed on, and reported
      QCOMPARE(ZeigeHinweis({QStringLiteral("Gespeichert."), {KnopfOK}, KnopfOK, Hinweisart::Information}),
               int(ErgebnisJa));
      // no answer left: the default button, and reported
      QVERIFY(!FrageJa(QStringLiteral("Löschen?"), KnopfNein));
      // a default that is none of its buttons: reported
      naht.Antworten({ErgebnisJa});
      // The queued answer Yes fits the buttons, so the default OK is the one thing reported here.
      ZeigeHinweis({QStringLiteral("Vorgabe?"), {KnopfJa, KnopfNein}, KnopfOK, Hinweisart::Frage});
      {
        HinweisNaht innen;  // lenient, answers while it lives
        ZeigeWarnung(QStringLiteral("Innen"));
        QCOMPARE(innen.Verlauf().size(), 1);
      }
      // The outer seam is active again once the inner one is gone. Its log holds 3 messages,
      // without "Innen", which went to the inner seam.
      QCOMPARE(HinweisNaht::Aktive(), &naht);
      QCOMPARE(naht.Verlauf().size(), 3);
    }
    QCOMPARE(HinweisNaht::Aktive(), static_cast<HinweisNaht*>(nullptr));
    // The reports come in the order of the messages and name buttons and answers by number: the
    // answer Yes appears as 6, the default OK as 1.
    QCOMPARE(gruende, (QStringList{QStringLiteral("answer 6 is no button of message 'Gespeichert.' (I)"),
                                   QStringLiteral("unanswered message 'Löschen?' (C)"),
                                   QStringLiteral("default 1 is no button of message 'Vorgabe?' (C)")}));
  }

  void SyntaxfehlerZeigtMeldungUndHilfe() {
    HinweisNaht hinweise(HinweisFehlschlag);
    hinweise.Antworten({ErgebnisOK});
    HilfeNaht hilfe;
    // Read without hours this is 12:60,00, and 60 is no valid number of seconds, so the conversion
    // fails and shows the message.
    QString ziffern = QStringLiteral("126000");
    QVERIFY(!ZiffernZuZeit(ziffern, false));
    QCOMPARE(hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = hinweise.Verlauf().first();
    QVERIFY(m.text.startsWith(QStringLiteral("Syntax-Error !")));
    QCOMPARE(m.knoepfe, (QList<Knopf>{KnopfOK, KnopfHilfe}));
    QCOMPARE(m.art, Hinweisart::Fehler);
    // The topic is expected although the message was answered with OK and not with Help.
    QCOMPARE(hilfe.LetztesThema(), QStringLiteral("Zeiteingabe"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestHinweis)
#include "test_hinweis.moc"
