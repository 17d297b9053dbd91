// The entry dialog's slots, times, saving, deleting and closing, through its real widgets.
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "fenster/common/Ordnerwahl.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Meldungssatz.h"
#include "fenster/entries/TMeldeDialog.h"
#include "fenster/entries/TSchwimmerImport.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// Events 1..10: odd numbers men, even numbers women, all years; 11 and 12 relays for "Offen".
void LegeWettkampfMitStaffelnAn(const QString& ordner, bool mitStunden) {
  TVeranstaltung kopf;
  kopf.Bezeichnung = T("Pfingstschwimmfest");
  kopf.Veranstaltungsort = T("Stadtbad");
  kopf.ZeitMitStunden = mitStunden;
  Ordnersaetze s{.Kopf = {kopf},
                 .Wettkaempfe = {TWettkampf{}},
                 .Meldegelder = {TMeldegeld{10.0}},
                 .Schwimmer = {VorlageEinzel(mitStunden)},
                 .Staffeln = {VorlageStaffel(mitStunden)}};
  for (int i = 1; i <= 12; ++i) {
    TWettkampf w;
    w.WkNr = QString::number(i);
    w.BezeichnungD = QStringLiteral("%1 m Freistil").arg(50 * i);
    w.BezeichnungE = QStringLiteral("%1 m freestyle").arg(50 * i);
    w.BezeichnungF = QStringLiteral("%1 m nage libre").arg(50 * i);
    w.Abschnitt = static_cast<quint8>(1 + i / 6);
    w.Datum = T("12.05.2007");
    w.Geschlecht = i > 10 ? 'x' : i % 2 ? 'M' : 'W';
    w.JahrgangVon = T("u.ä.");
    w.JahrgangBis = T("u.j.");
    if (i > 10) w.Altersklassen[0] = T("Offen");
    s.Wettkaempfe << w;
    s.Meldegelder << TMeldegeld{2.5};
  }
  LegeOrdnerAn(ordner, s);
}

// A swimmer of 2008 without entries.
TEinzelmeldung Schwimmer(const char* familienname, const char* vorname, char geschlecht = 'M') {
  return ::Schwimmer(T(familienname), T(vorname), {}, T("2008"), geschlecht, {});
}

}  // namespace

class TestMeldedialogSpeichern : public Oberflaechentest {
  Q_OBJECT

  QTemporaryDir* m_Dir = nullptr;
  Wettkampfordner m_Wettkampf;
  TMeldeDialog* m_Dialog = nullptr;

  void Ordner(bool mitStunden = false, const QList<TEinzelmeldung>& schwimmer = {}) {
    delete m_Dir;
    m_Dir = new QTemporaryDir;
    LegeWettkampfMitStaffelnAn(m_Dir->path(), mitStunden);
    m_Wettkampf.Oeffne(m_Dir->path());
    m_Wettkampf.LeseKopf();
    Einzelmeldedatei datei(m_Wettkampf.Pfade().EMeldung);
    for (TEinzelmeldung s : schwimmer) {
      s.Satznummer = 0;
      datei.PlatziereNeu(s);
    }
  }

  TMeldeDialog& Dialog(bool einzel = true) {
    delete m_Dialog;
    m_Dialog = new TMeldeDialog(m_Wettkampf);
    m_Dialog->Einzelmodus = einzel;
    m_Dialog->SetzeSprache();
    m_Dialog->show();
    if (!QTest::qWaitForWindowExposed(m_Dialog)) qWarning("dialog not exposed");
    m_Dialog->activateWindow();
    return *m_Dialog;
  }

  static void Waehle(QComboBox* liste, const QString& text) { ::Waehle(liste, text, Qt::MatchStartsWith); }

  // A new swimmer with complete data, slots shown.
  void NeuerSchwimmer(TMeldeDialog& d, const char* familienname = "Meier", const char* vorname = "Hans") {
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    Kind<QLineEdit>(d, "Familienname")->setText(T(familienname));
    Kind<QLineEdit>(d, "Vorname")->setText(T(vorname));
    Kind<QLineEdit>(d, "Jahrgang")->setText(T("2008"));
    d.ZeigeScrollBox();
    QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
  }

  // Meier with event 1 at this time in slot 1, chosen.
  TMeldeDialog& MeierGeladen(const char* zeit) {
    TEinzelmeldung s = Schwimmer("Meier", "Hans");
    s.Meldungen[0] = {1, T(zeit)};
    Ordner(false, {s});
    TMeldeDialog& d = Dialog();
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
    return d;
  }

  // One wheel notch over `w` (negative `delta` scrolls down), as the mouse sends it.
  static void Rad(QWidget* w, int delta) {
    const QPointF mitte = QRectF(w->rect()).center();
    QWheelEvent rad(mitte, w->mapToGlobal(mitte), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &rad);
  }

  // Types the digits into slot k's time field and leaves it with Tab.
  static void Zeit(TMeldeDialog& d, int k, const char* ziffern) {
    QLineEdit* feld = Kind<QLineEdit>(d, "MaskEdit", k, 2);
    feld->setFocus(Qt::TabFocusReason);
    QVERIFY(feld->hasFocus());
    QTest::keyClicks(feld, T(ziffern));
    QTest::keyClick(feld, Qt::Key_Tab);
  }

 private slots:
  void initTestCase() { Programm::Sprache = 'D'; }
  void init() { m_Hinweise.Leeren(); }
  void cleanup() {
    delete m_Dialog;
    m_Dialog = nullptr;
  }
  void cleanupTestCase() { delete m_Dir; }

  // Slots 5, 1 and 3 for the events at positions 9, 4 and 4 are stored sorted, each with its time.
  void slotsGespeichertInWettkampfreihe() {
    Ordner();
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d);
    Waehle(Kind<QComboBox>(d, "ComboWk", 5, 2), T("   9"));
    Waehle(Kind<QComboBox>(d, "ComboWk", 1, 2), T("   3"));  // men: 1, 3, 5, 7, 9; the event at position 3
    Waehle(Kind<QComboBox>(d, "ComboWk", 3, 2), T("   3"));
    Zeit(d, 5, "55555");
    Zeit(d, 1, "11111");
    Zeit(d, 3, "33333");
    QVERIFY(!Kind<QFrame>(d, "Hinweis")->isHidden());  // event 3 twice
    QCOMPARE(Kind<QPlainTextEdit>(d, "Memo", 5, 2)->toPlainText(),
             T("450 m Freistil\nmännlich\t\talle Jahrgänge\n12.05.2007, 2\t2,50 Euro"));
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const TEinzelmeldung s = Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(1);
    QCOMPARE(s.Familienname, T("Meier"));
    QCOMPARE(s.Meldungen[0].WkIndex, 3);
    QCOMPARE(s.Meldungen[0].Meldezeit, T(" 1:11,11"));
    QCOMPARE(s.Meldungen[1].WkIndex, 3);
    QCOMPARE(s.Meldungen[1].Meldezeit, T(" 3:33,33"));
    QCOMPARE(s.Meldungen[2].WkIndex, 9);
    QCOMPARE(s.Meldungen[2].Meldezeit, T(" 5:55,55"));
    QCOMPARE(s.Meldungen[3].WkIndex, 0);
    QVERIFY(Kind<QScrollArea>(d, "ScrollBox1")->isHidden());  // started over
  }

  // Loaded and left as it is, or with a blank after the family name: nothing asked, nothing written.
  void unveraendertOhneFrage() {
    TEinzelmeldung s = Schwimmer("Meier", "von#Hans");
    s.Meldungen[0] = {1, T(" 1:05,30")};
    Ordner(false, {s, Schwimmer("Kurz", "Eva", 'W')});
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().EMeldung);
    TMeldeDialog& d = Dialog();
    for (const char* anhang : {"", " "}) {
      Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
      QCOMPARE(Kind<QLineEdit>(d, "Namenzusatz")->text(), T("von"));
      QCOMPARE(Kind<QLineEdit>(d, "MaskEdit", 1, 2)->text(), T(" 1:05,30"));
      Kind<QLineEdit>(d, "Familienname")->setText(Kind<QLineEdit>(d, "Familienname")->text() + T(anhang));
      Kind<QPushButton>(d, "SchalterOK")->click();
    }
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().EMeldung), vorher);
  }

  // A refused time leaves the focus in its field and the slot's stored time as it was.
  void ungueltigeZeitBleibt_data() {
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Zehner Sekunden") << "17245"
                                     << "Syntax-Error !";
    QTest::newRow("halb gefuellt") << "12"
                                   << "Die Meldezeit ist unvollständig.";
  }

  void ungueltigeZeitBleibt() {
    QFETCH(QString, ziffern);
    QFETCH(QString, meldung);
    TEinzelmeldung s = Schwimmer("Meier", "Hans");
    s.Meldungen[0] = {1, T(" 1:05,30")};
    Ordner(false, {s});
    TMeldeDialog& d = Dialog();
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
    m_Hinweise.Antworten({ErgebnisOK});
    Zeit(d, 1, ziffern.toLatin1().constData());
    QVERIFY(Kind<QLineEdit>(d, "MaskEdit", 1, 2)->hasFocus());
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.startsWith(meldung));
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T(" 1:05,30"));
    // OK right after it says nothing more and saves nothing.
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(1).Meldungen[0].Meldezeit, T(" 1:05,30"));
    QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
  }

  // "   0" empties a slot; another event in a used slot keeps its time.
  void slotLeerenUndWechseln() {
    Ordner(true);
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d);
    QCOMPARE(Kind<QLineEdit>(d, "MaskEdit", 3, 2)->text(), T(" 0:00:00,00"));
    Waehle(Kind<QComboBox>(d, "ComboWk", 3, 2), T("   1"));
    Zeit(d, 3, "1020345");
    QCOMPARE(d.Einzelsatz.Meldungen[2].Meldezeit, T("A0203,45"));
    Waehle(Kind<QComboBox>(d, "ComboWk", 3, 2), T("   5"));
    QCOMPARE(Kind<QLineEdit>(d, "MaskEdit", 3, 2)->text(), T(" 1:02:03,45"));
    QCOMPARE(d.Einzelsatz.Meldungen[2].WkIndex, 5);
    QCOMPARE(d.Einzelsatz.Meldungen[2].Meldezeit, T("A0203,45"));
    Waehle(Kind<QComboBox>(d, "ComboWk", 3, 2), T("   0"));
    QVERIFY(Kind<QLineEdit>(d, "MaskEdit", 3, 2)->isHidden());
    QCOMPARE(Kind<QLineEdit>(d, "MaskEdit", 3, 2)->text(), T(" 0:00:00,00"));
    QVERIFY(Kind<QPlainTextEdit>(d, "Memo", 3, 2)->toPlainText().isEmpty());
    QCOMPARE(d.Einzelsatz.Meldungen[2].WkIndex, 0);
    QCOMPARE(d.Einzelsatz.Meldungen[2].Meldezeit, T("@0000,00"));
  }

  // Enter in a time field goes on to the next slot's list, from the last one to slot 1.
  void enterZumNaechstenSlot() {
    Ordner();
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d);
    for (int k : {19, 20}) Waehle(Kind<QComboBox>(d, "ComboWk", k, 2), T("   1"));
    Kind<QLineEdit>(d, "MaskEdit", 19, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Kind<QLineEdit>(d, "MaskEdit", 19, 2), T("12345"));
    QTest::keyClick(Kind<QLineEdit>(d, "MaskEdit", 19, 2), Qt::Key_Return);
    QVERIFY(Kind<QComboBox>(d, "ComboWk", 20, 2)->hasFocus());
    Kind<QLineEdit>(d, "MaskEdit", 20, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Kind<QLineEdit>(d, "MaskEdit", 20, 2), T("12345"));
    QTest::keyClick(Kind<QLineEdit>(d, "MaskEdit", 20, 2), Qt::Key_Return);
    QVERIFY(Kind<QComboBox>(d, "ComboWk", 1, 2)->hasFocus());
    QCOMPARE(d.Einzelsatz.Meldungen[19].Meldezeit, T(" 1:23,45"));
  }

  // Digits that are no number offered to the swimmer or team keep the slot's event as the
  // list is left (Return, Tab, a click), and say which number is not open and why.
  void wettkampfnummerNichtOffen_data() {
    QTest::addColumn<bool>("einzeln");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("wie");  // how the list is left
    QTest::addColumn<QString>("meldung");
    const QString behaelt = T("\n\nDie Zeile behält ihren Wettkampf.");
    QTest::newRow("a woman, a men's event, Return")
        << true << "3"
        << "Return"
        << T("Wettkampf 3 (150 m Freistil) ist für diese Meldung nicht offen.\n\n"
             "Er ist für „männlich“ ausgeschrieben.") +
               behaelt;
    // "2" points to event 2 while typing, "21" to nothing
    QTest::newRow("a woman, no such event, Tab") << true << "21"
                                                 << "Tab" << T("Einen Wettkampf 21 gibt es nicht.");
    QTest::newRow("a woman, a relay, click") << true << "11"
                                             << "Klick"
                                             << T("Wettkampf 11 (550 m Freistil) ist für diese Meldung nicht offen.\n\n"
                                                  "Er ist ein Staffelwettkampf.") +
                                                    behaelt;
    // "1" begins the relay number 11, which the list points to, but is an individual event
    QTest::newRow("a team, an individual event, Return")
        << false << "1"
        << "Return"
        << T("Wettkampf 1 (50 m Freistil) ist für diese Meldung nicht offen.\n\n"
             "Er ist ein Einzelwettkampf.") +
               behaelt;
  }
  void wettkampfnummerNichtOffen() {
    QFETCH(bool, einzeln);
    QFETCH(QString, ziffern);
    QFETCH(QString, wie);
    QFETCH(QString, meldung);
    TEinzelmeldung s = Schwimmer("Kurz", "Eva", 'W');
    s.Meldungen[0] = {2, T(" 1:05,30")};
    Ordner(false, {s});
    TMeldeDialog& d = Dialog(einzeln);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* aktiver = d.findChild<QComboBox*>("ComboAktiver");
    QComboBox* liste = d.findChild<QComboBox*>("ComboWk01");
    if (einzeln) {
      Waehle(aktiver, T(" Kurz"));
    } else {
      Waehle(aktiver, T(" ###"));
      Waehle(d.findChild<QComboBox*>("Altersklasse"), T("Offen"));
      Waehle(d.findChild<QComboBox*>("Geschlecht"), T(" mixed"));
      Waehle(liste, T("  12"));
    }
    const TMeldungen& meldungen = einzeln ? d.Einzelsatz.Meldungen : d.Staffelsatz.Meldungen;
    const int vorher = meldungen[0].WkIndex;
    QCOMPARE(vorher, einzeln ? 2 : 12);
    liste->setFocus(Qt::TabFocusReason);
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::keyClicks(liste, ziffern);
    QVERIFY(m_Hinweise.Verlauf().isEmpty());  // nothing is said while typing
    if (wie == "Return")
      QTest::keyClick(liste, Qt::Key_Return);
    else if (wie == "Tab")
      QTest::keyClick(liste, Qt::Key_Tab);
    else
      QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {},
                        d.findChild<QComboBox*>("ComboWk02")->mapTo(&d, QPoint(5, 5)));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text, meldung);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, Hinweisart::Fehler);
    QCOMPARE(meldungen[0].WkIndex, vorher);
    QCOMPARE(liste->currentText().trimmed(), QString::number(vorher));
    // an offered number typed then is taken
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(liste, einzeln ? T("4") : T("11"));
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(meldungen[0].WkIndex, einzeln ? 4 : 11);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
  }

  // By keyboard alone: digits typed into an event list point to the event they begin
  // and, as the list is left, pick the event of that number; Return goes on to its time
  // and from the time to the next list, past an empty slot's list to the one after; the
  // open list shows each number with its title.
  void wettkampfnummerTippen() {
    Ordner();
    TMeldeDialog& d = Dialog(false);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    Waehle(Kind<QComboBox>(d, "Altersklasse"), T("Offen"));
    Waehle(Kind<QComboBox>(d, "Geschlecht"), T(" mixed"));
    QComboBox* liste = Kind<QComboBox>(d, "ComboWk", 1, 2);
    liste->setFocus(Qt::TabFocusReason);
    const QList<std::pair<const char*, const char*>> schritte{{"1", "  11"}, {"2", "  12"}};
    for (const auto& [ziffer, gewaehlt] : schritte) {
      QTest::keyClicks(liste, T(ziffer));
      QCOMPARE(liste->currentText(), T(gewaehlt));
      QCOMPARE(d.Staffelsatz.Meldungen[0].WkIndex, 0);  // only pointed to while typing
    }
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(d.Staffelsatz.Meldungen[0].WkIndex, 12);
    QCOMPARE(Kind<QPlainTextEdit>(d, "Memo", 1, 2)->toPlainText().section(QLatin1Char('\n'), 0, 0),
             T("600 m Freistil"));
    QVERIFY(Kind<QLineEdit>(d, "MaskEdit", 1, 2)->hasFocus());
    QTest::keyClicks(Kind<QLineEdit>(d, "MaskEdit", 1, 2), T("212345"));
    QTest::keyClick(Kind<QLineEdit>(d, "MaskEdit", 1, 2), Qt::Key_Return);
    QVERIFY(Kind<QComboBox>(d, "ComboWk", 2, 2)->hasFocus());
    QTest::keyClick(Kind<QComboBox>(d, "ComboWk", 2, 2), Qt::Key_Return);
    QVERIFY(Kind<QComboBox>(d, "ComboWk", 3, 2)->hasFocus());
    QCOMPARE(d.Staffelsatz.Meldungen[0].Meldezeit, T("21:23,45"));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());

    // the open list is as wide as "12 – 600 m Freistil" and lays the item out whole
    const QString zeile = T("12 – 600 m Freistil");
    QAbstractItemView* v = liste->view();
    const QModelIndex zwoelf = v->model()->index(liste->findText(T("  12")), 0);
    QStyleOptionViewItem option;
    option.initFrom(v);
    const int noetig = v->fontMetrics().horizontalAdvance(zeile);
    QVERIFY(v->itemDelegateForIndex(zwoelf)->sizeHint(option, zwoelf).width() >= noetig);
    liste->showPopup();
    QVERIFY(v->width() >= noetig);
    liste->hidePopup();
  }

  // End: Cancel keeps everything; No closes without saving and still sorts the file.
  void endeMitAbbruchUndNein() {
    Ordner(false, {Schwimmer("Zander", "Udo"), Schwimmer("Adler", "Eva", 'W')});
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d, "Neu", "Nils");
    m_Hinweise.Antworten({ErgebnisAbbruch});
    Kind<QPushButton>(d, "SchalterEnde")->click();
    QVERIFY(d.isVisible());
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), T("Neu"));
    m_Hinweise.Antworten({ErgebnisNein});
    Kind<QPushButton>(d, "SchalterEnde")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    const Einzelmeldedatei datei(m_Wettkampf.Pfade().EMeldung);
    QCOMPARE(datei.Anzahl(), 3);
    QCOMPARE(datei.Lese(1).Familienname, T("Adler"));
  }

  // Escape and the close box take the same way as End.
  void escapeFragtWieEnde() {
    Ordner();
    TMeldeDialog& d = Dialog();
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    Kind<QLineEdit>(d, "Familienname")->setText(T("Neu"));  // incomplete: the slots stay hidden
    m_Hinweise.Antworten({ErgebnisNein});
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.contains(T("unvollständig")));
    m_Hinweise.Antworten({ErgebnisJa});
    d.close();
    QVERIFY(!d.isVisible());
  }

  // Escape, then Return on what comes up: the save question of End, whose default
  // saves; the swimmer and his unsaved entries stay.
  void escapeDannReturnLoeschtNicht() {
    TMeldeDialog& d = MeierGeladen(" 1:05,30");
    for (int k = 2; k <= 20; ++k) Waehle(Kind<QComboBox>(d, "ComboWk", k, 2), T("   3"));
    Kind<QLineEdit>(d, "Familienname")->setFocus();
    m_Hinweise.Antworten({ErgebnisJa});
    QTest::keyClick(Kind<QLineEdit>(d, "Familienname"), Qt::Key_Escape);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& frage = m_Hinweise.Verlauf().first();
    QCOMPARE(frage.text, T("Datensatz wurde geändert.\n\nDatensatz speichern ?"));
    QCOMPARE(frage.vorgabe, KnopfJa);
    QVERIFY(!d.isVisible());
    const Einzelmeldedatei datei(m_Wettkampf.Pfade().EMeldung);
    QCOMPARE(datei.Anzahl(), 2);
    const TEinzelmeldung s = datei.Lese(1);
    QCOMPARE(s.Familienname, T("Meier"));
    QCOMPARE(s.Meldungen[0].WkIndex, 1);
    QCOMPARE(s.Meldungen[19].WkIndex, 3);
  }

  // Closed by the window's close box or by Escape while a person field still holds what
  // its check refuses: the field's check runs first and the dialog stays; nothing is stored.
  void schliessenPrueftFokusfeld_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("schliessfeld");  // the close box; else Escape
    QTest::addColumn<QString>("meldung");
    const QString jahr = T("Der Jahrgang muss zwischen 1900 und %1 liegen.").arg(QDate::currentDate().year());
    const QString verwerfen = T("Die Angaben wurden geändert, sind aber unvollständig");
    QTest::newRow("Jahr 19, Schliessfeld") << "Jahrgang"
                                           << "19" << true << jahr;
    QTest::newRow("Jahr 2099, Escape") << "Jahrgang"
                                       << "2099" << false << jahr;
    QTest::newRow("Familienname leer") << "Familienname"
                                       << "" << true << verwerfen;
    QTest::newRow("Vorname ??") << "Vorname"
                                << "??" << false << verwerfen;
  }
  void schliessenPrueftFokusfeld() {
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(bool, schliessfeld);
    QFETCH(QString, meldung);
    TMeldeDialog& d = MeierGeladen(" 1:05,30");
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().EMeldung);
    auto* zeile = d.findChild<QLineEdit*>(feld);
    zeile->setFocus(Qt::TabFocusReason);
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    zeile->home(false);
    QTest::keyClicks(zeile, getippt);
    // No to discarding the incomplete data: what was typed stays
    m_Hinweise.Antworten({feld == T("Jahrgang") ? ErgebnisOK : ErgebnisNein});
    if (schliessfeld) {
      QCloseEvent schliessen;
      QApplication::sendEvent(d.windowHandle(), &schliessen);
    } else {
      QTest::keyClick(zeile, Qt::Key_Escape);
    }
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.startsWith(meldung));
    QVERIFY(d.isVisible());
    QCOMPARE(zeile->text(), getippt);
    QCOMPARE(LeseBytes(m_Wettkampf.Pfade().EMeldung), vorher);
  }

  // A new swimmer's year left blank: End, Escape, the close box and the chooser leave it
  // without the year's message; the save then asks about the incomplete data.
  void leererJahrgangLaesstGehen_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Ende") << "Ende";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Schliessfeld") << "Schliessfeld";
    QTest::newRow("Namensliste") << "Namensliste";
  }
  void leererJahrgangLaesstGehen() {
    QFETCH(QString, weg);
    Ordner(false, {Schwimmer("Kurz", "Eva", 'W')});
    TMeldeDialog& d = Dialog();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    for (QLineEdit* feld : {Kind<QLineEdit>(d, "Familienname"), Kind<QLineEdit>(d, "Vorname")}) {
      feld->setFocus(Qt::TabFocusReason);
      feld->selectAll();
      QTest::keyClicks(feld, T("Neu"));
    }
    Kind<QLineEdit>(d, "Jahrgang")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Kind<QLineEdit>(d, "Jahrgang")->text(), QString());
    m_Hinweise.Antworten({ErgebnisJa});  // discard the incomplete new swimmer
    const auto klick = [&](QWidget* w) {
      QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, w->mapTo(&d, w->rect().center()));
    };
    if (weg == T("Ende")) {
      klick(Kind<QPushButton>(d, "SchalterEnde"));
    } else if (weg == T("Escape")) {
      QTest::keyClick(Kind<QLineEdit>(d, "Jahrgang"), Qt::Key_Escape);
    } else if (weg == T("Schliessfeld")) {
      QCloseEvent schliessen;
      QApplication::sendEvent(d.windowHandle(), &schliessen);
    } else {
      klick(Kind<Namenswahl>(d, "ComboAktiver"));
      Kind<Namenswahl>(d, "ComboAktiver")->hidePopup();
      QVERIFY(m_Hinweise.Verlauf().isEmpty());
      Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Kurz"));
    }
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY2(m_Hinweise.Verlauf().first().text.contains(T("unvollständig")),
             qPrintable(m_Hinweise.Verlauf().first().text));
    const bool bleibt = weg == T("Namensliste");
    QCOMPARE(d.isVisible(), bleibt);
    if (bleibt) QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), T("Kurz"));
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Anzahl(), 2);
  }

  // "12:34,56", Home, Right, Delete leaves a gap: the message names it, and the time is not " 1:34,56".
  void zeitMitLuecke() {
    TMeldeDialog& d = MeierGeladen("12:34,56");
    QLineEdit* feld = Kind<QLineEdit>(d, "MaskEdit", 1, 2);
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_Home);
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClick(feld, Qt::Key_Delete);
    QCOMPARE(feld->displayText(), T("1_3456"));
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY2(m_Hinweise.Verlauf().first().text.startsWith(T("Die Meldezeit hat eine Lücke an der 2. Stelle:  1_3456")),
             qPrintable(m_Hinweise.Verlauf().first().text));
    QVERIFY(feld->hasFocus());
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T("12:34,56"));
    QTest::keyClick(feld, Qt::Key_2);  // the gap filled again
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T("12:34,56"));
    QCOMPARE(feld->text(), T("12:34,56"));
  }

  // Two wheel notches over a list or memo without the focus scroll the slots and change
  // no entry and no person field; with the focus the list changes.
  void radOhneFokus_data() {
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("scrollt");
    QTest::newRow("belegte Wk-Liste") << true << "ComboWk01" << true;
    QTest::newRow("leere Wk-Liste") << true << "ComboWk02" << true;
    QTest::newRow("Memo") << true << "Memo01" << true;
    QTest::newRow("Geschlecht") << true << "Geschlecht" << false;
    QTest::newRow("Staffel-Nummer") << false << "StaffelNummer" << false;
    QTest::newRow("Altersklasse") << false << "Altersklasse" << false;
  }
  void radOhneFokus() {
    QFETCH(bool, einzel);
    QFETCH(QString, ziel);
    QFETCH(bool, scrollt);
    TMeldeDialog* dialog = nullptr;
    if (einzel) {
      dialog = &MeierGeladen(" 1:05,30");
    } else {
      Ordner();
      dialog = &Dialog(false);
      Waehle(Kind<Namenswahl>(*dialog, "ComboAktiver"), T(" ###"));
      Waehle(Kind<QComboBox>(*dialog, "Altersklasse"), T("Offen"));
      Waehle(Kind<QComboBox>(*dialog, "Geschlecht"), T(" mixed"));
    }
    TMeldeDialog& d = *dialog;
    QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
    Kind<QPushButton>(d, "SchalterHilfe")->setFocus();
    const TEinzelmeldung schwimmer = d.Einzelsatz;
    const TStaffelmeldung team = d.Staffelsatz;
    const QStringList vorher{
        Kind<QComboBox>(d, "ComboWk", 1, 2)->currentText(), Kind<QComboBox>(d, "ComboWk", 2, 2)->currentText(),
        Kind<QComboBox>(d, "Geschlecht")->currentText(), Kind<QSpinBox>(d, "StaffelNummer")->text(),
        Kind<QComboBox>(d, "Altersklasse")->currentText()};
    auto* w = d.findChild<QWidget*>(ziel);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) w = memo->viewport();
    for (int i = 0; i < 2; ++i) Rad(w, -120);
    QCOMPARE(QStringList({Kind<QComboBox>(d, "ComboWk", 1, 2)->currentText(),
                          Kind<QComboBox>(d, "ComboWk", 2, 2)->currentText(),
                          Kind<QComboBox>(d, "Geschlecht")->currentText(), Kind<QSpinBox>(d, "StaffelNummer")->text(),
                          Kind<QComboBox>(d, "Altersklasse")->currentText()}),
             vorher);
    QVERIFY(GleicherInhalt(d.Einzelsatz, schwimmer));
    QVERIFY(GleicherInhalt(d.Staffelsatz, team));
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(Kind<QScrollArea>(d, "ScrollBox1")->verticalScrollBar()->value() > 0, scrollt);

    Kind<QComboBox>(d, "ComboWk", 2, 2)->setFocus(Qt::TabFocusReason);
    Rad(Kind<QComboBox>(d, "ComboWk", 2, 2), -120);
    QVERIFY(Kind<QComboBox>(d, "ComboWk", 2, 2)->currentIndex() > 0);
    QVERIFY((einzel ? d.Einzelsatz.Meldungen : d.Staffelsatz.Meldungen)[1].WkIndex > 0);
  }

  // A fee file shorter than the events: the swimmer whose entry has no fee is not
  // taken half-built onto the screen, and an event picked without a fee is not entered.
  void kurzeGebuehrendatei() {
    TEinzelmeldung s = Schwimmer("Meier", "Hans");
    SetzeBelegung(s.Meldungen, {{1, " 1:11,11"}, {5, " 5:55,55"}, {9, " 9:59,99"}});
    Ordner(false, {s, Schwimmer("Kurz", "Udo")});
    // records 0 to 6: events 7 to 12 have no fee
    SchreibeBytes(m_Wettkampf.Pfade().Meldegeld, LeseBytes(m_Wettkampf.Pfade().Meldegeld).left(7 * 6));
    TMeldeDialog& d = Dialog();
    m_Hinweise.Antworten({ErgebnisOK});
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(m_Hinweise.Verlauf().first().text.contains(T("\n\nDer Name bleibt, wie er gespeichert war.")));
    QCOMPARE(d.AktiverSatz, -1);
    QVERIFY(Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
    Kind<QPushButton>(d, "SchalterOK")->click();  // hidden; nothing to save in any case

    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Kurz"));
    m_Hinweise.Antworten({ErgebnisOK});
    Waehle(Kind<QComboBox>(d, "ComboWk", 1, 2), T("   9"));
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    QCOMPARE(Kind<QComboBox>(d, "ComboWk", 1, 2)->currentText(), T("   0"));
    QVERIFY(Kind<QLineEdit>(d, "MaskEdit", 1, 2)->isHidden());
    QCOMPARE(d.Einzelsatz.Meldungen[0].WkIndex, 0);
    Kind<QPushButton>(d, "SchalterEnde")->click();  // nothing changed: no question
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);
    QVERIFY(!d.isVisible());
    // sorted on closing: Kurz first, then Meier with all three entries
    const Einzelmeldedatei datei(m_Wettkampf.Pfade().EMeldung);
    QCOMPARE(datei.Anzahl(), 3);
    const TEinzelmeldung kurz = datei.Lese(1), meier = datei.Lese(2);
    QCOMPARE(kurz.Meldungen[0].WkIndex, 0);
    QCOMPARE(meier.Familienname, T("Meier"));
    QCOMPARE(QList<int>({meier.Meldungen[0].WkIndex, meier.Meldungen[1].WkIndex, meier.Meldungen[2].WkIndex}),
             QList<int>({1, 5, 9}));
    QCOMPARE(meier.Meldungen[2].Meldezeit, T(" 9:59,99"));
  }

  // The entry file gone (a pulled stick): End, Escape, OK and the chooser say so and ask;
  // No stays with everything on screen, Yes goes on without saving, and nothing is written.
  // OK and the chooser then start over, and say that the chooser cannot be read either.
  void dateiWegOhneSpeichernWeiter_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QList<int>>("danach");  // the answers after Yes
    QTest::newRow("Ende") << "Ende" << QList<int>{};
    QTest::newRow("Escape") << "Escape" << QList<int>{};
    QTest::newRow("OK") << "OK" << QList<int>{ErgebnisOK};
    QTest::newRow("Namensliste") << "Namensliste" << QList<int>{ErgebnisOK, ErgebnisOK};
  }
  void dateiWegOhneSpeichernWeiter() {
    QFETCH(QString, weg);
    QFETCH(QList<int>, danach);
    TMeldeDialog& d = MeierGeladen(" 1:05,30");
    Waehle(Kind<QComboBox>(d, "ComboWk", 2, 2), T("   3"));
    const QString beiseite = m_Dir->filePath(T("beiseite"));
    QVERIFY(QFile::rename(m_Wettkampf.Pfade().EMeldung, beiseite));
    const QByteArray vorher = LeseBytes(beiseite);
    const auto verlasse = [&] {
      if (weg == T("Ende"))
        Kind<QPushButton>(d, "SchalterEnde")->click();
      else if (weg == T("Escape"))
        QTest::keyClick(Kind<QLineEdit>(d, "Familienname"), Qt::Key_Escape);
      else if (weg == T("OK"))
        Kind<QPushButton>(d, "SchalterOK")->click();
      else
        Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    };
    m_Hinweise.Antworten({ErgebnisNein});
    verlasse();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& frage = m_Hinweise.Verlauf().first();
    QVERIFY(frage.text.contains(T("EMeldung.Dat")));
    QVERIFY(frage.text.endsWith(T("Ohne Speichern weitermachen ?")));
    QCOMPARE(frage.vorgabe, KnopfNein);
    QVERIFY(d.isVisible());
    QCOMPARE(d.AktiverSatz, 1);
    QCOMPARE(Kind<QComboBox>(d, "ComboWk", 2, 2)->currentText(), T("   3"));

    m_Hinweise.Antworten(QList<int>{ErgebnisJa} + danach);
    verlasse();
    QCOMPARE(m_Hinweise.Verlauf().size(), 2 + danach.size());
    const bool bleibt = !danach.isEmpty();
    QCOMPARE(d.isVisible(), bleibt);
    if (bleibt) QCOMPARE(d.AktiverSatz, -1);
    QVERIFY(!QFile::exists(m_Wettkampf.Pfade().EMeldung));
    QVERIFY(!QFile::exists(m_Wettkampf.Pfade().EMeldungTmp));
    QCOMPARE(LeseBytes(beiseite), vorher);
  }

  // A loaded swimmer's first name cleared, then another swimmer chosen: asked, not dropped.
  void unvollstaendigNichtStillVerworfen() {
    Ordner(false, {Schwimmer("Meier", "Hans"), Schwimmer("Kurz", "Eva", 'W')});
    TMeldeDialog& d = Dialog();
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
    Kind<QLineEdit>(d, "Vorname")->clear();
    d.ZeigeScrollBox();
    QVERIFY(Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
    m_Hinweise.Antworten({ErgebnisNein});
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Kurz"));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), T("Meier"));
    QVERIFY(Kind<Namenswahl>(d, "ComboAktiver")->currentText().startsWith(T(" Meier")));
    m_Hinweise.Antworten({ErgebnisJa});
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Kurz"));
    QCOMPARE(Kind<QLineEdit>(d, "Familienname")->text(), T("Kurz"));
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(1).Vorname, T("Hans"));
  }

  // Suffix, "#" and first name fit the record's 25 characters.
  void vornameUndZusatzTeilen25() {
    Ordner();
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d);
    Kind<QLineEdit>(d, "Vorname")->clear();
    Kind<QLineEdit>(d, "Namenzusatz")->setFocus();
    QTest::keyClicks(Kind<QLineEdit>(d, "Namenzusatz"), T("van der"));
    Kind<QLineEdit>(d, "Vorname")->setFocus();
    QTest::keyClicks(Kind<QLineEdit>(d, "Vorname"), T("Anna-Katharina Sophie"));
    QCOMPARE(Kind<QLineEdit>(d, "Vorname")->text(), T("Anna-Katharina So"));
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(1).Vorname, T("van der#Anna-Katharina So"));
  }

  // Delete at position 2, then a new swimmer takes position 2; a team never saved leaves the others.
  void loeschen() {
    Ordner(false, {Schwimmer("A", "x"), Schwimmer("B", "x"), Schwimmer("C", "x")});
    TMeldeDialog& d = Dialog();
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" B"));
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(d, "SchalterLoeschen")->click();
    QCOMPARE(m_Hinweise.Verlauf().last().text, T("Soll dieser Name mit allen Meldungen gelöscht werden ?"));
    QCOMPARE(m_Hinweise.Verlauf().last().vorgabe, KnopfNein);  // No: a reflex Enter deletes nobody
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(2).Satznummer, -1);
    NeuerSchwimmer(d, "Neu", "Nils");
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(2).Familienname, T("Neu"));

    TStaffelmeldung team = VorlageStaffel(false);
    team.Altersklasse = T("Offen");
    Staffelmeldedatei(m_Wettkampf.Pfade().SMeldung).PlatziereNeu(team);
    const QByteArray vorher = LeseBytes(m_Wettkampf.Pfade().SMeldung);
    TMeldeDialog& s = Dialog(false);
    Waehle(Kind<Namenswahl>(s, "ComboAktiver"), T(" ###"));
    Waehle(Kind<QComboBox>(s, "Altersklasse"), T("Offen"));
    QVERIFY(!Kind<QPushButton>(s, "SchalterLoeschen")->isHidden());
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(s, "SchalterLoeschen")->click();
    const QByteArray nachher = LeseBytes(m_Wettkampf.Pfade().SMeldung);
    QCOMPARE_BYTES(nachher.mid(245), vorher.mid(245));
    QCOMPARE(Staffelmeldedatei(m_Wettkampf.Pfade().SMeldung).Lese(0).Satznummer, -1);
  }

  // A new swimmer of the same name, year and sex as a stored one is warned about; Yes
  // saves him, No saves nothing; another sex or suffix is someone else.
  void gleicherName_data() {
    QTest::addColumn<int>("geschlecht");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<qint64>("anzahl");
    QTest::newRow("Ja") << 0 << QString() << QList<int>{ErgebnisJa, ErgebnisJa} << qint64(3);
    QTest::newRow("Nein") << 0 << QString() << QList<int>{ErgebnisJa, ErgebnisNein} << qint64(2);
    QTest::newRow("anderes Geschlecht") << 1 << QString() << QList<int>{ErgebnisJa} << qint64(3);
    QTest::newRow("anderer Zusatz") << 0 << T("von") << QList<int>{ErgebnisJa} << qint64(3);
  }
  void gleicherName() {
    QFETCH(int, geschlecht);
    QFETCH(QString, zusatz);
    QFETCH(QList<int>, antworten);
    Ordner(false, {Schwimmer("Meier", "Hans")});
    TMeldeDialog& d = Dialog();
    NeuerSchwimmer(d);
    Kind<QLineEdit>(d, "Namenzusatz")->setText(zusatz);
    Kind<QComboBox>(d, "Geschlecht")->setCurrentIndex(geschlecht);
    m_Hinweise.Antworten(antworten);
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(m_Hinweise.Verlauf().size(), antworten.size());
    if (antworten.size() == 2)
      QVERIFY(m_Hinweise.Verlauf().last().text.startsWith(T("Es existiert ein gleicher Name;")));
    QTEST(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Anzahl(), "anzahl");
  }

  // A click into a used time field selects the whole time too: the typed digits replace it,
  // and four digits are refused as incomplete instead of overwriting part of the old time.
  void mausKlickInZeitfeldErsetztZeit() {
    TMeldeDialog& d = MeierGeladen(" 0:32,10");
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QLineEdit* feld = Kind<QLineEdit>(d, "MaskEdit", 1, 2);
    const QPoint mitte = feld->mapTo(&d, QPoint(feld->width() / 2, feld->height() / 2));
    QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, mitte);
    QVERIFY(feld->hasFocus());
    QTest::keyClicks(feld, T("3333"));
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(feld->hasFocus());
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T(" 0:32,10"));
    QTest::keyClicks(feld, T("3"));
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T(" 3:33,33"));
    // a second click inside the field places the cursor as usual
    feld->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, mitte);
    QVERIFY(!feld->hasSelectedText());
  }

  // "Übernehmen …" saves the swimmer on screen first (Cancel stops it), then the swimmers
  // ticked in the import dialog are in the chooser at once, with nothing chosen.
  void uebernehmen() {
    Ordner(false, {Schwimmer("Meier", "Hans")});
    const QString csv = m_Dir->filePath(T("liste.csv"));
    SchreibeBytes(csv, "Name;Vorname;Jahrgang;Geschlecht\nOtt;Max;2007;m\nZander;Zoe;2009;w\n");
    OrdnerwahlNaht wahl({csv});
    TMeldeDialog& d = Dialog();
    QVERIFY(Kind<QPushButton>(d, "SchalterUebernehmen")->isVisible());
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" Meier"));
    Waehle(Kind<QComboBox>(d, "ComboWk", 1, 2), T("   1"));
    int geoeffnet = 0;
    const auto importiere = [&geoeffnet] {
      auto* import = qobject_cast<TSchwimmerImport*>(QApplication::activeModalWidget());
      QVERIFY(import);
      ++geoeffnet;
      Kind<QPushButton>(*import, "SchalterCsv")->click();
      Kind<QPushButton>(*import, "SchalterAlle")->click();
      Kind<QPushButton>(*import, "SchalterOK")->click();
    };

    m_Hinweise.Antworten({ErgebnisAbbruch});
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    QCOMPARE(geoeffnet, 0);
    QCOMPARE(d.AktiverSatz, 1);
    QCOMPARE(Kind<QComboBox>(d, "ComboWk", 1, 2)->currentText(), T("   1"));

    m_Hinweise.Antworten({ErgebnisJa});
    QTimer::singleShot(0, importiere);
    Kind<QPushButton>(d, "SchalterUebernehmen")->click();
    QCOMPARE(geoeffnet, 1);
    QCOMPARE(Einzelmeldedatei(m_Wettkampf.Pfade().EMeldung).Lese(1).Meldungen[0].WkIndex, 1);
    QCOMPARE(d.AktiverSatz, -1);
    QCOMPARE(Kind<Namenswahl>(d, "ComboAktiver")->currentIndex(), -1);
    QVERIFY(Kind<QLineEdit>(d, "Familienname")->isHidden());
    QStringList zeilen;
    for (int i = 0; i < Kind<Namenswahl>(d, "ComboAktiver")->count(); ++i)
      zeilen << Kind<Namenswahl>(d, "ComboAktiver")->itemText(i);
    QCOMPARE(zeilen, (QStringList{T(" ### neuer Name ###"), T(" Meier, Hans"), T(" Ott, Max"), T(" Zander, Zoe")}));

    TMeldeDialog& s = Dialog(false);
    QVERIFY(Kind<QPushButton>(s, "SchalterUebernehmen")->isHidden());
  }

  // Leaving a half-filled time with the mouse: one message, the click dropped, the focus back.
  void mausVerlaesstUnvollstaendigeZeit() {
    TMeldeDialog& d = MeierGeladen(" 1:05,30");
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QLineEdit* feld = Kind<QLineEdit>(d, "MaskEdit", 1, 2);
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(feld, T("12"));
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::mouseClick(
        d.windowHandle(), Qt::LeftButton, {},
        Kind<QPushButton>(d, "SchalterEnde")->mapTo(&d, Kind<QPushButton>(d, "SchalterEnde")->rect().center()));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QVERIFY(feld->hasFocus());
    QVERIFY(!Kind<QPushButton>(d, "SchalterEnde")->isDown());
    QVERIFY(d.isVisible());
    QCOMPARE(d.Einzelsatz.Meldungen[0].Meldezeit, T(" 1:05,30"));
  }

  // A new team with an age class and one entry, saved with OK.
  void staffelGespeichert() {
    Ordner();
    TMeldeDialog& d = Dialog(false);
    Waehle(Kind<Namenswahl>(d, "ComboAktiver"), T(" ###"));
    Kind<QSpinBox>(d, "StaffelNummer")->setValue(2);
    Waehle(Kind<QComboBox>(d, "Altersklasse"), T("Offen"));
    Waehle(Kind<QComboBox>(d, "Geschlecht"), T(" mixed"));
    QVERIFY(!Kind<QScrollArea>(d, "ScrollBox1")->isHidden());
    Waehle(Kind<QComboBox>(d, "ComboWk", 1, 2), T("  12"));
    QCOMPARE(Kind<QPlainTextEdit>(d, "Memo", 1, 2)->toPlainText(),
             T("600 m Freistil\nmixed\n12.05.2007, 3\t2,50 Euro"));
    Zeit(d, 1, "212345");
    m_Hinweise.Antworten({ErgebnisJa});
    Kind<QPushButton>(d, "SchalterOK")->click();
    const TStaffelmeldung team = Staffelmeldedatei(m_Wettkampf.Pfade().SMeldung).Lese(1);
    QCOMPARE(team.StaffelNummer, 2);
    QCOMPARE(team.Altersklasse, T("Offen"));
    QCOMPARE(team.Geschlecht, 'X');
    QCOMPARE(team.Meldungen[0].WkIndex, 12);
    QCOMPARE(team.Meldungen[0].Meldezeit, T("21:23,45"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestMeldedialogSpeichern)
#include "test_meldedialog_speichern.moc"
