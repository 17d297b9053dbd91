/*
 * Drives the entering-club dialog through its widgets and handlers and compares what it shows,
 * which messages it raises and which bytes it leaves in the club file. The file is a row of
 * 380-byte records: record 0 is filler that must survive, and record 1 holds the club the dialog
 * loads and saves. Before each test the file is reset to record 0 and a fresh dialog is built; a
 * test may then rewrite the file, opens the dialog and acts on it. Replies to message boxes have
 * to be queued before the action that raises them.
 */
#include <QtTest>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Oberflaechentest.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "fenster/club/TmeldenderVerein.h"
#include "fenster/club/TSchwimmverband.h"
#include "kern/club/Verbaende.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "kern/data/DateiFehler.h"
#include "Vereinsfelder.h"

namespace {

// Record bytes written by hand from the club file's layout.
void Kurzstring(QByteArray& satz, int offset, const QByteArray& text) {
  // A length byte comes first, then the text without a terminator: "SV Poseidon" at offset 2 puts
  // 11 into byte 2 and the letters into bytes 3 to 13. Nothing checks the field's width here, so a
  // longer text would run into the next field.
  satz[offset] = char(text.size());
  for (int i = 0; i < text.size(); ++i) satz[offset + 1 + i] = text[i];
}

// The expected or stored record 1. The defaults equal what a save of the club from
// FuelleGueltigenVerein writes, so a test changes just the members in which its case differs.
// Texts are single-byte, hence \xf6 for the ö in Köln.
struct Satz1 {
  quint16 reserviert = 0;
  QByteArray name = "SV Poseidon", verband = "#16", partner = "Eva Meier", strasse = "Hafenweg 3", plz = "50667",
             ort = "K\xf6ln", land = "Germany", telefon = "+49 221 1234567", fax = "???", mail = "eva@poseidon.de",
             id = "4711";

  QByteArray Bytes() const {
    // Zero filling matters: whole files are compared, so the bytes behind each text must be zero
    // in a saved record too. A 40-character field takes 41 bytes with its length, which is why the
    // name at 2 is followed by the federation code at 43.
    QByteArray b(380, '\0');
    // Low byte first, whatever the byte order of the machine: 0x1234 becomes 0x34, 0x12.
    b[0] = char(reserviert & 0xff);
    b[1] = char(reserviert >> 8);
    Kurzstring(b, 2, name);
    Kurzstring(b, 43, verband);
    Kurzstring(b, 47, partner);
    // The shortest field but one: a length and three characters, bytes 43 to 46, enough for "#16"
    // or "AUT".
    Kurzstring(b, 88, strasse);
    Kurzstring(b, 129, plz);
    Kurzstring(b, 170, ort);
    Kurzstring(b, 211, land);
    Kurzstring(b, 252, telefon);
    Kurzstring(b, 293, fax);
    Kurzstring(b, 334, mail);
    // A length and four digits fill bytes 375 to 379 and so end the record exactly at 380.
    Kurzstring(b, 375, id);
    return b;
  }
};

// The organiser's record 0: any bytes; the dialog must never change one of them.
// QTest::keyClicks takes Latin-1 only: each character as a key press carrying its text.
void Tippe(QWidget* feld, const QString& text) {
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
  // The key code is 0 because a line edit inserts the event's text.
  for (QChar c : text) {
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(feld, &druck);
  }
}

QByteArray Satz0() {
  QByteArray b(380, '\0');
  // Gives 11, 48, 85 and so on. As 37 is odd, the pattern repeats only after 256 bytes, so a
  // shifted or partly overwritten record 0 shows up in the comparison.
  for (int i = 0; i < b.size(); ++i) b[i] = char((i * 37 + 11) & 0xff);
  return b;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, and init and cleanup run around each row. The helpers above the slots are not
// run as tests themselves.
class TestMeldenderVerein : public Oberflaechentest {
  Q_OBJECT

  QTemporaryDir m_Ordner;
  // Declared before m_Dlg and therefore destroyed after it, since the dialog is constructed with
  // this object.
  Wettkampfordner m_Wettkampf;
  // Path of the club file inside the temporary folder, set once in initTestCase and used by both
  // file helpers.
  QString m_Datei;
  // Rebuilt by init for every test or data row, so no field content or appended nation carries
  // over.
  std::unique_ptr<TmeldenderVerein> m_Dlg;

  // Replaces the whole file. The data is flushed when f goes out of scope, so the dialog can read
  // it as soon as this returns. A failing QVERIFY marks the test as failed but leaves just this
  // helper, not the calling test.
  void LegeDateiAn(const QByteArray& inhalt) {
    QFile f(m_Datei);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
  }
  // A file that cannot be opened gives an empty array, which then fails the comparison with the
  // expected records.
  QByteArray Dateiinhalt() const {
    QFile f(m_Datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Opens the dialog as the club button does, without its modal loop.
  TmeldenderVerein& Oeffne(char sprache = 'D') {
    // The language must be set before SetzeSprache and FormActivate, which fill the texts and load
    // the record. A second call in one test reopens the same dialog object, so references taken
    // earlier stay valid and the file is read again.
    Programm::Sprache = sprache;
    m_Dlg->SetzeSprache();
    m_Dlg->FormActivate();
    m_Dlg->show();
    return *m_Dlg;
  }
  // setCurrentIndex does not emit activated as a user's pick does, so the handler is called by
  // hand. Position -1 clears the selection.
  void Waehle(TmeldenderVerein& d, int position) {
    Kind<QComboBox>(d, "Verband")->setCurrentIndex(position);
    d.VerbandChange();
  }
  // Types `eingabe` into the nation-code dialog once it is up and presses its OK.
  static void GibKuerzelEin(const QString& eingabe) {
    // Must be called before SchalterVerbandClick, which blocks in the modal dialog: the zero timer
    // fires inside that dialog's event loop. The text is captured by value because the lambda runs
    // after this function has returned.
    QTimer::singleShot(0, [eingabe] {
      auto* d = qobject_cast<TSchwimmverband*>(QApplication::activeModalWidget());
      QVERIFY(d);
      QTest::keyClicks(Kind<QLineEdit>(*d, "EditFina"), eingabe);
      Kind<QPushButton>(*d, "SchalterOK")->click();
    });
  }

 private slots:
  void initTestCase() { m_Datei = m_Ordner.filePath(QStringLiteral("m_Verein.dat")); }
  // The file is written before the folder is opened and the dialog built. Without a record 1 the
  // dialog starts with its defaults; tests that need a stored club call LegeDateiAn again before
  // Oeffne. Clearing the messages keeps the counts in Verlauf per test.
  void init() {
    LegeDateiAn(Satz0());
    m_Wettkampf.Oeffne(m_Ordner.path());
    m_Hinweise.Leeren();
    m_Dlg = std::make_unique<TmeldenderVerein>(m_Wettkampf);
    m_Dlg->Scalieren();
  }
  void cleanup() { m_Dlg.reset(); }

  void ersterStart_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("abbruch");
    QTest::addColumn<QString>("nation20");
    QTest::newRow("D") << 'D' << "meldender Verein"
                       << "Abbruch"
                       << "Albanien   ( ALB )";
    QTest::newRow("E") << 'E' << "Entering Club"
                       << "Cancel"
                       << "Albania   ( ALB )";
    QTest::newRow("F") << 'F' << "association inscriptant"
                       << "Annuler"
                       << "Albanie   ( ALB )";
  }
  void ersterStart() {
    QFETCH(char, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, abbruch);
    QFETCH(QString, nation20);
    TmeldenderVerein& d = Oeffne(sprache);
    QCOMPARE(d.windowTitle(), titel);
    QCOMPARE(Kind<QPushButton>(d, "SchalterAbbruch")->text(), abbruch);
    // Position 20 is the first nation, directly behind the separator at 19, and its wording
    // depends on the language.
    QCOMPARE(Kind<QComboBox>(d, "Verband")->itemText(20), nation20);
    for (QLineEdit* feld : {Kind<QLineEdit>(d, "Vereinsname"), Kind<QLineEdit>(d, "Partner"),
                            Kind<QLineEdit>(d, "Strasse"), Kind<QLineEdit>(d, "PLZ"), Kind<QLineEdit>(d, "Ort"),
                            Kind<QLineEdit>(d, "Telefon"), Kind<QLineEdit>(d, "Fax"), Kind<QLineEdit>(d, "eMail")})
      QCOMPARE(feld->text(), QStringLiteral("???"));
    // displayText is compared because text() leaves out the blank characters of an input mask.
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("????"));
    QVERIFY(Kind<QLineEdit>(d, "EditID")->isEnabled());
    QCOMPARE(Kind<QComboBox>(d, "Land")->currentText(), QStringLiteral("Germany"));
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), QStringLiteral("DSV - Nordrhein-Westfalen"));
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    QVERIFY(Kind<QPushButton>(d, "SchalterAbbruch")->isDefault());
    QCOMPARE(d.focusWidget(), Kind<QLineEdit>(d, "Vereinsname"));
    QCOMPARE(Kind<QLineEdit>(d, "Vereinsname")->selectedText(), QStringLiteral("???"));
    QCOMPARE(Kind<QLabel>(d, "LabelVerein")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(Kind<QLabel>(d, "LabelFax")->palette().color(QPalette::WindowText) != QColor(Qt::red));
  }

  // Each row starts from a valid club and changes one thing, so a wrong result points to one rule.
  // Positions used: 9 is a regional federation, 18 the selection team, 19 the separator, 51 a
  // nation, -1 no selection.
  void okRegel_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("verband");
    QTest::addColumn<bool>("ok");
    QTest::newRow("all given") << ""
                               << "" << 9 << true;
    QTest::newRow("name empty") << "Vereinsname"
                                << "" << 9 << false;
    QTest::newRow("name blanks only") << "Vereinsname"
                                      << "   " << 9 << false;
    QTest::newRow("name with ?") << "Vereinsname"
                                 << "SV ?" << 9 << false;
    QTest::newRow("contact ???") << "Partner"
                                 << "???" << 9 << false;
    QTest::newRow("street empty") << "Strasse"
                                  << "" << 9 << false;
    QTest::newRow("postcode empty") << "PLZ"
                                    << "" << 9 << false;
    QTest::newRow("town with ?") << "Ort"
                                 << "K?ln" << 9 << false;
    QTest::newRow("country empty") << "Land"
                                   << "" << 9 << false;
    QTest::newRow("country free text") << "Land"
                                       << "Atlantis" << 9 << true;
    QTest::newRow("telephone empty") << "Telefon"
                                     << "" << 9 << false;
    QTest::newRow("e-mail ???") << "eMail"
                                << "???" << 9 << false;
    QTest::newRow("fax takes no part") << "Fax"
                                       << "" << 9 << true;
    QTest::newRow("club number partly typed") << "EditID"
                                              << "47" << 9 << false;
    QTest::newRow("club number 0000") << "EditID"
                                      << "0000" << 9 << false;
    QTest::newRow("club number 9999") << "EditID"
                                      << "9999" << 9 << false;
    // The federation may dictate the number: 9999 and 0000 are refused when typed for a regional
    // federation, yet valid when the selection team or a nation sets them.
    QTest::newRow("selection team fixes 9999") << ""
                                               << "" << 18 << true;
    QTest::newRow("nation fixes 0000") << ""
                                       << "" << 51 << true;
    QTest::newRow("separator") << ""
                               << "" << 19 << false;
    QTest::newRow("nothing selected") << ""
                                      << "" << -1 << false;
  }
  // The federation is chosen before the field is changed, because choosing one may rewrite the
  // club number and would undo the row's value. Exactly one of OK and Abbruch is the default
  // button, matching whether OK is enabled.
  void okRegel() {
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    QFETCH(int, verband);
    QFETCH(bool, ok);
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    if (verband == 19) m_Hinweise.Antworten({ErgebnisOK});  // the separator cannot be chosen
    Waehle(d, verband);
    if (feld == QLatin1String("Land"))
      Kind<QComboBox>(d, "Land")->setEditText(wert);
    else if (!feld.isEmpty())
      d.findChild<QLineEdit*>(feld)->setText(wert);
    QCOMPARE(Kind<QPushButton>(d, "SchalterOK")->isEnabled(), ok);
    QCOMPARE(Kind<QPushButton>(d, "SchalterOK")->isDefault(), ok);
    QCOMPARE(Kind<QPushButton>(d, "SchalterAbbruch")->isDefault(), !ok);
  }

  void telefonUndFax_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("danach");
    QTest::newRow("telephone with blanks before +") << "Telefon"
                                                    << "   +49 221 1" << true << "   +49 221 1";
    QTest::newRow("telephone national") << "Telefon"
                                        << "0221 1234567" << false << "0221 1234567";
    QTest::newRow("telephone empty") << "Telefon"
                                     << "" << false << "";
    QTest::newRow("fax empty becomes ???") << "Fax"
                                           << "  " << true << "???";
    QTest::newRow("fax ??? is not tested") << "Fax"
                                           << "???" << true << "???";
    QTest::newRow("fax national") << "Fax"
                                  << "0221 99" << false << "0221 99";
    QTest::newRow("fax international") << "Fax"
                                       << "+49 221 99" << true << "+49 221 99";
  }
  void telefonUndFax() {
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    QFETCH(bool, angenommen);
    QFETCH(QString, danach);
    TmeldenderVerein& d = Oeffne('E');
    auto* f = d.findChild<QLineEdit*>(feld);
    f->setText(wert);
    // Moves the focus away first, so that finding it on the field after a refusal proves the
    // handler put it back.
    Kind<QLineEdit>(d, "Vereinsname")->setFocus();
    if (!angenommen) m_Hinweise.Antworten({ErgebnisOK});
    QCOMPARE(feld == QLatin1String("Telefon") ? d.TelefonExit() : d.FaxExit(), angenommen);
    QCOMPARE(f->text(), danach);
    // An accepted value must raise no message at all, a refused one exactly one.
    QCOMPARE(m_Hinweise.Verlauf().size(), angenommen ? 0 : 1);
    if (!angenommen) {
      const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
      QCOMPARE(m.text, QStringLiteral("Please enter the phone-number\nin international way of writing !\n\n"
                                      "i.e.:    +44 171 1234567\n( +44 for UK, 171 for London )"));
      QCOMPARE(m.art, Hinweisart::Fehler);
      QCOMPARE(m.knoepfe, QList<Knopf>{KnopfOK});
      QCOMPARE(d.focusWidget(), f);
    }
  }

  // A refused address is told with what is wrong, as the telephone field tells its rule.
  void eMail_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<QString>("grund");  // the message's last part; none for a valid address
    QTest::newRow("shortest") << "a@b.c" << true << "a@b.c"
                              << "";
    QTest::newRow("trimmed") << "  eva@x.de " << true << "eva@x.de"
                             << "";
    QTest::newRow("empty becomes ???") << "  " << true << "???"
                                       << "";
    // The dot has to follow the @: the one in "a.b" before it does not count.
    QTest::newRow("no dot after @") << "a.b@c" << false << "a.b@c"
                                    << "A dot is missing after the @ (a name such as club.org).";
    QTest::newRow("local host") << "verein@localhost" << false << "verein@localhost"
                                << "A dot is missing after the @ (a name such as club.org).";
    QTest::newRow("second @") << "a@b@c.d" << false << "a@b@c.d"
                              << "It holds the sign @ more than once.";
    QTest::newRow("blank inside") << "a b@c.d" << false << "a b@c.d"
                                  << "It holds a blank.\nAllowed are A-Z, a-z, 0-9 and - . _ @";
    QTest::newRow("no @") << "ab.cd" << false << "ab.cd"
                          << "The sign @ is missing.";
    QTest::newRow("umlaut") << "jörg@x.de" << false << "jörg@x.de"
                            << "It holds the character \"ö\".\nAllowed are A-Z, a-z, 0-9 and - . _ @";
  }
  void eMail() {
    QFETCH(QString, wert);
    QFETCH(bool, gueltig);
    QFETCH(QString, danach);
    QFETCH(QString, grund);
    TmeldenderVerein& d = Oeffne('E');
    auto* feld = Kind<QLineEdit>(d, "eMail");
    feld->setText(wert);
    Kind<QLineEdit>(d, "Vereinsname")->setFocus();
    if (!gueltig) m_Hinweise.Antworten({ErgebnisOK});
    QCOMPARE(d.eMailExit(), gueltig);
    QCOMPARE(feld->text(), danach);
    QCOMPARE(d.focusWidget(), gueltig ? Kind<QLineEdit>(d, "Vereinsname") : feld);
    if (gueltig) {
      QVERIFY(m_Hinweise.Verlauf().isEmpty());
      return;
    }
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
    QCOMPARE(m.text, "The e-mail address\n" + danach + "\nis not valid.\n\n" + grund);
    QCOMPARE(m.art, Hinweisart::Fehler);
    QCOMPARE(m.knoepfe, QList<Knopf>{KnopfOK});
  }

  // Moving on to another field runs the field's check; a message box taking the focus
  // or a check putting it back does not (two wrong fields never pass it to and fro).
  void verlassenPrueft() {
    TmeldenderVerein& d = Oeffne();
    // Real focus events reach only an active window. The tests that call the exit handlers
    // directly do not depend on this.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Kind<QLineEdit>(d, "Telefon")->setFocus(Qt::TabFocusReason);
    Kind<QLineEdit>(d, "Telefon")->setText(QStringLiteral("0221 1"));
    // Queued before the focus moves, because leaving the telephone raises the message.
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QLineEdit>(d, "Fax")->setFocus(Qt::TabFocusReason);
    // The QTRY macros keep the event loop running until the condition holds, so the test does not
    // rely on the check finishing inside setFocus.
    QTRY_COMPARE(m_Hinweise.Verlauf().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), Kind<QLineEdit>(d, "Telefon"));
    // The telephone is corrected first; otherwise leaving it for the e-mail field would raise
    // another message and use up the reply meant for "eva@".
    Kind<QLineEdit>(d, "Telefon")->setText(QStringLiteral("+49 1"));
    Kind<QLineEdit>(d, "eMail")->setText(QStringLiteral("eva@"));
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QLineEdit>(d, "eMail")->setFocus(Qt::MouseFocusReason);
    Kind<QLineEdit>(d, "Ort")->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Kind<QLineEdit>(d, "eMail"));
    // One message for the telephone and one for the e-mail; the moves back to the wrong fields
    // have added none.
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
  }

  // NRW: stored as "#16", selected again on the next opening, printed with its own number 17.
  void nordrheinWestfalenGespeichertUndWiedergewaehlt() {
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    Kind<QLineEdit>(d, "Telefon")->setText(QStringLiteral("   +49 221 1234567"));
    Kind<QLineEdit>(d, "Fax")->setText(QString());
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(d.result(), int(ErgebnisOK));
    // The file grows from one record to two, with record 0 unchanged in front.
    QCOMPARE(Dateiinhalt(), Satz0() + Satz1{}.Bytes());

    // Selects another federation before reopening, so position 9 afterwards can only come from the
    // stored "#16".
    Waehle(d, 0);
    Oeffne();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentIndex(), 9);
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("4711"));
    QCOMPARE(Kind<QLineEdit>(d, "Ort")->text(), QStringLiteral("Köln"));
    QCOMPARE(Kind<QLineEdit>(d, "Fax")->text(), QStringLiteral("???"));
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    QCOMPARE(VerbandText(QStringLiteral("#16")), QStringLiteral("DSV - Nordrhein-Westfalen [17]"));
  }

  // The selection team at position 18 is stored as "#98" with the number 9999. The number field is
  // locked while it is selected, and again after the stored record is loaded.
  void auswahlmannschaft() {
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    Waehle(d, 18);
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("9999"));
    QVERIFY(!Kind<QLineEdit>(d, "EditID")->isEnabled());
    d.SchalterOKClick();
    Satz1 erwartet;
    erwartet.verband = "#98";
    erwartet.id = "9999";
    // mid(380) skips record 0 and leaves the saved club.
    QCOMPARE(Dateiinhalt().mid(380), erwartet.Bytes());
    Oeffne();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentIndex(), 18);
    QVERIFY(!Kind<QLineEdit>(d, "EditID")->isEnabled());
  }

  // The separator is a list entry like the others and can be reached, so picking it is answered
  // with a message, the focus stays on the list and OK is disabled.
  void trennlinie() {
    TmeldenderVerein& d = Oeffne('F');
    FuelleGueltigenVerein(d);
    m_Hinweise.Antworten({ErgebnisOK});
    Waehle(d, 19);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf().first().text, QStringLiteral("Ne peut pas être choisi !"));
    QCOMPARE(m_Hinweise.Verlauf().first().art, Hinweisart::Fehler);
    QCOMPARE(d.focusWidget(), Kind<QComboBox>(d, "Verband"));
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
  }

  // "AUT" selects the listed Austria; back to a regional federation the fixed
  // "0000" becomes "????", so a real number must be typed again.
  void gelisteteNationUndZurueck() {
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    // Typed in small letters to show that case does not matter. As AUT is listed, the entry is
    // selected and the count stays at 69.
    GibKuerzelEin(QStringLiteral("aut"));
    d.SchalterVerbandClick();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), QStringLiteral("Österreich   ( AUT )"));
    QCOMPARE(Kind<QComboBox>(d, "Verband")->count(), 69);
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("0000"));
    QVERIFY(!Kind<QLineEdit>(d, "EditID")->isEnabled());
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());

    // A key press on the list takes the dialog's own signal path, unlike Waehle, which calls the
    // handler itself.
    QTest::keyClick(Kind<QComboBox>(d, "Verband"), Qt::Key_Home);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentIndex(), 0);
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("????"));
    QVERIFY(Kind<QLineEdit>(d, "EditID")->isEnabled());
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
  }

  // An unlisted code is appended in the language's words; the next one replaces it.
  void unbekannteNationAngehaengtUndErsetzt() {
    TmeldenderVerein& d = Oeffne('E');
    FuelleGueltigenVerein(d);
    GibKuerzelEin(QStringLiteral("usa"));
    d.SchalterVerbandClick();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->count(), 70);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), QStringLiteral("other   ( USA )"));
    GibKuerzelEin(QStringLiteral("CAN"));
    d.SchalterVerbandClick();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->count(), 70);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), QStringLiteral("other   ( CAN )"));
    QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("0000"));
    d.SchalterOKClick();
    Satz1 erwartet;
    erwartet.verband = "CAN";
    erwartet.id = "0000";
    QCOMPARE(Dateiinhalt().mid(380), erwartet.Bytes());

    // The stored unlisted code comes back as the appended entry, also in another language.
    Oeffne('D');
    // The file holds the bare code "CAN"; the words around it are built on opening, hence "andere"
    // in German where the same entry read "other" in English.
    QCOMPARE(Kind<QComboBox>(d, "Verband")->count(), 70);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), QStringLiteral("andere   ( CAN )"));
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    QCOMPARE(VerbandText(QStringLiteral("CAN")), QStringLiteral("FINA-Code:  \"CAN\""));
  }

  void deutscherCodeAbgewiesen_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("GER") << "GER";
    QTest::newRow("DSV") << "dsv";
  }
  // The codes for Germany as a whole are refused in either case, since a German club needs its
  // regional federation. The selection moves from the preset position 9 to 0, nothing is appended,
  // and the club number stays open for typing.
  void deutscherCodeAbgewiesen() {
    QFETCH(QString, code);
    TmeldenderVerein& d = Oeffne('E');
    GibKuerzelEin(code);
    m_Hinweise.Antworten({ErgebnisOK});
    d.SchalterVerbandClick();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentIndex(), 0);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->count(), 69);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf().first().text,
             QStringLiteral("Please, select the concerning German national swimming Federation !\n(   DSV - ???   )"));
    QCOMPARE(m_Hinweise.Verlauf().first().art, Hinweisart::Information);
    QVERIFY(Kind<QLineEdit>(d, "EditID")->isEnabled());
  }

  // Stored codes the dialog never writes open it without harm.
  void fremdeGespeicherteCodes_data() {
    QTest::addColumn<QByteArray>("verband");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("eintrag");
    // Codes that match no entry and are no nation code leave the list without a selection, -1.
    // "XYZ" has the form of a nation code and is appended at 69, behind positions 0 to 68.
    QTest::newRow("# outside the table") << QByteArray("#42") << -1 << "";
    QTest::newRow("# without digits") << QByteArray("#") << -1 << "";
    QTest::newRow("empty") << QByteArray() << -1 << "";
    QTest::newRow("not a nation code") << QByteArray("a1") << -1 << "";
    QTest::newRow("unlisted nation") << QByteArray("XYZ") << 69 << "andere   ( XYZ )";
  }
  void fremdeGespeicherteCodes() {
    QFETCH(QByteArray, verband);
    QFETCH(int, position);
    QFETCH(QString, eintrag);
    Satz1 s;
    s.verband = verband;
    s.id = "0000";
    LegeDateiAn(Satz0() + s.Bytes());
    TmeldenderVerein& d = Oeffne();
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentIndex(), position);
    QCOMPARE(Kind<QComboBox>(d, "Verband")->currentText(), eintrag);
    if (position < 0) {
      // The stored "0000" is not taken over when no nation is selected; the number has to be typed
      // anew. No message appears on opening in either case.
      QCOMPARE(Kind<QLineEdit>(d, "EditID")->displayText(), QStringLiteral("????"));
      QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    } else {
      QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    }
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  void abbruchSpeichertNichts() {
    Satz1 s;
    // A reserved value other than zero, so that a rewrite of the record which dropped it would
    // show in the comparison.
    s.reserviert = 0xBEEF;
    const QByteArray vorher = Satz0() + s.Bytes();
    LegeDateiAn(vorher);
    TmeldenderVerein& d = Oeffne();
    Kind<QLineEdit>(d, "Vereinsname")->setText(QStringLiteral("Anderer Name"));
    // Also makes the dialog set 9999, so the cancel has to discard a change the dialog made itself
    // as well as the typed name.
    Waehle(d, 18);
    Kind<QPushButton>(d, "SchalterAbbruch")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(ErgebnisAbbruch));
    QCOMPARE(Dateiinhalt(), vorher);
  }

  // Return presses the button that has the focus, not the default OK.
  void returnDruecktDenKnopfMitFokus() {
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    // OK is made the default and the club is valid, so if Return went to the default button, a
    // record 1 would be written and the last comparison would fail.
    d.SetzeSchalterOK();
    QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isDefault());
    Kind<QPushButton>(d, "SchalterAbbruch")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Kind<QPushButton>(d, "SchalterAbbruch"), Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(ErgebnisAbbruch));
    QCOMPARE(Dateiinhalt(), Satz0());
  }

  // Saving again replaces record 1 only, keeps its reserved bytes and writes
  // nothing of the old text behind the new lengths.
  void erneutSpeichern() {
    Satz1 alt;
    alt.reserviert = 0x1234;
    // 38 characters, while "SV Poseidon" has 11: bytes 14 to 40 held old text and must be zero
    // after saving.
    alt.name = "Ein sehr langer alter Vereinsname e.V.";
    QByteArray altBytes = alt.Bytes();
    altBytes[300] = 'x';  // behind the length of the fax "???"
    LegeDateiAn(Satz0() + altBytes);
    TmeldenderVerein& d = Oeffne();
    // The blanks around the name are accepted in the field but cut off before it is stored.
    Kind<QLineEdit>(d, "Vereinsname")->setText(QStringLiteral("  SV Poseidon  "));
    d.SchalterOKClick();
    Satz1 neu;
    neu.reserviert = 0x1234;
    QCOMPARE(Dateiinhalt(), Satz0() + neu.Bytes());
  }

  // Calls the OK handler directly with an address that has no dot after the @. The save is refused
  // as a whole: the dialog stays open, the focus is on the e-mail and no record 1 is appended.
  void okPrueftDasFeldImFokus() {
    TmeldenderVerein& d = Oeffne();
    FuelleGueltigenVerein(d);
    Kind<QLineEdit>(d, "eMail")->setText(QStringLiteral("eva@poseidon"));
    m_Hinweise.Antworten({ErgebnisOK});
    d.SchalterOKClick();
    QVERIFY(d.isVisible());
    QCOMPARE(d.focusWidget(), Kind<QLineEdit>(d, "eMail"));
    QCOMPARE(Dateiinhalt(), Satz0());
  }

  void eingabeNurWasDieDateiFasst() {
    TmeldenderVerein& d = Oeffne();
    Kind<QLineEdit>(d, "Vereinsname")->clear();
    Tippe(Kind<QLineEdit>(d, "Vereinsname"), QStringLiteral("Łódź € 1"));
    // "Ł" and "ź" have no place in the file's single-byte character set and are dropped one by
    // one, while "ó" and "€" pass. The rest of the input is kept.
    QCOMPARE(Kind<QLineEdit>(d, "Vereinsname")->text(), QStringLiteral("ód € 1"));
    Kind<QLineEdit>(d, "Partner")->clear();
    QTest::keyClicks(Kind<QLineEdit>(d, "Partner"), QString(45, QLatin1Char('a')));
    // 40 is what the field in the record can hold; the last five letters are ignored.
    QCOMPARE(Kind<QLineEdit>(d, "Partner")->text().size(), 40);
    Kind<QComboBox>(d, "Land")->lineEdit()->clear();
    Tippe(Kind<QComboBox>(d, "Land")->lineEdit(), QStringLiteral("Ελλάδα"));
    QCOMPARE(Kind<QComboBox>(d, "Land")->currentText(), QString());
    // ";" separates the entry file's fields: refused in every field, with a beep
    for (QLineEdit* feld :
         {Kind<QLineEdit>(d, "Vereinsname"), Kind<QLineEdit>(d, "Partner"), Kind<QLineEdit>(d, "Strasse"),
          Kind<QLineEdit>(d, "PLZ"), Kind<QLineEdit>(d, "Ort"), Kind<QComboBox>(d, "Land")->lineEdit(),
          Kind<QLineEdit>(d, "Telefon"), Kind<QLineEdit>(d, "Fax"), Kind<QLineEdit>(d, "eMail")}) {
      feld->clear();
      // Created after clear(), so the one rejection counted belongs to the ";".
      QSignalSpy abgewiesen(feld, &QLineEdit::inputRejected);
      Tippe(feld, QStringLiteral("a;b"));
      QCOMPARE(feld->text(), QStringLiteral("ab"));
      QCOMPARE(abgewiesen.size(), 1);
    }
  }

  void beschaedigteDatei_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("not whole records") << Satz0() + QByteArray(100, 'x');
    QByteArray langerName = Satz1{}.Bytes();
    // Overwrites the length byte of the name with 41, one more than its field holds. The other row
    // fails on size: 380 + 100 = 480 bytes is no multiple of 380.
    langerName[2] = char(41);
    QTest::newRow("name longer than its field") << Satz0() + langerName;
  }
  void beschaedigteDatei() {
    QFETCH(QByteArray, inhalt);
    LegeDateiAn(inhalt);
    // exec() has to throw before the dialog appears, and the error must name the club file.
    // Reaching QFAIL means the damaged file was accepted.
    try {
      m_Dlg->exec();
      QFAIL("no file error");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), m_Datei);
    }
    QVERIFY(!m_Dlg->isVisible());
  }

  // Asking for help records the topic and must not close the dialog.
  void hilfe() {
    TmeldenderVerein& d = Oeffne();
    Kind<QPushButton>(d, "SchalterHilfe")->click();
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("meldender_Verein"));
    QVERIFY(d.isVisible());
  }
};

// The test class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included
// here, after the class, or its meta-object would be missing at link time.
QEL_OBERFLAECHENTEST_MAIN(TestMeldenderVerein)
#include "test_meldenderverein.moc"
