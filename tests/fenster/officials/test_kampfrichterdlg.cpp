/*
 * Drives the officials dialog through its widgets and checks what it shows, what it asks and which
 * bytes it leaves in the officials file. A typical test lays out a competition folder, opens the
 * dialog, picks an entry, types and clicks with the helpers below, then compares the messages
 * logged in m_Hinweise and the file content with expected records. Answers are queued with
 * Antworten before the step that raises the question, because the question is settled inside that
 * step. Saving has no command of its own: leaving a changed entry, by picking another or by
 * closing, raises the save question. Language and scale are program-wide state, which init() sets
 * back before each test.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"
#include <QTimer>
#include <memory>

#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "fenster/officials/TKampfrichterDlg.h"
#include "fenster/officials/TTabListBox.h"
#include "Wettkampfbeschreibung.h"
#include "Wettkampfordner.h"

namespace {

// The messages are compared whole, line breaks included, so a changed wording in the dialog has to
// be changed here too. These are the German texts, which fit the language set in init().
const QString kFrage = QStringLiteral("Datensatz wurde geändert.\n\nDatensatz speichern ?");
const QString kKeinAbschnitt =
    QStringLiteral("Speichern nicht möglich !\n\n( Es muss mindestens 1 Abschnitt ausgewählt sein. )");
const QString kFalscherName = QStringLiteral("Speichern nicht möglich !\n\n( falscher Name )");
// The leading blank belongs to the entry: lookups by text and the comparisons of the list both
// need it.
const QString kPlatzhalter = QStringLiteral(" ### neuer Name ###");

// As the main screen opens it, but shown without a modal loop.
std::unique_ptr<TKampfrichterDlg> Oeffne(const Wettkampfordner& wettkampf) {
  // Scalieren() comes before show() and does more than scale: it also reads the officials file and
  // throws if that is damaged, see beschaedigteGroesse().
  auto d = std::make_unique<TKampfrichterDlg>(wettkampf);
  d->Scalieren();
  d->show();
  return d;
}

// The user picks entry `index` of the officials list.
void WaehleIndex(TKampfrichterDlg& d, int index) { WaehleIndex(Kind<QComboBox>(d, "ComboKampfrichter"), index); }

// The text has to match an entry of the list. With two officials of the same name use WaehleIndex
// instead, as gleicherNameLaedtDenErsten() does.
void Waehle(TKampfrichterDlg& d, const QString& text) { Waehle(Kind<QComboBox>(d, "ComboKampfrichter"), text); }

// Types over the name, one key press per character (keyClicks knows only ASCII).
void Tippe(TKampfrichterDlg& d, const QString& name) {
  // Selecting the old text first makes the first accepted character replace it. If that character
  // is refused, the selection stays for the next one: "Łukasz Nowak" over "neuer Name" ends as
  // "ukasz Nowak".
  Kind<QLineEdit>(d, "EditName")->selectAll();
  // The key code says nothing here; the field takes the character from the event's text. Each
  // character passes the field's checks singly, unlike a paste, which is judged as a whole.
  for (QChar c : name)
    QTest::sendKeyEvent(QTest::Click, Kind<QLineEdit>(d, "EditName"), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks the line with this index, counted from 0. The list keeps its other selected lines, so two
// calls with 0 and 2 leave both selected, and the record then holds sections 1 and 3.
void Klicke(TKampfrichterDlg& d, int zeile) {
  QListWidgetItem* it = Kind<TTabListBox>(d, "Einsaetze")->item(zeile);
  // A line scrolled out of view has its rectangle outside the viewport, and a click there would
  // miss it.
  Kind<TTabListBox>(d, "Einsaetze")->scrollToItem(it);
  // Item views receive their mouse events on the viewport, and visualItemRect() is given in
  // viewport coordinates, so both must go together.
  QTest::mouseClick(Kind<TTabListBox>(d, "Einsaetze")->viewport(), Qt::LeftButton, {},
                    Kind<TTabListBox>(d, "Einsaetze")->visualItemRect(it).center());
}

// Gives line indexes from 0 in ascending order, not section numbers: an official in section 1 of a
// list starting at 1 yields 0.
QList<int> Ausgewaehlt(const TTabListBox* l) {
  QList<int> a;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) a.append(i);
  return a;
}

// The texts come in the order in which the messages appeared, so a comparison also proves that the
// question came before the error and that no further message was shown.
QStringList Texte(const HinweisNaht& hinweise) {
  QStringList t;
  for (const auto& m : hinweise.Verlauf()) t.append(m.text);
  return t;
}

}  // namespace

// QtTest runs init() before each test function and again before each row of its _data function, so
// no test relies on another one's state. Within a test the folder is declared before the dialog
// and therefore outlives it.
class TestKampfrichterDlg : public Oberflaechentest {
  Q_OBJECT

 private slots:
  // The tests change language and scale without restoring them; sprachen() leaves French and
  // skalierung() a doubled numerator. Setting both here keeps that from reaching the next test.
  void init() {
    m_Hinweise.Leeren();
    Programm::Sprache = 'D';
    // 640/640 is a scale of 1, so the dialog keeps its design size.
    Programm::SkalierZaehler = Programm::SkalierNenner = 640;
  }

  // With no official stored the list holds just the placeholder, and the details stay hidden until
  // it is picked. The count label changes with the choice: "0 von 0" on one line before, "0 von 3"
  // with a line break after.
  void frischeDatei() {
    Kampfrichterordner o({1, 2, 3});
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")), QStringList{kPlatzhalter});
    QVERIFY(!Kind<QGroupBox>(*d, "GruppeAngaben")->isVisible());
    QVERIFY(!Kind<QFrame>(*d, "PanelHinweis")->isVisible());
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), QStringLiteral("0 von 0 Abschnitt(en) ausgewählt"));

    // Picking the placeholder starts a new official: default name, first group, and Delete
    // disabled because there is no record to remove.
    Waehle(*d, kPlatzhalter);
    QVERIFY(Kind<QGroupBox>(*d, "GruppeAngaben")->isVisible());
    QVERIFY(Kind<QFrame>(*d, "PanelHinweis")->isVisible());
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("neuer Name"));
    QCOMPARE(Kind<QComboBox>(*d, "ComboGruppe")->currentIndex(), 0);
    QVERIFY(!Kind<QPushButton>(*d, "SchalterLoeschen")->isEnabled());
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), QStringLiteral("0 von 3\nAbschnitt(en) ausgewählt"));
    QVERIFY(d->close());  // nothing changed: closes without a question
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  // The default name comes selected, by the dialog's own focus and by Tab: typing replaces it.
  void neuerNameWirdUeberschrieben() {
    Kampfrichterordner o({1, 2});
    auto d = Oeffne(o.wettkampf);
    // Focus is granted only in an active window, so the test waits for activation before it looks
    // at hasFocus().
    QApplication::setActiveWindow(d.get());
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    Waehle(*d, kPlatzhalter);
    QVERIFY(Kind<QLineEdit>(*d, "EditName")->hasFocus());
    // The selection may be set after the focus has arrived, once further events have run;
    // QTRY_COMPARE keeps processing events until it holds or time runs out.
    QTRY_COMPARE(Kind<QLineEdit>(*d, "EditName")->selectedText(), QStringLiteral("neuer Name"));
    Kind<QComboBox>(*d, "ComboKampfrichter")->setFocus();
    QTest::keyClick(Kind<QComboBox>(*d, "ComboKampfrichter"), Qt::Key_Tab);
    QVERIFY(Kind<QLineEdit>(*d, "EditName")->hasFocus());
    QTRY_COMPARE(Kind<QLineEdit>(*d, "EditName")->selectedText(), QStringLiteral("neuer Name"));
    QTest::keyClicks(Kind<QLineEdit>(*d, "EditName"), QStringLiteral("Meier, Eva"));
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("Meier, Eva"));
    // The typed name is an unsaved change, so close() asks. No drops it, which also avoids the
    // refusal for a missing section.
    m_Hinweise.Antworten({ErgebnisNein});
    d->close();
  }

  // The input is the section number of each event in file order, the result the lines of the list.
  // A number gets a line when it is higher than the last one taken, starting from 0: 1 1 2 2 3
  // gives three lines.
  void abschnittsliste_data() {
    QTest::addColumn<QList<int>>("abschnitte");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("1 1 2 2 3") << QList<int>{1, 1, 2, 2, 3}
                               << QStringList{"Abschnitt 1\tam   01.05.2027", "Abschnitt 2\tam   02.05.2027",
                                              "Abschnitt 3\tam   03.05.2027"};
    QTest::newRow("1 3") << QList<int>{1, 3}
                         << QStringList{"Abschnitt 1\tam   01.05.2027", "Abschnitt 3\tam   03.05.2027"};
    // The 1 after the 2 is not higher and gets no line; the 3 does.
    QTest::newRow("out of order") << QList<int>{2, 1, 3}
                                  << QStringList{"Abschnitt 2\tam   02.05.2027", "Abschnitt 3\tam   03.05.2027"};
    // 0 never exceeds the starting value, so the list stays empty.
    QTest::newRow("section 0") << QList<int>{0, 0} << QStringList{};
  }
  void abschnittsliste() {
    QFETCH(QList<int>, abschnitte);
    QFETCH(QStringList, zeilen);
    Kampfrichterordner o(abschnitte);
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Eintraege(Kind<TTabListBox>(*d, "Einsaetze")), zeilen);
    QCOMPARE(Kind<TTabListBox>(*d, "Einsaetze")->Tabstopp(), 66);
  }

  // Element 2 is the second line, whatever section number it shows.
  void elementStehtFuerZeile() {
    // The events use sections 1 and 3, so the list has two lines. The official's element 2 selects
    // line index 1, which reads "Abschnitt 3"; a lookup by section number would find nothing.
    // Group 2 is likewise index 1 of the group box.
    Kampfrichterordner o({1, 3}, {Kampfrichter("Meier", 2, {2})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, "Meier");
    QCOMPARE(Ausgewaehlt(Kind<TTabListBox>(*d, "Einsaetze")), QList<int>{1});
    QCOMPARE(Kind<QComboBox>(*d, "ComboGruppe")->currentIndex(), 1);
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), QStringLiteral("1 von 2\nAbschnitt(en) ausgewählt"));
    QVERIFY(Kind<QPushButton>(*d, "SchalterLoeschen")->isEnabled());
  }

  // Typing and pasting are refused differently. A typed character that is not allowed is left out
  // and the rest goes on; a paste holding a line break or a semicolon is refused whole, so the
  // default name stays.
  void eingabefeld_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("eingefuegt");
    QTest::addColumn<QString>("feld");
    QTest::newRow("at most 30") << QString(35, 'x') << false << QString(30, 'x');
    QTest::newRow("1252 holds the euro") << "Café €" << false << "Café €";
    QTest::newRow("1252 lacks Ł") << "Łukasz Nowak" << false << "ukasz Nowak";
    QTest::newRow("pasted line break") << "Eva\nMeier" << true << "neuer Name";
    QTest::newRow("pasted name") << "Eva Meier" << true << "Eva Meier";
    // a ";" would split the entry file's field
    QTest::newRow("typed semicolon") << "Meier; Eva" << false << "Meier Eva";
    QTest::newRow("pasted semicolon") << "Meier;Eva" << true << "neuer Name";
  }
  // The dialog goes out of scope without close(), so the changed name raises no question and no
  // answer is queued.
  void eingabefeld() {
    QFETCH(QString, getippt);
    QFETCH(bool, eingefuegt);
    QFETCH(QString, feld);
    Kampfrichterordner o({1});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, kPlatzhalter);
    if (eingefuegt) {
      QGuiApplication::clipboard()->setText(getippt);
      Kind<QLineEdit>(*d, "EditName")->selectAll();
      Kind<QLineEdit>(*d, "EditName")->paste();
    } else {
      Tippe(*d, getippt);
    }
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), feld);
  }

  // An empty "fehler" marks a row that must save. The other rows expect the refusal and a file
  // that still holds nothing but the placeholder record.
  void namen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::newRow("blanks only") << "     " << kFalscherName << QByteArray();
    // The default name of another language is refused as well, here the French one in a German
    // dialog.
    QTest::newRow("default name, other language") << "nom nouveau" << kFalscherName << QByteArray();
    QTest::newRow("default name left as it is") << "neuer Name" << kFalscherName << QByteArray();
    QTest::newRow("outer blanks") << "  Max Muster  " << QString() << QByteArray("Max Muster");
  }
  void namen() {
    QFETCH(QString, getippt);
    QFETCH(QString, fehler);
    QFETCH(QByteArray, gespeichert);
    Kampfrichterordner o({1, 2});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, kPlatzhalter);
    Tippe(*d, getippt);
    // A section is selected so that the name is the one possible reason for a refusal.
    Klicke(*d, 1);
    // A refused save needs two answers: Yes to the question, then OK for the error message.
    m_Hinweise.Antworten(fehler.isEmpty() ? QList<int>{ErgebnisJa} : QList<int>{ErgebnisJa, ErgebnisOK});
    // Picking the placeholder again counts as leaving the entry and raises the save question.
    Waehle(*d, kPlatzhalter);
    if (fehler.isEmpty()) {
      QCOMPARE(Texte(m_Hinweise), QStringList{kFrage});
      QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes(gespeichert, 1, {2}));
    } else {
      QCOMPARE(Texte(m_Hinweise), (QStringList{kFrage, fehler}));
      QCOMPARE(m_Hinweise.Verlauf().last().art, Hinweisart::Fehler);
      QCOMPARE(o.Kari(), PlatzhalterBytes());
    }
  }

  void neuerKampfrichterWirdAngehaengt() {
    Kampfrichterordner o({1, 2, 3}, {Kampfrichter("Zander", 1, {1}), Kampfrichter("adler", 3, {2})});
    const QByteArray vorher = o.Kari();
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, kPlatzhalter);
    Tippe(*d, "Meier, Eva");
    Kind<QComboBox>(*d, "ComboGruppe")->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user.
    // The test emits it so that the dialog takes note of the new group.
    emit Kind<QComboBox>(*d, "ComboGruppe")->activated(1);
    Klicke(*d, 0);
    Klicke(*d, 2);
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), QStringLiteral("2 von 3\nAbschnitt(en) ausgewählt"));
    m_Hinweise.Antworten({ErgebnisJa});
    Waehle(*d, kPlatzhalter);
    QCOMPARE(o.Kari(), vorher + Satzbytes("Meier, Eva", 2, {1, 3}));
    // sorted without regard to case, the placeholder first
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")),
             (QStringList{kPlatzhalter, "adler", "Meier, Eva", "Zander"}));
    // The placeholder asked for stays current although the list was sorted anew with one entry
    // more.
    QCOMPARE(Kind<QComboBox>(*d, "ComboKampfrichter")->currentText(), kPlatzhalter);

    Waehle(*d, "Meier, Eva");
    QCOMPARE(Kind<QComboBox>(*d, "ComboKampfrichter")->currentText(), QStringLiteral("Meier, Eva"));
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("Meier, Eva"));
    QCOMPARE(Kind<QComboBox>(*d, "ComboGruppe")->currentIndex(), 1);
    QCOMPARE(Ausgewaehlt(Kind<TTabListBox>(*d, "Einsaetze")), (QList<int>{0, 2}));
    // The one message is the question from the save above. Filling the fields from a record must
    // not mark it as changed, or the next choice would ask again.
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);  // loading is no change
  }

  // A changed official is written back to its own record.
  void aendernUeberschreibt() {
    Kampfrichterordner o({1, 2}, {Kampfrichter("Huber", 1, {1}), Kampfrichter("Kurz", 2, {2})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, "Kurz");
    Tippe(*d, "Kurz, Anna");
    Klicke(*d, 0);
    m_Hinweise.Antworten({ErgebnisJa});
    QVERIFY(d->close());
    QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes("Huber", 1, {1}) + Satzbytes("Kurz, Anna", 2, {1, 2}));
  }

  void gleicherNameLaedtDenErsten() {
    Kampfrichterordner o({1, 2}, {Kampfrichter("Huber", 1, {1}), Kampfrichter("Huber", 3, {2})});
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")), (QStringList{kPlatzhalter, "Huber", "Huber"}));
    WaehleIndex(*d, 2);
    QCOMPARE(Kind<QComboBox>(*d, "ComboGruppe")->currentIndex(), 0);
    QCOMPARE(Ausgewaehlt(Kind<TTabListBox>(*d, "Einsaetze")), QList<int>{0});
    Klicke(*d, 1);
    m_Hinweise.Antworten({ErgebnisJa});
    QVERIFY(d->close());
    QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes("Huber", 1, {1, 2}) + Satzbytes("Huber", 3, {2}));
  }

  // The middle row shows that the remaining records move up and keep their file order: C, A, B
  // without A is C, B.
  void loeschen_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QString>("geloescht");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("bleiben");
    QTest::newRow("the only one") << QStringList{"A"} << "A" << int(ErgebnisJa) << QStringList{};
    QTest::newRow("the middle one") << QStringList{"C", "A", "B"} << "A" << int(ErgebnisJa) << QStringList{"C", "B"};
    QTest::newRow("No keeps it") << QStringList{"A"} << "A" << int(ErgebnisNein) << QStringList{"A"};
  }
  void loeschen() {
    QFETCH(QStringList, namen);
    QFETCH(QString, geloescht);
    QFETCH(int, antwort);
    QFETCH(QStringList, bleiben);
    QList<TKampfrichter> kari;
    for (const QString& n : namen) kari.append(Kampfrichter(n, 1, {1}));
    Kampfrichterordner o({1}, kari);
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, geloescht);
    Tippe(*d, "verworfen");  // a pending change is dropped, not asked about
    // One answer is enough; if the save question came as well, the comparison of the texts below
    // would fail.
    m_Hinweise.Antworten({antwort});
    QTest::mouseClick(Kind<QPushButton>(*d, "SchalterLoeschen"), Qt::LeftButton);

    QCOMPARE(Texte(m_Hinweise), QStringList{"Soll dieser Kampfrichter gelöscht werden ?"});
    QCOMPARE(m_Hinweise.Verlauf().first().vorgabe, KnopfNein);  // No: a reflex Enter deletes nobody
    QByteArray erwartet = PlatzhalterBytes();
    for (const QString& n : bleiben) erwartet += Satzbytes(n.toLatin1(), 1, {1});
    QCOMPARE(o.Kari(), erwartet);
    // The second file used while deleting must not be left behind, whatever the answer was.
    QVERIFY(!QFile::exists(o.wettkampf.Pfade().KariNeu));
    // After Yes and after No alike the dialog returns to the placeholder with the default name.
    // The typed "verworfen" is gone in both cases, so the final close() asks nothing.
    QCOMPARE(Kind<QComboBox>(*d, "ComboKampfrichter")->currentIndex(), 0);
    QCOMPARE(Kind<QComboBox>(*d, "ComboKampfrichter")->count(), bleiben.size() + 1);
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("neuer Name"));
    QVERIFY(d->close());
  }

  // "### neuer Name ###" after a change: the save question comes before the name field
  // takes the focus, so that a name typed at once never meets the question there.
  void frageVorDemNamensfeld() {
    Kampfrichterordner o({1}, {Kampfrichter("A", 1, {1})});
    auto d = Oeffne(o.wettkampf);
    QApplication::setActiveWindow(d.get());
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    Waehle(*d, "A");
    Tippe(*d, "B");
    auto* name = d->findChild<QLineEdit*>("EditName");
    // Stays -1 if the name field never receives the focus, which keeps that case apart from a
    // focus that came before the question (0).
    qsizetype fragenBeimFokus = -1;
    // Notes the moment of the focus from outside the dialog. It overrides a virtual function and
    // has no signals or slots, so it needs no Q_OBJECT, which a local class could not have.
    struct Zeuge : QObject {
      std::function<void()> bei;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) bei();
        // false passes the event on, so the field still gets its focus and behaves as usual.
        return false;
      }
    } zeuge;
    zeuge.bei = [&] { fragenBeimFokus = m_Hinweise.Verlauf().size(); };
    // The focus is moved away first, since a field that already has it gets no new FocusIn. The
    // filter is installed after that, so it sees just the focus set by the choice below.
    d->findChild<QComboBox*>("ComboKampfrichter")->setFocus();
    name->installEventFilter(&zeuge);
    m_Hinweise.Antworten({ErgebnisJa});
    Waehle(*d, kPlatzhalter);
    QCOMPARE(Texte(m_Hinweise), QStringList{"Datensatz wurde geändert.\n\nDatensatz speichern ?"});
    // 1 means that the question was already logged when the focus arrived.
    QCOMPARE(fragenBeimFokus, 1);
    name->removeEventFilter(&zeuge);
    QCOMPARE(name->text(), QStringLiteral("neuer Name"));
  }

  // No button is the default: Return presses the focused button, and nothing in a field.
  void returnDruecktNurDenFokussiertenKnopf() {
    Kampfrichterordner o({1}, {Kampfrichter("A", 1, {1})});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, "A");
    // QDialog would pass Return in a field on to a default button. No message and a dialog still
    // visible show that none was pressed.
    QTest::keyClick(Kind<QLineEdit>(*d, "EditName"), Qt::Key_Return);
    QVERIFY(Texte(m_Hinweise).isEmpty());
    QVERIFY(d->isVisible());
    m_Hinweise.Antworten({ErgebnisNein});
    Kind<QPushButton>(*d, "SchalterLoeschen")->setFocus();
    QTest::keyClick(Kind<QPushButton>(*d, "SchalterLoeschen"), Qt::Key_Return);
    QCOMPARE(Texte(m_Hinweise), QStringList{"Soll dieser Kampfrichter gelöscht werden ?"});
    QVERIFY(d->close());
  }

  // No drops the typed name and the selected line, and the choice still goes through: B is loaded
  // with its own section.
  void neinVerwirftAenderungen() {
    Kampfrichterordner o({1, 2}, {Kampfrichter("A", 1, {1}), Kampfrichter("B", 2, {2})});
    const QByteArray vorher = o.Kari();
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, "A");
    Tippe(*d, "Anders");
    Klicke(*d, 1);
    m_Hinweise.Antworten({ErgebnisNein});
    Waehle(*d, "B");
    QCOMPARE(Texte(m_Hinweise), QStringList{kFrage});
    QCOMPARE(o.Kari(), vorher);
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("B"));
    QCOMPARE(Ausgewaehlt(Kind<TTabListBox>(*d, "Einsaetze")), QList<int>{1});
  }

  void ohneAbschnittBleibtStehen() {
    Kampfrichterordner o({1, 2}, {Kampfrichter("A", 1, {1})});
    const QByteArray vorher = o.Kari();
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, kPlatzhalter);
    Tippe(*d, "Neu");
    // Yes tries to save, the missing section refuses it, and OK dismisses the error.
    m_Hinweise.Antworten({ErgebnisJa, ErgebnisOK});
    Waehle(*d, "A");
    QCOMPARE(Texte(m_Hinweise), (QStringList{kFrage, kKeinAbschnitt}));
    // The choice of "A" is taken back: index 0 is the placeholder, and the typed name is still
    // there to be completed.
    QCOMPARE(Kind<QComboBox>(*d, "ComboKampfrichter")->currentIndex(), 0);
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), QStringLiteral("Neu"));

    // closing asks again and refuses while the data cannot be saved
    m_Hinweise.Leeren();
    m_Hinweise.Antworten({ErgebnisJa, ErgebnisOK});
    // close() returns false when the dialog refuses to close, so the unsaved official is not lost.
    QVERIFY(!d->close());
    QVERIFY(d->isVisible());
    QCOMPARE(Texte(m_Hinweise), (QStringList{kFrage, kKeinAbschnitt}));
    QCOMPARE(o.Kari(), vorher);

    m_Hinweise.Antworten({ErgebnisNein});  // dropping the changes lets it close
    QVERIFY(d->close());
    QCOMPARE(o.Kari(), vorher);
  }

  // As the main screen uses it: created, scaled, run modally, released.
  void modalUndEndeSpeichert() {
    Kampfrichterordner o({1, 2});
    auto d = std::make_unique<TKampfrichterDlg>(o.wettkampf);
    d->Scalieren();
    // exec() blocks until the dialog closes, so the steps are queued beforehand and run inside its
    // event loop. The click on OK ends the loop.
    QTimer::singleShot(0, d.get(), [&] {
      Waehle(*d, kPlatzhalter);
      Tippe(*d, "Lang, Uwe");
      Klicke(*d, 0);
      m_Hinweise.Antworten({ErgebnisJa});
      QTest::mouseClick(Kind<QPushButton>(*d, "SchalterOK"), Qt::LeftButton);
    });
    d->exec();
    QVERIFY(!d->isVisible());
    QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes("Lang, Uwe", 1, {1}));

    d.reset();  // the next opening finds the official
    auto wieder = Oeffne(o.wettkampf);
    QCOMPARE(Eintraege(Kind<QComboBox>(*wieder, "ComboKampfrichter")), (QStringList{kPlatzhalter, "Lang, Uwe"}));
  }

  // By default QDialog answers Escape with reject(), which hides the dialog without a close event.
  // Here the save question must come first, and the refusal for the missing section keeps the
  // dialog open.
  void escapeSchliesstUeberFormClose() {
    Kampfrichterordner o({1});
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, kPlatzhalter);
    Tippe(*d, "Flink");
    m_Hinweise.Antworten({ErgebnisJa, ErgebnisOK});
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QVERIFY(d->isVisible());
    QCOMPARE(Texte(m_Hinweise), (QStringList{kFrage, kKeinAbschnitt}));
  }

  // Five extra bytes leave a size that is no whole number of records. The constructor stands
  // outside the try block, so the error is expected from Scalieren(), and it must name the file
  // and the kind of damage.
  void beschaedigteGroesse() {
    Kampfrichterordner o({1});
    QFile f(o.wettkampf.Pfade().Kari);
    QVERIFY(f.open(QIODevice::Append));
    f.write("12345");
    f.close();
    TKampfrichterDlg d(o.wettkampf);
    try {
      d.Scalieren();
      QFAIL("a damaged Kari.Dat was read");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), o.wettkampf.Pfade().Kari);
      QCOMPARE(e.Vorgang(), DateiFehler::Operation::Beschaedigt);
    }
  }

  // A group outside 1..3 is shown as the first group; only saving writes it.
  void gruppeAusserhalb() {
    // Group 7 has no entry in the group box and shows as index 0. Since showing it is no change,
    // closing asks nothing and the file still holds the 7.
    Kampfrichterordner o({1}, {Kampfrichter("A", 7, {1})});
    const QByteArray vorher = o.Kari();
    auto d = Oeffne(o.wettkampf);
    Waehle(*d, "A");
    QCOMPARE(Kind<QComboBox>(*d, "ComboGruppe")->currentIndex(), 0);
    QVERIFY(d->close());
    QCOMPARE(o.Kari(), vorher);
  }

  // Covers the largest list, with elements 1 to 255 all set in the record. selectAll() works
  // without a click, so the count label has to follow the selection itself.
  void zweihundertfuenfundfuenfzigAbschnitte() {
    QList<int> abschnitte;
    for (int a = 1; a <= 255; ++a) abschnitte.append(a);
    Kampfrichterordner o(abschnitte);
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(Kind<TTabListBox>(*d, "Einsaetze")->count(), 255);
    Waehle(*d, kPlatzhalter);
    Tippe(*d, "Alle");
    Kind<TTabListBox>(*d, "Einsaetze")->selectAll();
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), QStringLiteral("255 von 255\nAbschnitt(en) ausgewählt"));
    m_Hinweise.Antworten({ErgebnisJa});
    QVERIFY(d->close());
    QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes("Alle", 1, abschnitte));
  }

  void sprachen_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("platzhalter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("zahl");
    QTest::addColumn<QString>("frage");
    QTest::newRow("D") << 'D' << " Kampfrichter " << kPlatzhalter << "neuer Name"
                       << "Abschnitt 1\tam   01.05.2027"
                       << "1 von 1\nAbschnitt(en) ausgewählt" << kFrage;
    QTest::newRow("E") << 'E' << " Officials "
                       << " ### new name ###"
                       << "new name"
                       << "section 1\tat   01.05.2027"
                       << "1 of 1\nsection(s) selected"
                       << "Data has been changed.\n\nSave data ?";
    QTest::newRow("F") << 'F' << " Arbitres "
                       << " ### nom nouveau ###"
                       << "nom nouveau"
                       << "section 1\tle   01.05.2027"
                       << "1 sur 1\nsection(s) choisi(s)"
                       << "Les dates ont été changées.\n\nEntreposer les dates ?";
  }
  void sprachen() {
    QFETCH(char, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, platzhalter);
    QFETCH(QString, name);
    QFETCH(QString, zeile);
    QFETCH(QString, zahl);
    QFETCH(QString, frage);
    // Set before the dialog is built, so that it comes up in this language from the start.
    Programm::Sprache = sprache;
    Kampfrichterordner o({1});
    auto d = Oeffne(o.wettkampf);
    QCOMPARE(d->windowTitle(), titel);
    QCOMPARE(Kind<QGroupBox>(*d, "GruppeKampfrichter")->title(), titel);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")), QStringList{platzhalter});
    QCOMPARE(Eintraege(Kind<TTabListBox>(*d, "Einsaetze")), QStringList{zeile});
    // Picked by index, because the placeholder's text differs by language.
    WaehleIndex(*d, 0);
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->text(), name);
    // Selecting a line alone, with the name untouched, already counts as a change and raises the
    // question at close().
    Klicke(*d, 0);
    QCOMPARE(Kind<QLabel>(*d, "AbschnittLabel")->text(), zahl);
    m_Hinweise.Antworten({ErgebnisNein});
    QVERIFY(d->close());
    QCOMPARE(Texte(m_Hinweise), QStringList{frage});
  }

  // Added, changed and deleted on the demo competition, each opening reading what the last one left.
  void demoWettkampf() {
    QTemporaryDir ordner;
    // Needs the environment variable QEL_QUELLE to name the source folder that holds the demo
    // description.
    ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"),
                      ordner.path());
    const Wettkampfordner wettkampf(ordner.path());
    {
      auto d = Oeffne(wettkampf);
      QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")),
               (QStringList{kPlatzhalter, "Heinz-Günter Bäcker", "Ursula Weiß"}));
      QCOMPARE(Kind<TTabListBox>(*d, "Einsaetze")->count(), 4);
      Waehle(*d, kPlatzhalter);
      Tippe(*d, "Zoë Brandt");
      Klicke(*d, 1);
      m_Hinweise.Antworten({ErgebnisJa});
      QVERIFY(d->close());
    }
    {
      auto d = Oeffne(wettkampf);
      Waehle(*d, "Ursula Weiß");
      Klicke(*d, 0);
      Kind<QComboBox>(*d, "ComboGruppe")->setCurrentIndex(1);
      emit Kind<QComboBox>(*d, "ComboGruppe")->activated(1);
      m_Hinweise.Antworten({ErgebnisJa});
      // Leaving Ursula Weiß saves her, which uses up the first Yes. The second one, queued next,
      // confirms the deletion of the entry just loaded.
      Waehle(*d, "Heinz-Günter Bäcker");
      m_Hinweise.Antworten({ErgebnisJa});
      QTest::mouseClick(Kind<QPushButton>(*d, "SchalterLoeschen"), Qt::LeftButton);
      QVERIFY(d->close());
    }
    auto d = Oeffne(wettkampf);
    QCOMPARE(Eintraege(Kind<QComboBox>(*d, "ComboKampfrichter")),
             (QStringList{kPlatzhalter, "Ursula Weiß", "Zoë Brandt"}));
    QFile kari(wettkampf.Pfade().Kari);
    QVERIFY(kari.open(QIODevice::ReadOnly));
    // \xdf and \xeb are the single bytes for ß and ë in code page 1252, the form in which names
    // are stored. The deleted record is gone, and the new official follows the changed one.
    QCOMPARE(kari.readAll(),
             PlatzhalterBytes() + Satzbytes("Ursula Wei\xdf", 2, {1, 3, 4}) + Satzbytes("Zo\xeb Brandt", 1, {2}));
  }

  void hilfe() {
    Kampfrichterordner o({1});
    auto d = Oeffne(o.wettkampf);
    QTest::mouseClick(Kind<QPushButton>(*d, "HelpBtn"), Qt::LeftButton);
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("Kampfrichter"));
  }

  // Scaled from the design size once, however often Scalieren is called.
  void skalierung() {
    Kampfrichterordner o({1});
    // 1280/640 doubles the design size. It is set before Oeffne(), which already scales; if the
    // second call scaled again, the name field would be 1000 wide instead of 500.
    Programm::SkalierZaehler = 1280;
    auto d = Oeffne(o.wettkampf);
    d->Scalieren();
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->geometry(), QRect(24, 70, 500, 42));
    QCOMPARE(d->size(), QSize(1132, 590));
    QCOMPARE(d->font().pointSize(), 16);
    QCOMPARE(Kind<QLineEdit>(*d, "EditName")->objectName(), QStringLiteral("EditName"));
    // The tab stop stays at 66, the value found at scale 1 in abschnittsliste(), so it does not
    // grow with the dialog.
    QCOMPARE(Kind<TTabListBox>(*d, "Einsaetze")->Tabstopp(), 66);
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included here, after
// the class it refers to.
QEL_OBERFLAECHENTEST_MAIN(TestKampfrichterDlg)
#include "test_kampfrichterdlg.moc"
