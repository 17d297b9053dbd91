/*
 * Operates the entry dialog through its own widgets, by focus, keystrokes, clicks and list
 * choices, and compares what the widgets, the message log and the entry files then hold. A test
 * builds a competition folder from in-memory events and records, opens the dialog on it, chooses a
 * line of the chooser and checks the outcome. Answers to messages go into m_Hinweise before the
 * step that raises them, and the log is read afterwards. Language, scale and message log are
 * shared between tests, so init() resets them. Helpers at the top wrap the repeated gestures, and
 * Speicherprobe replaces the save step where only its result matters.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"
#include "Wettkampfordner.h"
#include "fenster/common/Skalierung.h"
#include "fenster/common/THinweisTrans.h"
#include "kern/entries/Meldeangaben.h"
#include "fenster/entries/TMeldeDialog.h"

namespace {

// Used from two sides: expected once for an event index outside the event file, and required to be
// absent from the warning about entries that merely no longer fit.
const QString kGeloescht = QStringLiteral("Eine fehlerhafte Meldung wird gelöscht.");

// As the main screen opens it, but shown without a modal loop.
std::unique_ptr<TMeldeDialog> Oeffne(const Wettkampfordner& wettkampf, bool einzelmodus = true) {
  // The mode is set before scaling and showing, because the tests read title, chooser and focus as
  // soon as this returns.
  auto d = std::make_unique<TMeldeDialog>(wettkampf);
  d->Einzelmodus = einzelmodus;
  d->Scalieren();
  d->show();
  QApplication::setActiveWindow(d.get());
  // A window that does not become active gives a warning here and no failure. The tests that
  // compare QApplication::focusWidget() depend on the activation, since without an active window
  // there may be no focus widget.
  if (!QTest::qWaitForWindowActive(d.get())) qWarning("the dialog did not become active");
  return d;
}

// The user picks line `index` of the chooser.
void Waehle(TMeldeDialog& d, int index) { WaehleIndex(Kind<Namenswahl>(d, "ComboAktiver"), index); }

// Index 0 is male and 1 female. Index 2 depends on the setup: mixed in relay mode, divers in
// individual mode when the folder has an event for that sex.
void WaehleGeschlecht(TMeldeDialog& d, int index) { WaehleIndex(Kind<QComboBox>(d, "Geschlecht"), index); }

// What the 20 slot lists show.
QStringList Slots(const TMeldeDialog& d, int anzahl = 20) {
  // Slot names count from 1 with two digits, so k = 0 reads "ComboWk01". The texts are padded to
  // four characters: event 2 reads "   2", an empty slot "   0". Hidden slots are read as well,
  // which lets a test look at entries beyond the limit.
  QStringList s;
  for (int k = 0; k < anzahl; ++k) s.append(Kind<QComboBox>(d, "ComboWk", k + 1, 2)->currentText());
  return s;
}

// Keeps the order in which the messages appeared and drops their kind and buttons; a test that
// cares about those reads Verlauf() itself.
QStringList Texte(const HinweisNaht& hinweise) {
  QStringList t;
  for (const auto& m : hinweise.Verlauf()) t.append(m.text);
  return t;
}

// The upper bound is taken from the clock at the call, as the last valid year of birth moves with
// the calendar.
QString Jahrestext() {
  return QStringLiteral("Der Jahrgang muss zwischen 1900 und %1 liegen.").arg(QDate::currentDate().year());
}

// Types over the year field and leaves it with Tab, as a user does.
void TippeJahrgang(TMeldeDialog& d, const QString& jahr) {
  // Leaving the field with Tab is what triggers the year check, so a caller that expects a refusal
  // must have queued its answer before this call.
  Kind<QLineEdit>(d, "Jahrgang")->setFocus();
  Kind<QLineEdit>(d, "Jahrgang")->selectAll();
  // The explicit Delete matters for an empty `jahr`: typing nothing over a selection would leave
  // the old year in place, and the empty case would test the stored year instead.
  QTest::keyClick(Kind<QLineEdit>(d, "Jahrgang"), Qt::Key_Delete);
  // Puts the cursor at position 0 without selecting, so that the digits fill the field from its
  // first place.
  Kind<QLineEdit>(d, "Jahrgang")->home(false);
  QTest::keyClicks(Kind<QLineEdit>(d, "Jahrgang"), jahr);
  QTest::keyClick(Kind<QLineEdit>(d, "Jahrgang"), Qt::Key_Tab);
}

// Asks for the widget's own hidden flag, not isVisible(), which is also false when a parent is
// hidden. A slot widget inside the hidden ScrollBox1 therefore still counts as visible here unless
// it was hidden itself; meldezahl() relies on that, because it loads no swimmer.
bool Sichtbar(const QWidget* w) { return !w->isHidden(); }

// The dialog with a save step that answers as told and may change the file first.
class Speicherprobe : public TMeldeDialog {
 public:
  using TMeldeDialog::TMeldeDialog;
  // Result handed to the dialog at the next save step. Tests change it between two choices to
  // steer whether the switch or the closing goes on.
  Speicherergebnis antwort = Speicherergebnis::NichtsZuSpeichern;
  // Runs inside the save step, before the answer is returned, so a change it makes to the file is
  // already there when the dialog continues. It may be empty.
  std::function<void()> vorher;
  int aufrufe = 0;
  // Counts the call first, so `aufrufe` also shows a save step that ends in Cancel. The test for
  // an empty `vorher` is needed because calling an empty std::function throws.
  Speicherergebnis SpeichereAktiven() override {
    ++aufrufe;
    if (vorher) vorher();
    return antwort;
  }
};

// Events: 1 men, 2 women, 3 mixed (1990-1995), 4 women, 5 a men's relay.
QList<TWettkampf> Grundprogramm() {
  // The position in this list, counted from 1, equals the event number, so a WkIndex in the tests
  // reads as the number. A woman born in 1992 fits 2, 3 and 4; born in 1985 she loses 3, and as a
  // man of 1992 the swimmer fits 1 and 3. The lower-case sex code marks the relay, which is not
  // offered to single swimmers.
  return {Wettkampf("1", 'M'), Wettkampf("2", 'W'), Wettkampf("3", 'X', "1990", "1995"), Wettkampf("4", 'W'),
          Wettkampf("5", 'm', "u.ä.", "u.j.", {"Offene Klasse"})};
}

}  // namespace

// Tests share no folder: each declares its Meldeordner before the dialog, so that the dialog,
// destroyed in reverse order, is gone before the folder it was opened on. Functions ending in
// _data supply the rows for the test of the same name.
class TestMeldeDialog : public Oberflaechentest {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and again before each data row, so a row starts
  // with an empty message log.
  void init() {
    m_Hinweise.Leeren();
    // divers() and sprachen() leave their last language set. Without this reset a test running
    // after them would meet English or French texts where it expects German ones.
    Programm::Sprache = 'D';
    // Equal numerator and denominator give the scale 1.
    Programm::SkalierZaehler = Programm::SkalierNenner = 640;
  }

  void nurVorlage_data() {
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("hilfe");
    QTest::newRow("individual") << true << "Eingabe von Einzel-Meldungen"
                                << "Einzelmeldungen";
    QTest::newRow("relay") << false << "Eingabe von Staffel-Meldungen"
                           << "Staffelmeldungen";
  }
  // The chooser of a file holding only the template; the help topic of the mode.
  void nurVorlage() {
    QFETCH(bool, einzel);
    QFETCH(QString, titel);
    QFETCH(QString, hilfe);
    Meldeordner o(Grundprogramm());
    auto d = Oeffne(o.wettkampf, einzel);
    QCOMPARE(d->windowTitle(), titel);
    QCOMPARE(Eintraege(Kind<Namenswahl>(*d, "ComboAktiver")), QStringList{" ### neuer Name ###"});
    QCOMPARE(Kind<Namenswahl>(*d, "ComboAktiver")->currentIndex(), -1);
    // AktiverSatz distinguishes three states: -1 means no record is loaded, 0 the template for a
    // new swimmer or team, and 1 upwards a stored record. Here the chooser has a line, yet it is
    // not preselected.
    QCOMPARE(d->AktiverSatz, -1);
    // The element type is spelled out because the calls return different pointer types, from which
    // no common list type could be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Kind<QLineEdit>(*d, "Familienname"), Kind<QSpinBox>(*d, "StaffelNummer"),
                                         Kind<QComboBox>(*d, "Geschlecht"), Kind<QFrame>(*d, "Bevel1"),
                                         Kind<QScrollArea>(*d, "ScrollBox1"), Kind<QPushButton>(*d, "SchalterOK"),
                                         Kind<QPushButton>(*d, "SchalterLoeschen"), Kind<QFrame>(*d, "Hinweis")})
      QVERIFY2(!Sichtbar(w), qPrintable(w->objectName()));
    QVERIFY(Sichtbar(Kind<QPushButton>(*d, "SchalterEnde")));
    QCOMPARE(QApplication::focusWidget(), Kind<Namenswahl>(*d, "ComboAktiver"));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    Kind<QPushButton>(*d, "SchalterHilfe")->click();
    QCOMPARE(m_Hilfe.LetztesThema(), hilfe);
  }

  // The new-name line loads the template: "???" names, no valid year, the first
  // sex, no slots. A template marked -1 by deleting an unsaved swimmer reads as 0.
  void vorlageLaden() {
    Meldeordner o(Grundprogramm());
    TEinzelmeldung vorlage = LeseSatz<TEinzelmeldung>(o.Pfad("EMeldung.Dat"), 0);
    // The mark is written into record 0 before the dialog opens. Taken over unchanged it would
    // make AktiverSatz -1, which stands for nothing loaded; the test expects 0.
    vorlage.Satznummer = -1;
    SchreibeSatz(o.Pfad("EMeldung.Dat"), 0, vorlage);
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 0);
    QCOMPARE(d->AktiverSatz, 0);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("???"));
    QCOMPARE(Kind<QLineEdit>(*d, "Vorname")->text(), QStringLiteral("???"));
    QCOMPARE(Kind<QLineEdit>(*d, "Namenzusatz")->text(), QString());
    QCOMPARE(Kind<QLineEdit>(*d, "Jahrgang")->text(), QString());
    QCOMPARE(Kind<QComboBox>(*d, "Geschlecht")->currentText(), QStringLiteral(" männlich"));
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "Geschlecht")), QStringList({" männlich", " weiblich"}));
    QVERIFY(Sichtbar(Kind<QLineEdit>(*d, "Familienname")) && Sichtbar(Kind<QLineEdit>(*d, "WkPass")) &&
            !Sichtbar(Kind<QSpinBox>(*d, "StaffelNummer")) && !Sichtbar(Kind<QComboBox>(*d, "Altersklasse")));
    QVERIFY(!Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")) && !Sichtbar(Kind<QPushButton>(*d, "SchalterOK")) &&
            !Sichtbar(Kind<QLabel>(*d, "LabelWk")));
    QCOMPARE(QApplication::focusWidget(), Kind<QLineEdit>(*d, "Familienname"));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  // The record keeps suffix and first name in one field, parted by "#". The last "#" decides:
  // "a#b#Hans" gives the first name "Hans" and the rest "a#b", whose inner "#" is dropped, so the
  // suffix reads "ab". Without "#" the whole text is the first name and the chooser line ends
  // after it.
  void namenzusatz_data() {
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("vorname");
    QTest::newRow("von#Hans") << "von#Hans"
                              << " Meier, Hans, von"
                              << "von"
                              << "Hans";
    QTest::newRow("a#b#Hans") << "a#b#Hans"
                              << " Meier, Hans, ab"
                              << "ab"
                              << "Hans";
    QTest::newRow("Hans") << "Hans"
                          << " Meier, Hans"
                          << ""
                          << "Hans";
  }
  void namenzusatz() {
    QFETCH(QString, gespeichert);
    QFETCH(QString, zeile);
    QFETCH(QString, zusatz);
    QFETCH(QString, vorname);
    TEinzelmeldung s = Schwimmer(1, "Meier", "", "2008", 'M', {1});
    s.Vorname = gespeichert;
    Meldeordner o(Grundprogramm(), {s});
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Eintraege(Kind<Namenswahl>(*d, "ComboAktiver")), QStringList({" ### neuer Name ###", zeile}));
    Waehle(*d, 1);
    QCOMPARE(d->AktiverSatz, 1);
    QCOMPARE(Kind<QLineEdit>(*d, "Namenzusatz")->text(), zusatz);
    QCOMPARE(Kind<QLineEdit>(*d, "Vorname")->text(), vorname);
    QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")) && Sichtbar(Kind<QPushButton>(*d, "SchalterOK")) &&
            Sichtbar(Kind<QPushButton>(*d, "SchalterLoeschen")));
    QCOMPARE(Kind<QComboBox>(*d, "ComboWk", 1, 2)->currentText(), QStringLiteral("   1"));
  }

  // Both bounds belong to the valid range, so the rows sit on 1900 and the current year and
  // directly outside them. An empty or three-digit year is refused with the same message as one
  // out of range.
  void jahrgang_data() {
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("gueltig");
    const int jetzt = QDate::currentDate().year();
    QTest::newRow("1899") << "1899" << false;
    QTest::newRow("1900") << "1900" << true;
    QTest::newRow("this year") << QString::number(jetzt) << true;
    QTest::newRow("next year") << QString::number(jetzt + 1) << false;
    QTest::newRow("three digits") << "199" << false;
    QTest::newRow("empty") << "" << false;
  }
  void jahrgang() {
    QFETCH(QString, jahr);
    QFETCH(bool, gueltig);
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "2008", 'W')});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    // An answer is queued for the refused years alone; an accepted year must not raise a message
    // at all.
    if (!gueltig) m_Hinweise.Antworten({ErgebnisOK});
    TippeJahrgang(*d, jahr);
    if (gueltig) {
      QVERIFY(m_Hinweise.Verlauf().isEmpty());
      // An accepted year lets Tab move on to the next field. After a refusal, below, the focus is
      // back in the year field so that it can be corrected.
      QCOMPARE(QApplication::focusWidget(), Kind<QComboBox>(*d, "Geschlecht"));
      QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    } else {
      QCOMPARE(Texte(m_Hinweise), QStringList{Jahrestext()});
      QCOMPARE(m_Hinweise.Verlauf().first().art, Hinweisart::Fehler);
      QCOMPARE(QApplication::focusWidget(), Kind<QLineEdit>(*d, "Jahrgang"));
    }
  }

  // Switching asks the save step first; Cancel keeps the record on screen and its
  // line in the chooser, and a record renamed by the save is found by its number.
  void wechsel() {
    Meldeordner o(Grundprogramm(),
                  {Schwimmer(1, "Abel", "Eva", "1992", 'W'), Schwimmer(2, "Meier", "Anna", "1992", 'W')});
    // Built directly, because Oeffne() creates a plain TMeldeDialog without the replaced save
    // step. No focus is compared here, so the wait for activation is not needed.
    Speicherprobe d(o.wettkampf);
    d.Scalieren();
    d.show();
    Waehle(d, 1);
    QCOMPARE(d.aufrufe, 0);  // nothing was on screen
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), QStringLiteral("Abel"));

    d.antwort = TMeldeDialog::Speicherergebnis::Abgebrochen;
    Waehle(d, 2);
    QCOMPARE(d.aufrufe, 1);
    QCOMPARE(d.AktiverSatz, 1);
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), QStringLiteral("Abel"));
    QCOMPARE(Kind<Namenswahl>(d, "ComboAktiver")->currentText(), QStringLiteral(" Abel, Eva"));

    d.antwort = TMeldeDialog::Speicherergebnis::Gespeichert;
    // Plays the part of a save that renames record 1 from Abel to Zander. The file is rewritten
    // while the dialog is in the middle of switching, after the line was picked and before the
    // chooser is read again.
    d.vorher = [&] { SchreibeSatz(o.Pfad("EMeldung.Dat"), 1, Schwimmer(1, "Zander", "Eva", "1992", 'W')); };
    Waehle(d, 1);  // " Abel, Eva" again, renamed by this save
    QCOMPARE(d.AktiverSatz, 1);
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), QStringLiteral("Zander"));
    QCOMPARE(Kind<Namenswahl>(d, "ComboAktiver")->currentText(), QStringLiteral(" Zander, Eva"));
    QCOMPARE(Eintraege(Kind<Namenswahl>(d, "ComboAktiver")),
             QStringList({" ### neuer Name ###", " Meier, Anna", " Zander, Eva"}));

    // Without clearing the hook, the following save steps would write Zander into the file again.
    d.vorher = nullptr;
    Waehle(d, 0);
    QCOMPARE(d.AktiverSatz, 0);
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), QStringLiteral("???"));
    d.antwort = TMeldeDialog::Speicherergebnis::Abgebrochen;
    Waehle(d, 1);
    QCOMPARE(Kind<Namenswahl>(d, "ComboAktiver")->currentIndex(), 0);  // the new swimmer's line
    Kind<QPushButton>(d, "SchalterEnde")->click();                     // Cancel keeps the dialog open
    QVERIFY(d.isVisible());
    // A save that did not take place still lets the dialog close; of the two answers tried on End,
    // Cancel is the one that holds it open.
    d.antwort = TMeldeDialog::Speicherergebnis::NichtGespeichert;
    Kind<QPushButton>(d, "SchalterEnde")->click();
    QVERIFY(d.isHidden());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  // The arrow keys browse the chooser without loading anyone or asking about the record
  // on screen; Return, Tab or a click elsewhere loads the line shown.
  void namenswahlBlaettern_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("click") << "click";
  }
  void namenswahlBlaettern() {
    // "Return" and "Tab" name the key to press; the remaining row takes the last branch, the mouse
    // click on another field.
    QFETCH(QString, weg);
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Abel", "Eva", "1992", 'W'), Schwimmer(2, "Berg", "Ida", "1992", 'W'),
                                    Schwimmer(3, "Conz", "Ute", "1992", 'W')});
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(QApplication::focusWidget(), Kind<Namenswahl>(*d, "ComboAktiver"));
    // The chooser starts at index -1, so the first Down reaches the new-name line and the second
    // one Abel. AktiverSatz staying at -1 proves that neither step loaded a record.
    QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
    QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
    QCOMPARE(Kind<Namenswahl>(*d, "ComboAktiver")->currentText(), QStringLiteral(" Abel, Eva"));
    QCOMPARE(d->AktiverSatz, -1);
    QVERIFY(!Sichtbar(Kind<QLineEdit>(*d, "Familienname")));
    QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Return);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Abel"));
    QCOMPARE(QApplication::focusWidget(), Kind<QLineEdit>(*d, "Familienname"));

    QTest::keyClicks(Kind<QLineEdit>(*d, "Familienname"), "Adler");  // changed: the switch will ask
    QTest::keyClick(Kind<QLineEdit>(*d, "Familienname"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Kind<Namenswahl>(*d, "ComboAktiver"));
    QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
    // Two steps down from Abel pass Berg and stop at Conz. The log is checked before an answer is
    // queued, so a question raised while browsing would show up here.
    QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Down);
    QCOMPARE(Kind<Namenswahl>(*d, "ComboAktiver")->currentText(), QStringLiteral(" Conz, Ute"));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Adler"));
    m_Hinweise.Antworten({ErgebnisNein});
    if (weg == QLatin1String("Return"))
      QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Return);
    else if (weg == QLatin1String("Tab"))
      QTest::keyClick(Kind<Namenswahl>(*d, "ComboAktiver"), Qt::Key_Tab);
    else
      QTest::mouseClick(
          d->windowHandle(), Qt::LeftButton, {},
          Kind<QLineEdit>(*d, "Vorname")->mapTo(d.get(), Kind<QLineEdit>(*d, "Vorname")->rect().center()));
    // A single question for the whole way from Abel to Conz: passing Berg asked nothing, and
    // loading asked once about the changed name.
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);  // the save question, answered No
    QCOMPARE(d->AktiverSatz, 3);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Conz"));
    // After a key the focus goes to the first field of the loaded record. After a click it stays
    // on the clicked field, so loading must not pull it away from where the user pointed.
    QCOMPARE(QApplication::focusWidget(), weg == QLatin1String("click")
                                              ? static_cast<QWidget*>(Kind<QLineEdit>(*d, "Vorname"))
                                              : static_cast<QWidget*>(Kind<QLineEdit>(*d, "Familienname")));
  }

  // Left by the mouse, the year is checked before the press: a refused year keeps
  // the focus, and the pressed button neither closes the dialog nor stays pressed.
  void mausVerlaesstJahrgang_data() {
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("refused") << "19" << false;
    QTest::newRow("accepted") << "2008" << true;  // the stored year: End has nothing to save
  }
  void mausVerlaesstJahrgang() {
    QFETCH(QString, jahr);
    QFETCH(bool, gueltig);
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "2008", 'W')});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    Kind<QLineEdit>(*d, "Jahrgang")->setFocus();
    Kind<QLineEdit>(*d, "Jahrgang")->setText(jahr);
    // The ID field comes first and End second, because an accepted year lets End close the dialog
    // and nothing could be clicked after that.
    for (QWidget* ziel : {static_cast<QWidget*>(Kind<QLineEdit>(*d, "WkPass")),
                          static_cast<QWidget*>(Kind<QPushButton>(*d, "SchalterEnde"))}) {
      if (!d->isVisible()) break;
      // The log is emptied per target, so that a refused year must give exactly one message for
      // each click and not two in one round.
      m_Hinweise.Leeren();
      Kind<QLineEdit>(*d, "Jahrgang")->setFocus();
      if (!gueltig) m_Hinweise.Antworten({ErgebnisOK});
      // The click is sent to the window, at the target's centre in dialog coordinates, so the
      // widget under the mouse is found as with a real press.
      QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(d.get(), ziel->rect().center()));
      QCOMPARE(Texte(m_Hinweise), gueltig ? QStringList{} : QStringList{Jahrestext()});
      // Compares two truth values: the year field has the focus exactly when the year was refused.
      QCOMPARE(QApplication::focusWidget() == Kind<QLineEdit>(*d, "Jahrgang"), !gueltig);
      // The refusal shows its message in the middle of the press, where a button could miss its
      // release and stay drawn as pressed.
      QVERIFY(!Kind<QPushButton>(*d, "SchalterEnde")->isDown());
    }
    QCOMPARE(d->isVisible(), !gueltig);  // the accepted year lets End close the dialog
  }

  // Completing the new swimmer's fields shows the slots with the events that fit.
  void neuerSchwimmerBisZuDenSlots() {
    Meldeordner o(Grundprogramm());
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 0);
    QTest::keyClicks(Kind<QLineEdit>(*d, "Familienname"), "Meier");  // typed over the template's "???"
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Meier"));
    QTest::keyClick(Kind<QLineEdit>(*d, "Familienname"), Qt::Key_Tab);
    QVERIFY(!Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    Kind<QLineEdit>(*d, "Vorname")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(*d, "Vorname"), "Anna");
    QTest::keyClick(Kind<QLineEdit>(*d, "Vorname"), Qt::Key_Tab);
    QVERIFY(!Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));  // the year is still missing
    TippeJahrgang(*d, "1992");
    QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    // The template starts as male and 1992 lies within 1990-1995, so events 1 and 3 are offered.
    // After the change to female, slot 20 shows 2, 3 and 4; checking the first and then the last
    // slot covers both ends of the rebuild.
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 1, 2)), QStringList({"   0", "   1", "   3"}));
    WaehleGeschlecht(*d, 1);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 20, 2)), QStringList({"   0", "   2", "   3", "   4"}));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  // Where the folder has an event for diverse swimmers the selector offers "divers" (in
  // each language) and that sex is offered that event only; elsewhere it is not offered.
  void divers_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("wort");
    QTest::newRow("D") << 'D' << " divers";
    QTest::newRow("E") << 'E' << " diverse";
    QTest::newRow("F") << 'F' << " divers";
  }
  void divers() {
    QFETCH(char, sprache);
    QFETCH(QString, wort);
    Programm::Sprache = sprache;
    QList<TWettkampf> programm = Grundprogramm();
    programm.append(Wettkampf("6", 'D'));
    Meldeordner o(programm);
    auto d = Oeffne(o.wettkampf);
    // Event 6, appended above, is what brings the third item into the selector; the dialog opened
    // on the plain programme below has two.
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "Geschlecht")).size(), 3);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "Geschlecht")).last(), wort);
    Waehle(*d, 0);
    QTest::keyClicks(Kind<QLineEdit>(*d, "Familienname"), "Meier");
    Kind<QLineEdit>(*d, "Vorname")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(*d, "Vorname"), "Alex");
    TippeJahrgang(*d, "1992");
    WaehleGeschlecht(*d, 2);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 1, 2)),
             QStringList({"   0", "   3", "   6"}));  // 3 is open to all
    WaehleGeschlecht(*d, 0);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 1, 2)), QStringList({"   0", "   1", "   3"}));
    // without such an event, two items as before
    Meldeordner ohne(Grundprogramm());
    auto e = Oeffne(ohne.wettkampf);
    QCOMPARE(Eintraege(Kind<QComboBox>(*e, "Geschlecht")).size(), 2);
  }

  // A tab, a line break or a character Windows-1252 lacks never gets into a name.
  void namenOhneSteuerzeichen_data() {
    QTest::addColumn<QString>("eingefuegt");
    QTest::newRow("tab") << "Meier\tAnna";
    QTest::newRow("line feed") << "Meier\nAnna";
    QTest::newRow("not in 1252") << QString::fromUtf8("Łucja");
    QTest::newRow("field separator of the entry file") << "Meier;Anna";
  }
  void namenOhneSteuerzeichen() {
    QFETCH(QString, eingefuegt);
    Meldeordner o(Grundprogramm());
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 0);
    for (QLineEdit* feld : {Kind<QLineEdit>(*d, "Familienname"), Kind<QLineEdit>(*d, "Vorname"),
                            Kind<QLineEdit>(*d, "Namenzusatz"), Kind<QLineEdit>(*d, "WkPass")}) {
      // The paste at the end of "Ok" must leave "Ok" unchanged. The text is refused as a whole: a
      // field that merely filtered the tab would end up with "OkMeierAnna".
      feld->setText(QStringLiteral("Ok"));
      feld->setFocus();
      feld->end(false);
      QApplication::clipboard()->setText(eingefuegt);
      QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(feld->text(), QStringLiteral("Ok"));
    }
  }

  // "#" parts the suffix from the first name in the record: no name field takes it; the ID does.
  void nameOhneRaute() {
    Meldeordner o(Grundprogramm());
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 0);
    const QList<std::pair<QLineEdit*, QString>> felder{{Kind<QLineEdit>(*d, "Familienname"), "Mei#er"},
                                                       {Kind<QLineEdit>(*d, "Vorname"), "Jo#hn"},
                                                       {Kind<QLineEdit>(*d, "Namenzusatz"), "v#d"},
                                                       {Kind<QLineEdit>(*d, "WkPass"), "A#1"}};
    // Typed characters arrive one at a time, so the "#" alone is refused and the rest stays:
    // "Mei#er" becomes "Meier". The ID field has no such rule and keeps "A#1".
    for (const auto& [feld, getippt] : felder) {
      feld->setFocus();
      feld->selectAll();
      QTest::keyClicks(feld, getippt);
    }
    QCOMPARE(QStringList({Kind<QLineEdit>(*d, "Familienname")->text(), Kind<QLineEdit>(*d, "Vorname")->text(),
                          Kind<QLineEdit>(*d, "Namenzusatz")->text(), Kind<QLineEdit>(*d, "WkPass")->text()}),
             QStringList({"Meier", "John", "vd", "A#1"}));
    TippeJahrgang(*d, "1992");
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(*d, "SchalterOK")->click();
    // Record 0 is the template, so the first swimmer saved into this folder is record 1.
    const TEinzelmeldung s = Einzelmeldedatei(o.wettkampf.Pfade().EMeldung).Lese(1);
    // The "#" in the stored first name comes from the save itself, which joins suffix "vd" and
    // first name "John". This is why a typed one would shift the border when the record is read.
    QCOMPARE(QStringList({s.Familienname, s.Vorname}), QStringList({"Meier", "vd#John"}));
  }

  void altersklassen_data() {
    QTest::addColumn<QList<TWettkampf>>("wettkaempfe");
    QTest::addColumn<QStringList>("klassen");
    // Sixteen "#" fill a class name that is not in use; such an entry must not reach the list. The
    // expected list also shows the other rules: classes come from relay events, so "Einzel" is
    // missing, and repeated ones appear once, in the order first met: "Jugend B", "Offene Klasse",
    // then "Jugend A" from event 3.
    const QString platzhalter(16, QLatin1Char('#'));
    QTest::newRow("several relay events")
        << QList<TWettkampf>{Wettkampf("1", 'X', "u.ä.", "u.j.", {"Einzel"}),
                             Wettkampf("2", 'w', "u.ä.", "u.j.", {"Jugend B", platzhalter, "Offene Klasse"}),
                             Wettkampf("3", 'x', "u.ä.", "u.j.", {"Offene Klasse", "Jugend A", "Jugend B"})}
        << QStringList{"Jugend B", "Offene Klasse", "Jugend A"};
    QTest::newRow("no relay events") << QList<TWettkampf>{Wettkampf("1", 'X')} << QStringList{};
  }
  void altersklassen() {
    QFETCH(QList<TWettkampf>, wettkaempfe);
    QFETCH(QStringList, klassen);
    Meldeordner o(wettkaempfe);
    auto d = Oeffne(o.wettkampf, false);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "Altersklasse")), klassen);
    Waehle(*d, 0);
    QCOMPARE(d->AktiverSatz, 0);
    QCOMPARE(Kind<QComboBox>(*d, "Altersklasse")->currentIndex(), -1);  // the template's "????"
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "Geschlecht")), QStringList({" männlich", " weiblich", " mixed"}));
    QVERIFY(Sichtbar(Kind<QSpinBox>(*d, "StaffelNummer")) && Sichtbar(Kind<QComboBox>(*d, "Altersklasse")) &&
            !Sichtbar(Kind<QLineEdit>(*d, "Familienname")));
    QVERIFY(!Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    QCOMPARE(QApplication::focusWidget(), Kind<QSpinBox>(*d, "StaffelNummer"));
    if (klassen.isEmpty()) return;
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so the signal is sent by hand on the next line.
    Kind<QComboBox>(*d, "Altersklasse")->setCurrentIndex(1);
    emit Kind<QComboBox>(*d, "Altersklasse")->activated(1);
    QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    // The template's team is male, while the relay events here are for women and mixed teams.
    // After the change to mixed, event 3 fits, whose second class is missing from no check:
    // "Offene Klasse" is listed there.
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 1, 2)), QStringList{"   0"});  // a male team: no event
    WaehleGeschlecht(*d, 2);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboWk", 1, 2)), QStringList({"   0", "   3"}));
  }

  // A class longer than the 20 characters a team keeps: named once when the dialog
  // opens, and a team saved with its first 20 characters finds it again.
  void langeAltersklasse() {
    // 24 characters long; the team below stores the first 20, "Masters Klasse 80 bi". The dialog
    // has to match that shortened text with the full name from the event.
    const QString lang = QStringLiteral("Masters Klasse 80 bis 84");
    Meldeordner o({Wettkampf("1", 'm', "u.ä.", "u.j.", {"Jugend A", lang})}, {},
                  {Staffel(1, 1, lang.left(20), 'M', {1})});
    // Queued before the dialog is opened, because the warning appears during opening. Loading the
    // team later must not add a second one.
    m_Hinweise.Antworten({ErgebnisOK});
    auto d = Oeffne(o.wettkampf, false);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf().first().art, Hinweisart::Warnung);
    QVERIFY(Texte(m_Hinweise).first().contains(lang));
    Waehle(*d, 1);
    QCOMPARE(Kind<QComboBox>(*d, "Altersklasse")->currentText(), lang);
    QCOMPARE(Slots(*d, 2), QStringList({"   1", "   0"}));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
  }

  // Changed data that no longer admit some entries: one warning names their events and
  // says they go when the record is saved; the working record keeps them, a rebuild
  // does not repeat it, undoing the change brings them back, and a save drops them.
  void unpassendeMeldungen_data() {
    // `danach` lists the first four slots after the change. An unfit entry leaves a gap reading "
    // 0" at its own place and the others do not move up: without 2 and 4, event 3 stays in slot 2.
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QStringList>("genannt");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("sex") << "Geschlecht" << QStringList{"2 – 100 m Freistil", "4 – 100 m Freistil"}
                         << QStringList{"   0", "   3", "   0", "   0"};
    QTest::newRow("year") << "Jahrgang" << QStringList{"3 – 100 m Freistil"}
                          << QStringList{"   2", "   0", "   4", "   0"};
  }
  void unpassendeMeldungen() {
    QFETCH(QString, aenderung);
    QFETCH(QStringList, genannt);
    QFETCH(QStringList, danach);
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2, 3, 4})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    // A copy made before the change, to be compared with the working record afterwards.
    const TMeldungen geladen = d->Einzelsatz.Meldungen;
    QCOMPARE(Slots(*d, 4), QStringList({"   2", "   3", "   4", "   0"}));
    const auto aendere = [&](bool zurueck) {
      if (aenderung == QLatin1String("Geschlecht"))
        WaehleGeschlecht(*d, zurueck ? 1 : 0);
      else
        TippeJahrgang(*d, zurueck ? QStringLiteral("1992") : QStringLiteral("1985"));
    };
    m_Hinweise.Antworten({ErgebnisOK});
    aendere(false);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
    QCOMPARE(m.art, Hinweisart::Warnung);
    QCOMPARE(m.knoepfe, QList<Knopf>{KnopfOK});
    QVERIFY2(m.text.endsWith(QStringLiteral("\n\n") + genannt.join(QLatin1Char('\n'))), qPrintable(m.text));
    QVERIFY(m.text.contains(QStringLiteral("erst beim Speichern")));
    QVERIFY(!m.text.contains(kGeloescht));
    QCOMPARE(Slots(*d, 4), danach);
    // The lists already show "   0" for the unfit entries, but index and time of all 20 slots in
    // the working record are still the loaded ones. Display and record differ on purpose until the
    // save, or undoing the change could not restore them.
    for (int k = 0; k < 20; ++k) {  // nothing removed yet
      QCOMPARE(d->Einzelsatz.Meldungen[k].WkIndex, geladen[k].WkIndex);
      QCOMPARE(d->Einzelsatz.Meldungen[k].Meldezeit, geladen[k].Meldezeit);
    }
    d->ZeigeScrollBox();  // leaving a name field rebuilds the slots
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);

    aendere(true);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(Slots(*d, 4), QStringList({"   2", "   3", "   4", "   0"}));
    QVERIFY(Sichtbar(Kind<QLineEdit>(*d, "MaskEdit", 1, 2)) && Sichtbar(Kind<QLineEdit>(*d, "MaskEdit", 3, 2)));

    // Changing again warns again, as the entries had fitted in between. The first answer is for
    // that warning, the second for the save question; with the warning from the start the log then
    // holds three messages.
    m_Hinweise.Antworten({ErgebnisOK, ErgebnisJa});
    aendere(false);
    Kind<QPushButton>(*d, "SchalterOK")->click();
    QCOMPARE(m_Hinweise.Verlauf().size(), 3);
    const TEinzelmeldung s = Einzelmeldedatei(o.wettkampf.Pfade().EMeldung).Lese(1);
    QStringList gespeichert;
    for (const TMeldung& meldung : s.Meldungen)
      if (meldung.WkIndex > 0) gespeichert.append(Slottext(QString::number(meldung.WkIndex)));
    // Takes each expected event out of the saved ones and finally requires that none is left, so a
    // missing and a surplus entry both fail. The position of an entry in the saved record is not
    // compared.
    for (const QString& slot : danach)
      if (slot != QLatin1String("   0")) QVERIFY2(gespeichert.removeOne(slot), qPrintable(slot));
    QVERIFY2(gespeichert.isEmpty(), qPrintable(gespeichert.join(',')));
  }

  // Escape in a year field that leaves an entry unfit: the warning, then the save
  // question of leaving, and the dialog closes; the file keeps the entry.
  void unpassendBeimVerlassen() {
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2, 3, 4})});
    const QByteArray vorher = LeseBytes(o.wettkampf.Pfade().EMeldung);
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    Kind<QLineEdit>(*d, "Jahrgang")->setFocus();
    Kind<QLineEdit>(*d, "Jahrgang")->selectAll();
    // TippeJahrgang() is not used, since its Tab would run the year check before Escape is
    // pressed. Here Escape itself has to raise the warning first and the save question second.
    QTest::keyClicks(Kind<QLineEdit>(*d, "Jahrgang"), "1985");
    m_Hinweise.Antworten({ErgebnisOK, ErgebnisNein});
    QTest::keyClick(Kind<QLineEdit>(*d, "Jahrgang"), Qt::Key_Escape);
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    QVERIFY(Texte(m_Hinweise).first().endsWith(QStringLiteral("3 – 100 m Freistil")));
    QVERIFY(Texte(m_Hinweise).last().startsWith(QStringLiteral("Datensatz wurde geändert.")));
    QVERIFY(d->isHidden());
    QCOMPARE(LeseBytes(o.wettkampf.Pfade().EMeldung), vorher);
  }

  // The warning about entries that no longer fit is read whole in the message dialog,
  // in every language: no line wider than its text field.
  void unpassendeMeldungenLesbar_data() {
    QTest::addColumn<char>("sprache");
    QTest::newRow("D") << 'D';
    QTest::newRow("E") << 'E';
    QTest::newRow("F") << 'F';
  }
  void unpassendeMeldungenLesbar() {
    QFETCH(char, sprache);
    const QString text =
        UnpassendeMeldungenText({QStringLiteral("26 – 100 m Rücken"), QStringLiteral("2 – 200 m Lagen")}, sprache);
    THinweisTrans hinweis;
    hinweis.Scalieren();
    hinweis.Vorbereiten({text, {KnopfOK}, KnopfOK, Hinweisart::Warnung});
    hinweis.show();
    // Measured after show(), when the layout has its final size. The viewport is the area left for
    // text, without the frame and a scroll bar, and a line wider than it would be wrapped.
    const int breite = Kind<QTextEdit>(hinweis, "Textfeld")->viewport()->width();
    for (const QString& zeile : text.split(QLatin1Char('\n')))
      QVERIFY2(Kind<QTextEdit>(hinweis, "Textfeld")->fontMetrics().horizontalAdvance(zeile) <= breite,
               qPrintable(zeile));
  }

  // An event index the event file does not have (the organiser took an event out):
  // one message, that slot emptied, the others loaded.
  void wkIndexJenseitsDerWettkaempfe() {
    // The programme has five events, so 9, -4 and 6 are outside 1 to 5 and give one message each,
    // three in all. 6 is the first index past the end, -4 covers the lower side.
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2, 9, 3, -4, 6})});
    m_Hinweise.Antworten({ErgebnisOK, ErgebnisOK, ErgebnisOK});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    QCOMPARE(Texte(m_Hinweise), QStringList({kGeloescht, kGeloescht, kGeloescht}));
    QCOMPARE(Slots(*d, 6), QStringList({"   2", "   0", "   3", "   0", "   0", "   0"}));
    // Unlike an entry that merely no longer fits, an index without an event is removed from the
    // working record at once.
    QCOMPARE(d->Einzelsatz.Meldungen[1].WkIndex, 0);
    QCOMPARE(d->Einzelsatz.Meldungen[3].WkIndex, 0);
    QCOMPARE(d->Einzelsatz.Meldungen[2].WkIndex, 3);
    QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
  }

  // A live record whose number is not its position, or a name whose length byte is
  // above its field: the error names the file, the dialog closes and writes nothing.
  void beschaedigteDatei_data() {
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<bool>("laengenbyte");
    QTest::newRow("individual, number") << true << false;
    QTest::newRow("relay, number") << false << false;
    QTest::newRow("individual, length byte") << true << true;
    QTest::newRow("relay, length byte") << false << true;
  }
  void beschaedigteDatei() {
    QFETCH(bool, einzel);
    QFETCH(bool, laengenbyte);
    // One kind of damage at a time: for the length byte the second record keeps its correct number
    // 2, otherwise it carries 7 at position 2.
    const int falsch = laengenbyte ? 2 : 7;
    Meldeordner o(Grundprogramm(),
                  {Schwimmer(1, "Abel", "Jan", "2009", 'M'), Schwimmer(falsch, "Meier", "Anna", "2008", 'W')},
                  {Staffel(1, 1, "Jugend", 'M'), Staffel(falsch, 1, "Offene Klasse", 'M')});
    const char* datei = einzel ? "EMeldung.Dat" : "SMeldung.Dat";
    QFile f(o.Pfad(datei));
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Records count from the template as 0, so record 2 starts at 2 * 306 = 612 in the individual
    // file and at 2 * 245 = 490 in the relay file. The length byte is overwritten at 614 or 493.
    if (laengenbyte) {
      // record 2: the family name (25) claims 26 characters, the age class (20) 21
      f.seek(einzel ? 2 * 306 + 2 : 2 * 245 + 3);
      f.write(QByteArray(1, char(einzel ? 26 : 21)));
      // readAll() starts at the current position, which is behind the written byte; without going
      // back the reference would hold only the rest of the file.
      f.seek(0);
    }
    const QByteArray vorher = f.readAll();
    f.close();
    m_Hinweise.Antworten({ErgebnisOK});
    // Oeffne() is avoided because it waits for the window to become active, while this dialog is
    // expected to close by itself.
    auto d = std::make_unique<TMeldeDialog>(o.wettkampf);
    d->Einzelmodus = einzel;
    d->Scalieren();
    d->show();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf().first().art, Hinweisart::Fehler);
    QVERIFY2(Texte(m_Hinweise).first().contains(QLatin1String(datei)), qPrintable(Texte(m_Hinweise).first()));
    // Polls while events are processed, since the closing need not be finished when show()
    // returns.
    QTRY_VERIFY(d->isHidden());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), vorher);
  }

  // Two slots with the same event are permitted and answered with a standing notice instead of a
  // message box. It belongs to the record on screen: it goes when record 2 with events 2 and 4 is
  // loaded and returns with record 1.
  void doppelteMeldung() {
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Abel", "Eva", "1992", 'W', {2, 2}),
                                    Schwimmer(2, "Meier", "Anna", "1992", 'W', {2, 4})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    QVERIFY(Sichtbar(Kind<QFrame>(*d, "Hinweis")));
    QVERIFY(Kind<QPlainTextEdit>(*d, "Hinweis1")
                ->toPlainText()
                .contains(QStringLiteral("Es existieren mehrere Meldungen zur selben Wk-Nr. !")));
    Waehle(*d, 2);
    QVERIFY(!Sichtbar(Kind<QFrame>(*d, "Hinweis")));
    Waehle(*d, 1);
    QVERIFY(Sichtbar(Kind<QFrame>(*d, "Hinweis")));
    // incomplete data hide the slots and the warning with them
    Kind<QLineEdit>(*d, "Vorname")->setText(QStringLiteral("???"));
    d->ZeigeScrollBox();
    QVERIFY(!Sichtbar(Kind<QFrame>(*d, "Hinweis")) && !Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
  }

  // 0 means no limit, and a value above 20, such as 255, ends at the 20 slots that exist.
  void meldezahl_data() {
    QTest::addColumn<int>("grenze");
    QTest::addColumn<int>("einzeln");
    QTest::newRow("0") << 0 << 20;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("19") << 19 << 19;
    QTest::newRow("20") << 20 << 20;
    QTest::newRow("255") << 255 << 20;
  }
  void meldezahl() {
    QFETCH(int, grenze);
    QFETCH(int, einzeln);
    Meldeordner o(Grundprogramm(), {}, {}, grenze);
    for (bool einzel : {true, false}) {
      auto d = Oeffne(o.wettkampf, einzel);
      // The limit applies to individual entries; a relay team keeps its 20 slots whatever the
      // value.
      const int erwartet = einzel ? einzeln : 20;
      for (int k = 0; k < 20; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Kind<QLabel>(*d, "Label", k + 1, 2), Kind<QComboBox>(*d, "ComboWk", k + 1, 2),
                 Kind<QLineEdit>(*d, "MaskEdit", k + 1, 2), Kind<QPlainTextEdit>(*d, "Memo", k + 1, 2),
                 Kind<QFrame>(*d, "Bevel", k + 1, 2)})
          QVERIFY2(Sichtbar(w) == (k < erwartet), qPrintable(w->objectName()));
    }
  }

  // An entry in a slot beyond the limit stays in the record and out of sight.
  void verdeckterSlotBehaeltSeineMeldung() {
    // With a limit of 2 the third slot is hidden, yet its list still holds event 4. Emptying
    // hidden slots would lose that entry when the record is saved.
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2, 3, 4})}, {}, 2);
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    QCOMPARE(Slots(*d, 3), QStringList({"   2", "   3", "   4"}));
    QVERIFY(!Sichtbar(Kind<QComboBox>(*d, "ComboWk", 3, 2)) && !Sichtbar(Kind<QLineEdit>(*d, "MaskEdit", 3, 2)));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  void tabReihenfolge_data() {
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<QStringList>("reihe");
    // Slot 1 holds an event, so its time field is a stop. Slot 2 is empty and has no time field to
    // enter, so Tab goes from ComboWk02 straight to ComboWk03.
    QTest::newRow("individual") << true
                                << QStringList{"Familienname", "Vorname",   "Namenzusatz", "Jahrgang",  "Geschlecht",
                                               "WkPass",       "ComboWk01", "MaskEdit01",  "ComboWk02", "ComboWk03"};
    QTest::newRow("relay") << false << QStringList{"StaffelNummer", "Altersklasse", "Geschlecht",
                                                   "ComboWk01",     "MaskEdit01",   "ComboWk02"};
  }
  void tabReihenfolge() {
    QFETCH(bool, einzel);
    QFETCH(QStringList, reihe);
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2})},
                  {Staffel(1, 1, "Offene Klasse", 'M', {5})});
    auto d = Oeffne(o.wettkampf, einzel);
    Waehle(*d, 1);
    Kind<Namenswahl>(*d, "ComboAktiver")->setFocus();
    QStringList ist;
    // The key goes to whichever widget has the focus at that moment, starting at the chooser, so
    // the recorded names form the real chain. A wrong stop shifts everything after it.
    for (int i = 0; i < reihe.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ist.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(ist, reihe);
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    // from the last slot on to the buttons, in individual mode first the two of the best times,
    // in relay mode the choice of the legs' swimmers
    Kind<QComboBox>(*d, "ComboWk", 20, 2)->setFocus();
    QTest::keyClick(Kind<QComboBox>(*d, "ComboWk", 20, 2), Qt::Key_Tab);
    const QList<const char*> davor = einzel ? QList<const char*>{"SchalterBestzeiten", "SchalterErgebnisse"}
                                            : QList<const char*>{"SchalterStaffelschwimmer"};
    {
      for (const char* name : davor) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
    }
    QCOMPARE(QApplication::focusWidget(), Kind<QPushButton>(*d, "SchalterOK"));
    // after End the import button beside the chooser, then the chooser
    Kind<QPushButton>(*d, "SchalterEnde")->setFocus();
    QTest::keyClick(Kind<QPushButton>(*d, "SchalterEnde"), Qt::Key_Tab);
    if (einzel) {
      QCOMPARE(QApplication::focusWidget(), Kind<QPushButton>(*d, "SchalterUebernehmen"));
      QTest::keyClick(Kind<QPushButton>(*d, "SchalterUebernehmen"), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Kind<Namenswahl>(*d, "ComboAktiver"));
  }

  // Return presses the focused button and nothing else: in a field it neither saves nor deletes.
  void returnDruecktNurDenFokussiertenKnopf() {
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    // The spies count clicks on the two buttons, so a press is noticed even if it leads to nothing
    // visible.
    QSignalSpy ok(Kind<QPushButton>(*d, "SchalterOK"), &QPushButton::clicked);
    QSignalSpy loeschen(Kind<QPushButton>(*d, "SchalterLoeschen"), &QPushButton::clicked);
    QTest::keyClick(Kind<QLineEdit>(*d, "Familienname"), Qt::Key_Return);
    QCOMPARE(ok.size() + loeschen.size(), 0);
    Kind<QPushButton>(*d, "SchalterLoeschen")->setFocus();
    // No keeps the swimmer and leaves the record unchanged, so End can close the dialog further
    // down without another question.
    m_Hinweise.Antworten({ErgebnisNein});  // the delete question
    QTest::keyClick(Kind<QPushButton>(*d, "SchalterLoeschen"), Qt::Key_Return);
    QCOMPARE(loeschen.size(), 1);
    QCOMPARE(ok.size(), 0);
    Kind<QPushButton>(*d, "SchalterEnde")->setFocus();
    QTest::keyClick(Kind<QPushButton>(*d, "SchalterEnde"), Qt::Key_Return);
    QVERIFY(d->isHidden());
  }

  // Escape never presses Delete: with the slots shown it closes the dialog as End does.
  void escape() {
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2})});
    const QByteArray vorher = LeseBytes(o.wettkampf.Pfade().EMeldung);
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    // A precondition for what follows: with the Delete button hidden, Escape could not press it
    // and the test would prove nothing.
    QVERIFY(Sichtbar(Kind<QPushButton>(*d, "SchalterLoeschen")));
    QSignalSpy loeschen(Kind<QPushButton>(*d, "SchalterLoeschen"), &QPushButton::clicked);
    QTest::keyClick(Kind<QLineEdit>(*d, "Familienname"), Qt::Key_Escape);
    QCOMPARE(loeschen.size(), 0);
    QVERIFY(m_Hinweise.Verlauf().isEmpty());  // nothing changed: nothing to ask
    QVERIFY(d->isHidden());
    QCOMPARE(LeseBytes(o.wettkampf.Pfade().EMeldung), vorher);
  }

  // On a screen taller than the design the slot box takes the free height: more than
  // the design's four slots in sight, the buttons at its foot, the window on the screen.
  void freieHoehe() {
    Meldeordner o(Grundprogramm(), {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, 1);
    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out areas
    // such as a task bar, so the whole window has to fit.
    QVERIFY(d->frameGeometry().height() <= d->screen()->availableGeometry().height());
    QVERIFY2(Kind<QScrollArea>(*d, "ScrollBox1")->viewport()->height() >= 6 * Skaliere(58),
             qPrintable(QString::number(Kind<QScrollArea>(*d, "ScrollBox1")->viewport()->height())));
    QCOMPARE(Kind<QPushButton>(*d, "SchalterEnde")->geometry().bottom(),
             Kind<QScrollArea>(*d, "ScrollBox1")->geometry().bottom());
    QVERIFY(Kind<QPushButton>(*d, "SchalterOK")->geometry().top() > Kind<QFrame>(*d, "Hinweis")->geometry().bottom());
  }

  // The slots of a new swimmer, and of a swimmer chosen next, open at slot 1 however
  // far the last one's were scrolled.
  void slotsBeginnenBeiEins() {
    Meldeordner o(Grundprogramm(),
                  {Schwimmer(1, "Meier", "Anna", "1992", 'W', {2}), Schwimmer(2, "Abel", "Eva", "1992", 'W')});
    auto d = Oeffne(o.wettkampf);
    QScrollBar* balken = Kind<QScrollArea>(*d, "ScrollBox1")->verticalScrollBar();
    Waehle(*d, 2);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Meier"));
    // Focusing the last slot scrolls the box down to it. The check that follows makes sure the bar
    // has left 0, as otherwise the later comparison with 0 would pass without a reset.
    Kind<QComboBox>(*d, "ComboWk", 20, 2)->setFocus(Qt::TabFocusReason);
    QVERIFY(balken->value() > 0);
    Kind<QPushButton>(*d, "SchalterOK")->click();  // nothing changed: nothing asked
    Waehle(*d, 0);
    QTest::keyClicks(Kind<QLineEdit>(*d, "Familienname"), "Neu");
    QTest::keyClick(Kind<QLineEdit>(*d, "Familienname"), Qt::Key_Tab);
    QTest::keyClicks(Kind<QLineEdit>(*d, "Vorname"), "Nils");
    QTest::keyClick(Kind<QLineEdit>(*d, "Vorname"), Qt::Key_Tab);
    TippeJahrgang(*d, "2001");
    QVERIFY(Sichtbar(Kind<QScrollArea>(*d, "ScrollBox1")));
    QCOMPARE(balken->value(), 0);
    Kind<QComboBox>(*d, "ComboWk", 20, 2)->setFocus(Qt::TabFocusReason);
    QVERIFY(balken->value() > 0);
    m_Hinweise.Antworten({ErgebnisNein});  // the new swimmer is not saved
    Waehle(*d, 1);
    QCOMPARE(Kind<QLineEdit>(*d, "Familienname")->text(), QStringLiteral("Abel"));
    QCOMPARE(balken->value(), 0);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
  }

  // The texts are matched by position: window title, new-name line, team line, second sex, label
  // of the team number and year message. The last keeps its %1, which the test replaces by the
  // current year.
  void sprachen_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("E") << 'E'
                       << QStringList{"Entering for relay-events",
                                      " ### new name ###",
                                      " Team 2, Offene Klasse, mixed",
                                      " female",
                                      "Relay No",
                                      "The year must be between 1900 and %1."};
    QTest::newRow("F") << 'F'
                       << QStringList{"Annonces des relais",
                                      " ### nom nouveau ###",
                                      " Équipe 2, Offene Klasse, mixed",
                                      " féminin",
                                      "Équipe-No",
                                      "La génération annuelle doit être entre 1900 et %1."};
  }
  void sprachen() {
    QFETCH(char, sprache);
    QFETCH(QStringList, texte);
    // Set before the dialog is created, so that its texts are built in the language under test.
    Programm::Sprache = sprache;
    Meldeordner o(Grundprogramm(), {}, {Staffel(1, 2, "Offene Klasse", 'X')});
    auto d = Oeffne(o.wettkampf, false);
    QCOMPARE(
        QStringList({d->windowTitle(), Kind<Namenswahl>(*d, "ComboAktiver")->itemText(0),
                     Kind<Namenswahl>(*d, "ComboAktiver")->itemText(1), Kind<QComboBox>(*d, "Geschlecht")->itemText(1),
                     Kind<QLabel>(*d, "StaffelNummerText")->text(), d->TextJahrgang}),
        QStringList({texte[0], texte[1], texte[2], texte[3], texte[4], texte[5].arg(QDate::currentDate().year())}));
  }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// is included after it; without that include its meta-object code would be missing at link time.
QEL_OBERFLAECHENTEST_MAIN(TestMeldeDialog)
#include "test_meldedialog.moc"
