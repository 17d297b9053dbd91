/*
 * Runs the entry dialog for swimmers or relay teams: a line picked in the chooser loads a record
 * into the fields and up to 20 event slots, and changing the record, importing or closing goes
 * through SpeichereAktiven. Einzelmodus decides on file, fields and working record and must be set
 * before the first show, since FormActivate runs once. AktiverSatz holds the position on screen
 * (-1 none, 0 the template). Event choices and times enter the working record as they are made;
 * the person fields are read at saving. At most one time field, m_Zeitslot, is in digit form.
 */
#include "entries/TMeldeDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "common/Bauhilfe.h"
#include "common/Fensterlage.h"
#include "common/Hilfe.h"
#include "common/Hinweis.h"
#include "common/Knopftasten.h"
#include "common/Knopfwoerter.h"
#include "common/Skalierung.h"
#include "common/Texthilfen.h"
#include "common/Zeichenpruefer.h"
#include "common/Zeiten.h"
#include "common/Sprache.h"
#include "data/DateiFehler.h"
#include "data/Meldedateien.h"
#include "data/Wettkampfordner.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "entries/Auswahlmodell.h"
#include "entries/Auswahlzeilen.h"
#include "entries/Bestzeitbindung.h"
#include "entries/Meldeangaben.h"
#include "entries/Meldungsfragen.h"
#include "entries/Meldungszeitfeld.h"
#include "entries/Personenangaben.h"
#include "entries/TSchwimmerImport.h"

namespace {

constexpr int ZeileRolle = Auswahlmodell::ZeileRolle;  // a chooser item's whole line, with its record number
// From the top of one slot to the top of the next, in unscaled pixels: slot 3 begins at 12 + 2 *
// 58 = 128.
constexpr int Slotabstand = 58;
constexpr int SlotOben = 12;  // slot 1's list below the top of the scrolled area

QLabel* Beschriftung(QWidget* eltern, const char* name, int links, int oben) {
  return Erzeuge<QLabel>(eltern, name, links, oben, 145, 14);
}

// `auchVerboten`: the name fields refuse "#", which parts the suffix from the first name in the record.
QLineEdit* Namensfeld(QWidget* eltern, const char* name, int links, int breite, int laenge, int oben = 58,
                      const QString& auchVerboten = QStringLiteral("#")) {
  auto* feld = Erzeuge<QLineEdit>(eltern, name, links, oben, breite, 21);
  feld->setMaxLength(laenge);
  PruefeZeichen(feld, auchVerboten);
  return feld;
}

// Pads the number to two digits: "ComboWk" and 3 give "ComboWk03".
QString Nummeriert(const char* stamm, int k) {
  return QLatin1String(stamm) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Builds and wires the widgets at their design size. The captions follow in SetzeSprache and the
// contents in FormActivate, so the dialog is not usable before both have run.
TMeldeDialog::TMeldeDialog(const Wettkampfordner& ordner, QWidget* parent) : QDialog(parent), m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("MeldeDialog"));
  // design geometry: client area 622 x 407 centred on a 640 x 480 screen
  setGeometry(9, 36, 622, 407);
  setFixedSize(622, 407);
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPointSize(8);
  schrift.setBold(true);
  setFont(schrift);

  GruppeAktiver = Erzeuge<QGroupBox>(this, "GruppeAktiver", 4, 0, 614, 403);
  QWidget* g = GruppeAktiver;

  // created in tab order: chooser, person fields row by row, slots, buttons
  LabelNamenwahl = Erzeuge<QLabel>(g, "LabelNamenwahl", 8, 15, 190, 14);
  LabelNamenwahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ComboAktiver = Erzeuge<QComboBox>(g, "ComboAktiver", 205, 12, 185, 21);
  SchalterUebernehmen = Erzeuge<QPushButton>(g, "SchalterUebernehmen", 400, 12, 100, 21);

  Bevel1 = Erzeuge<QFrame>(g, "Bevel1", 16, 40, 569, 87);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // The fields of both modes exist side by side, some on the same spot: Familientext and
  // StaffelNummerText, VornameText and AltersklasseText, and the fields below them.
  // ZeigePersonenfelder shows those of the current mode and hides the others.
  Familientext = Beschriftung(g, "Familientext", 39, 43);
  StaffelNummerText = Beschriftung(g, "StaffelNummerText", 39, 43);
  VornameText = Beschriftung(g, "VornameText", 235, 43);
  AltersklasseText = Beschriftung(g, "AltersklasseText", 235, 43);
  NamenzusatzText = Beschriftung(g, "NamenzusatzText", 419, 43);
  JahrgangText = Beschriftung(g, "JahrgangText", 39, 83);
  GeschlechtText = Beschriftung(g, "GeschlechtText", 235, 83);
  WkPassText = Beschriftung(g, "WkPassText", 419, 83);

  Familienname = Namensfeld(g, "Familienname", 39, 145, 25);
  StaffelNummer = Erzeuge<QSpinBox>(g, "StaffelNummer", 39, 58, 42, 21);
  StaffelNummer->setRange(1, 99);
  StaffelNummer->setValue(1);
  Vorname = Namensfeld(g, "Vorname", 235, 145, 25);
  Altersklasse = Erzeuge<QComboBox>(g, "Altersklasse", 235, 58, 138, 21);
  Namenzusatz = Namensfeld(g, "Namenzusatz", 419, 73, 10);
  Jahrgang = Erzeuge<QLineEdit>(g, "Jahrgang", 39, 98, 41, 21);
  // Up to four digits, none of them required: a half-typed year can stand in the field, and
  // refusing it is left to JahrgangExit.
  Jahrgang->setInputMask(QStringLiteral("0000; "));
  Geschlecht = Erzeuge<QComboBox>(g, "Geschlecht", 235, 98, 89, 21);
  WkPass = Namensfeld(g, "WkPass", 419, 145, 25, 98, QString());

  LabelWk = Erzeuge<QLabel>(g, "LabelWk", 0, 137, 92, 14);
  LabelWk->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelMeldezeit = Erzeuge<QLabel>(g, "LabelMeldezeit", 112, 137, 120, 14);

  ScrollBox1 = Erzeuge<QScrollArea>(g, "ScrollBox1", 15, 152, 474, 233);
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* inhalt = new QWidget;
  inhalt->setObjectName(QStringLiteral("ScrollInhalt"));
  // Room for all 20 slots, 12 + 20 * 58 = 1172 high; ErlaubeMeldezahl later cuts the height to the
  // slots offered.
  inhalt->setGeometry(0, 0, 450, SlotOben + 20 * Slotabstand);
  // Marks the upper edge of slot 1, which has no line of a previous slot above it; ZeigeSlotImBild
  // scrolls to it.
  Bevel00 = Erzeuge<QFrame>(inhalt, "Bevel00", 4, 0, 440, 2);
  Bevel00->hide();
  // One item list serves all 20 choosers, so a single setStringList refills them. That resets the
  // model and with it the choice in each list, which is why MarkiereMeldeWKs has to follow. The
  // first item stands for no event, and the code below treats index 0 and -1 alike.
  m_Wkliste = new QStringListModel(QStringList{KeinWettkampf()}, this);
  // Slots count from 1 in object names and handlers, the arrays from 0; hence the k - 1 here and
  // slot - 1 in the handlers.
  for (int k = 1; k <= 20; ++k) {
    const int oben = SlotOben + (k - 1) * Slotabstand;
    QLabel* l = Label[k - 1] = new QLabel(QStringLiteral("%1.").arg(k), inhalt);
    l->setObjectName(Nummeriert("Label", k));
    l->setGeometry(0, oben + 3, 25, 15);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QComboBox* liste = ComboWk[k - 1] = new QComboBox(inhalt);
    liste->setObjectName(Nummeriert("ComboWk", k));
    liste->setGeometry(32, oben, 49, 21);
    liste->setModel(m_Wkliste);
    auto* zeit = new Meldungszeitfeld(inhalt);
    MaskEdit[k - 1] = zeit;
    connect(zeit, &Meldungszeitfeld::Betreten, this, [this, k] { MaskEditEnter(k); });
    zeit->setObjectName(Nummeriert("MaskEdit", k));
    zeit->setGeometry(88, oben, 65, 21);
    QPlainTextEdit* memo = Memo[k - 1] = new QPlainTextEdit(inhalt);
    memo->setObjectName(Nummeriert("Memo", k));
    memo->setGeometry(160, oben - 2, 281, 46);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    // Tab goes from a time field straight to the next slot's list, and a click on the memo does
    // not take the focus from the field being edited.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->viewport()->setAutoFillBackground(false);
    // the parent's background through the palette: a style sheet would cut the memo off the dialog's scaled font
    QPalette durchsichtig = memo->palette();
    durchsichtig.setColor(QPalette::Base, Qt::transparent);
    memo->setPalette(durchsichtig);
    QFrame* linie = Bevel[k - 1] = new QFrame(inhalt);
    linie->setObjectName(Nummeriert("Bevel", k));
    linie->setGeometry(4, oben + 42, 440, 2);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  }
  ScrollBox1->setWidget(inhalt);

  Hinweis = Erzeuge<QFrame>(g, "Hinweis", 492, 152, 97, 89);
  Hinweis->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette rot = Hinweis->palette();
  rot.setColor(QPalette::Window, Qt::red);
  rot.setColor(QPalette::Base, Qt::red);
  rot.setColor(QPalette::Text, Qt::yellow);
  Hinweis->setPalette(rot);
  Hinweis->setAutoFillBackground(true);
  Hinweis1 = Erzeuge<QPlainTextEdit>(Hinweis, "Hinweis1", 3, 3, 91, 83);
  Hinweis1->setReadOnly(true);
  Hinweis1->setFrameStyle(QFrame::NoFrame);
  Hinweis1->setFocusPolicy(Qt::NoFocus);
  Hinweis1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Hinweis1->setPalette(rot);

  SchalterOK = Erzeuge<QPushButton>(g, "SchalterOK", 500, 250, 81, 33);
  SchalterLoeschen = Erzeuge<QPushButton>(g, "SchalterLoeschen", 500, 284, 81, 33);
  SchalterHilfe = Erzeuge<QPushButton>(g, "SchalterHilfe", 500, 318, 81, 33);
  SchalterHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  SchalterEnde = Erzeuge<QPushButton>(g, "SchalterEnde", 500, 352, 81, 33);
  SchalterEnde->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  // Return in a field presses nothing: OK saves and must be chosen on purpose
  for (QPushButton* b : {SchalterUebernehmen, SchalterOK, SchalterLoeschen, SchalterHilfe, SchalterEnde})
    b->setAutoDefault(false);

  // One chain for both modes: Tab passes over hidden widgets, so the fields of the other mode need
  // no chain of their own.
  QList<QWidget*> reihe{ComboAktiver, Familienname, StaffelNummer, Vorname, Altersklasse,
                        Namenzusatz,  Jahrgang,     Geschlecht,    WkPass};
  for (int k = 0; k < 20; ++k) reihe << ComboWk[k] << MaskEdit[k];
  // the import button last: from there Tab returns to the chooser beside it
  reihe << SchalterOK << SchalterLoeschen << SchalterHilfe << SchalterEnde << SchalterUebernehmen;
  for (qsizetype i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);

  // These four are checked when they lose the focus, which eventFilter hands to FeldVerlassen.
  // WkPass has no check and therefore no filter.
  for (QLineEdit* feld : {Familienname, Vorname, Jahrgang, Namenzusatz}) feld->installEventFilter(this);
  // a list changes by the wheel only when it has the focus (see eventFilter)
  for (QWidget* liste : std::initializer_list<QWidget*>{ComboAktiver, StaffelNummer, Altersklasse, Geschlecht}) {
    // Combo and spin boxes take the focus by the wheel unless told otherwise; the first turn would
    // then focus the list and the next one change it.
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->installEventFilter(this);
  }
  for (int k = 1; k <= 20; ++k) {
    ComboWk[k - 1]->setFocusPolicy(Qt::StrongFocus);
    ComboWk[k - 1]->installEventFilter(this);
    MaskEdit[k - 1]->installEventFilter(this);
    // Wheel events over a text area arrive at its viewport, not at the memo itself, so the filter
    // has to sit there.
    Memo[k - 1]->viewport()->installEventFilter(this);
    connect(ComboWk[k - 1], &QComboBox::activated, this, [this, k] { ComboWkChange(k); });
    // a refused time is reported once, until the user changes it
    connect(MaskEdit[k - 1], &QLineEdit::textEdited, this, [this] { m_ZeitAbgelehnt = false; });
  }
  // suffix, "#" and first name share the record's 25 characters
  connect(Namenzusatz, &QLineEdit::textChanged, this,
          [this](const QString& text) { Vorname->setMaxLength(VornameKapazitaet(text)); });
  connect(Vorname, &QLineEdit::textChanged, this,
          [this](const QString& text) { Namenzusatz->setMaxLength(NamenzusatzKapazitaet(text)); });
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TMeldeDialog::SchalterLoeschenClick);
  // user picks only; filling and selecting by code runs no handler
  connect(ComboAktiver, &QComboBox::activated, this, &TMeldeDialog::ComboAktiverChange);
  // Sex and age class decide which events are on offer, so a new choice rebuilds the slots at
  // once.
  connect(Geschlecht, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(Altersklasse, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(SchalterOK, &QPushButton::clicked, this, &TMeldeDialog::SchalterOKClick);
  connect(SchalterHilfe, &QPushButton::clicked, this, &TMeldeDialog::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);
  connect(SchalterUebernehmen, &QPushButton::clicked, this, &TMeldeDialog::SchalterUebernehmenClick);
  connect(SchalterEnde, &QPushButton::clicked, this, &QWidget::close);
  m_Bestzeiten = new Bestzeitbindung(
      this, {Familienname, Vorname, Jahrgang, WkPass, ComboWk, MaskEdit, ScrollBox1, GruppeAktiver}, m_Wettkampfordner,
      [this](int k, const QString& zeit) {
        // Both places are needed: the field shows the time, but the save takes it from the working
        // record, as no text of a time field is handed to BaueEinzelsatz or BaueStaffelsatz.
        MaskEdit[k - 1]->setText(zeit);
        SetzeSlotZeit(Meldungen(), k, zeit, m_Wettkampfordner.MitStunden());
      },
      [this] { return Einzelmodus; });
}

// Does its work once; the flag keeps a second call from running the scaling again. The same flag
// skips SetzeSprache, so after a change of language SetzeSprache must be called by itself.
void TMeldeDialog::Scalieren() {
  if (m_Skaliert) return;
  m_Skaliert = true;
  // no system menu and no close box: the dialog is left through "Ende"
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SkaliereFormular(this);
  SetzeSprache();
}

void TMeldeDialog::SetzeSprache() {
  Familientext->setText(NachSprache("Familienname", "Surname", "nom de famille"));
  StaffelNummerText->setText(NachSprache("Staffel-Nummer", "Relay No", "Équipe-No"));
  AltersklasseText->setText(NachSprache("Altersklasse", "Age cathegory", "classe de l'âge"));
  VornameText->setText(NachSprache("Vorname", "First Name", "prénom"));
  NamenzusatzText->setText(NachSprache("Namenzusatz", "Name prefix", "supplément au nom"));
  JahrgangText->setText(NachSprache("Jahrgang", "Year", "l'année"));
  GeschlechtText->setText(NachSprache("Geschlecht", "Sex", "sexe"));
  WkPassText->setText(QStringLiteral("ID"));
  LabelWk->setText(NachSprache("Wk-Nr.", "Event-No", "No de compétition"));
  LabelMeldezeit->setText(NachSprache("Meldezeit", "Enter Time", "temps d'annonce"));
  LabelNamenwahl->setText(NachSprache("Bitte wählen Sie einen Namen:", "Please select a name:", "Choisissez un nom s.v.p.:"));
  SchalterEnde->setText(Knopfwort::Ende.Text());
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  SchalterLoeschen->setText(NachSprache("Löschen", "Delete", "Effacer"));
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterUebernehmen->setText(NachSprache("Übernehmen …", "Import …", "Importer …"));
  Hinweis1->setPlainText(QLatin1Char('\n') + NachSprache("Es existieren mehrere Meldungen zur selben Wk-Nr. !",
                                                         "There are more entries for the same event!",
                                                         "Il existent plusieurs inscriptions pour le même numéro !"));

  // The upper limit named in the message is the current year, the same one that JahrgangExit hands
  // to the check.
  const QString jahr = QString::number(QDate::currentDate().year());
  TextJahrgang = NachSprache("Der Jahrgang muss zwischen 1900 und %1 liegen.", "The year must be between 1900 and %1.",
                             "La génération annuelle doit être entre 1900 et %1.")
                     .arg(jahr);
  TextMeldungGeloescht = NachSprache("Eine fehlerhafte Meldung wird gelöscht.", "A wrong entry will be deleted.",
                                     "Une inscription fausse sera annuete.");
  m_Bestzeiten->SetzeSprache();
}

// Centres the dialog at each show but prepares it only at the first. The window filter is
// installed here because windowHandle is null until the native window has been created, which is
// not yet so in the constructor.
void TMeldeDialog::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  if (m_Aktiviert) return;
  m_Aktiviert = true;
  // sees a mouse press before it moves the focus (see eventFilter)
  if (QWindow* fenster = windowHandle()) fenster->installEventFilter(this);
  FormActivate();
}

// Prepares the dialog for its mode: all 20 slots are allowed first, then individual entries are
// cut to the event's limit while relays keep 20. The chooser is filled last, inside the same try,
// so that an error in any of the files read here ends in one message and a closed dialog.
void TMeldeDialog::FormActivate() {
  ErlaubeMeldezahl(0);
  LeereBildschirm();
  Geschlecht->clear();
  // swimmers only: relay teams are not taken over from elsewhere
  SchalterUebernehmen->setVisible(Einzelmodus);
  if (Einzelmodus) {
    setWindowTitle(NachSprache("Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières"));
    Geschlecht->addItems({NachSprache(" männlich", " male", " masculin"), NachSprache(" weiblich", " female", " féminin")});
  } else {
    setWindowTitle(NachSprache("Eingabe von Staffel-Meldungen", "Entering for relay-events", "Annonces des relais"));
    Geschlecht->addItems({NachSprache(" männlich", " male", " masculin"), NachSprache(" weiblich", " female", " féminin"),
                          QStringLiteral(" mixed")});
  }
  try {
    if (Einzelmodus) {
      ErlaubeMeldezahl(m_Wettkampfordner.Kopf().MaxEinzelmeldungen);
    } else {
      const QStringList klassen = StaffelAltersklassen(LeseAlleSaetze<TWettkampf>(m_Wettkampfordner.Pfade().Wettkampf));
      Altersklasse->clear();
      Altersklasse->addItems(klassen);
      // the closed box is narrower than a long class name; its list is not
      QAbstractItemView* liste = Altersklasse->view();
      // The widest class name, both edges of the frame and 8 pixels to spare.
      liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + 8);
      if (const QStringList lang = ZuLangeAltersklassen(klassen); !lang.isEmpty())
        Melde(NachSprache(
                  "Diese Altersklassen sind länger als 20 Zeichen; eine Mannschaft behält nur die ersten 20:\n\n",
                  "These age classes are longer than 20 characters; a team keeps only the first 20:\n\n",
                  "Ces classes d'âge ont plus de 20 caractères ; une équipe n'en garde que les 20 premiers :\n\n") +
                  lang.join(QLatin1Char('\n')),
              Hinweisart::Warnung);
    }
    FuelleComboAktiver();
  } catch (const DateiFehler& f) {
    // a damaged or unreadable file: say so and close without touching it
    QApplication::beep();
    Melde(f.Meldung(Programm::Sprache));
    // The base class's reject passes by FormClose, so nothing is saved or sorted. It is put off
    // until the event loop runs again because this code is still inside showEvent.
    QTimer::singleShot(0, this, [this] { QDialog::reject(); });
    return;
  }
  // A combo box selects a line by itself when it gets a filled model; without this it would show a
  // name while no record is loaded.
  ComboAktiver->setCurrentIndex(-1);
  AktiverSatz = -1;
  ComboAktiver->setFocus();
}

// Back to the bare chooser with no record chosen. What the fields hold is given up without a
// question, so a caller that wants it kept must have saved before. With AktiverSatz at -1 the
// focus checks in eventFilter rest until the next record is loaded.
void TMeldeDialog::NeuBeginnen() {
  LeereBildschirm();
  AktiverSatz = -1;
  try {
    FuelleComboAktiver();
  } catch (const DateiFehler& f) {
    // the chooser keeps its lines
    Melde(f.Meldung(Programm::Sprache));
  }
  ComboAktiver->setCurrentIndex(-1);
  ComboAktiver->setFocus();
}

// NichtGespeichert also leads to a fresh start, since the user chose to drop the change.
// Abgebrochen alone leaves the record and its fields on screen.
void TMeldeDialog::SchalterOKClick() {
  if (SpeichereAktiven() != Speicherergebnis::Abgebrochen) NeuBeginnen();
}

// Saves the record on screen before the import opens, since both work on the same entry file. With
// no name chosen there is nothing to save and the import opens at once.
void TMeldeDialog::SchalterUebernehmenClick() {
  if (SpeichereAktiven() == Speicherergebnis::Abgebrochen) return;
  // the import sorts the file anew, so record positions change: nothing stays chosen
  LeereBildschirm();
  AktiverSatz = -1;
  ComboAktiver->setCurrentIndex(-1);
  TSchwimmerImport::Oeffne(m_Wettkampfordner, this);
  // refilled also after nothing was added: the save just made may have added a swimmer
  NeuBeginnen();
}

// Hides everything but the chooser and the buttons for import, help and end. The fields and the
// working record keep their contents until LadeSatz fills them anew.
void TMeldeDialog::LeereBildschirm() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           Bevel1, Familientext, StaffelNummerText, VornameText, AltersklasseText, NamenzusatzText, JahrgangText,
           GeschlechtText, WkPassText, Familienname, StaffelNummer, Vorname, Altersklasse, Namenzusatz, Jahrgang,
           Geschlecht, WkPass, SchalterOK, SchalterLoeschen, Hinweis, LabelWk, LabelMeldezeit, ScrollBox1})
    w->hide();
}

// Reads the chooser's lines from the entry file of the mode. The model is made at the first call
// and not in the constructor, because it needs Einzelmodus. A DateiFehler passes through to the
// caller, and each caller has a try around it or runs inside one.
void TMeldeDialog::FuelleComboAktiver() {
  const QSignalBlocker still(ComboAktiver);
  if (!m_Auswahl) {
    m_Auswahl = new Auswahlmodell(Einzelmodus, ComboAktiver);
    ComboAktiver->setModel(m_Auswahl);  // deletes the model it owned before
  }
  m_Auswahl->Lies(Einzelmodus ? m_Wettkampfordner.Pfade().EMeldung : m_Wettkampfordner.Pfade().SMeldung);
}

// The chooser's line for a record position, found by the number in each line's text; -1 when no
// line carries it. Index and position differ, so neither may be used in place of the other.
int TMeldeDialog::ZeileVon(qint64 position) const {
  for (int i = 0; i < ComboAktiver->count(); ++i)
    if (SatznummerAusZeile(ComboAktiver->itemData(i, ZeileRolle).toString()) == position) return i;
  return -1;
}

void TMeldeDialog::ComboAktiverChange(int index) {
  if (index < 0) return;
  // Kept as text before anything is saved: WechsleZu refills the chooser, after which the same
  // index may belong to another name.
  const QString gewaehlt = ComboAktiver->itemData(index, ZeileRolle).toString();
  if (AktiverSatz >= 0) {
    if (SpeichereAktiven() == Speicherergebnis::Abgebrochen) {
      // the record on screen stays the current one, and the chooser says so
      ComboAktiver->setCurrentIndex(ZeileVon(AktiverSatz));
      return;
    }
  }
  try {
    WechsleZu(gewaehlt);
  } catch (const DateiFehler& f) {
    Verwirf(f);
  }
}

// Loads the record of the line `gewaehlt`. If a record was on screen, its save may have changed
// the file, so the chooser is refilled and the line looked up again, first by its whole text and
// then by its number. At the first choice nothing was saved and the chooser's current line still
// holds.
void TMeldeDialog::WechsleZu(const QString& gewaehlt) {
  if (AktiverSatz >= 0) {
    FuelleComboAktiver();
    int neu = ComboAktiver->findData(gewaehlt, ZeileRolle);
    // a swimmer renamed by the save just made is found by his record number
    if (neu < 0) neu = ZeileVon(SatznummerAusZeile(gewaehlt));
    // The chosen record is no longer in the file's list: the dialog goes back to the bare chooser
    // and does not load some neighbouring line.
    if (neu < 0) {
      LeereBildschirm();
      AktiverSatz = -1;
      ComboAktiver->setCurrentIndex(-1);
      return;
    }
    ComboAktiver->setCurrentIndex(neu);
  }
  ZeigePersonenfelder();
  LadeSatz(SatznummerAusZeile(ComboAktiver->itemData(ComboAktiver->currentIndex(), ZeileRolle).toString()));
  if (AktiverSatz < 0) return;  // the slots met a file error
  // focused with its text selected, so that typing replaces the template's "???"
  if (Einzelmodus) {
    Familienname->setFocus();
    Familienname->selectAll();
  } else {
    StaffelNummer->setFocus();
    StaffelNummer->selectAll();
  }
}

// Shows the person fields of the mode; sex belongs to both. The slots and the buttons for saving
// and deleting are hidden again, so that those of the previous record do not stand beside the new
// name until ZeigeScrollBox decides about them.
void TMeldeDialog::ZeigePersonenfelder() {
  Bevel1->show();
  const QList<QWidget*> einzel{Familientext, Familienname, VornameText, Vorname, NamenzusatzText,
                               Namenzusatz,  JahrgangText, Jahrgang,    WkPassText, WkPass};
  const QList<QWidget*> staffel{StaffelNummerText, StaffelNummer, AltersklasseText, Altersklasse};
  for (QWidget* w : einzel) w->setVisible(Einzelmodus);
  for (QWidget* w : staffel) w->setVisible(!Einzelmodus);
  GeschlechtText->show();
  Geschlecht->show();
  for (QWidget* w : std::initializer_list<QWidget*>{SchalterOK, SchalterLoeschen, LabelWk, LabelMeldezeit, ScrollBox1})
    w->hide();
}

// Fills working record and fields from the file, position 0 giving the template for a new entry. A
// failed read throws and leaves it to ComboAktiverChange to give the record up.
void TMeldeDialog::LadeSatz(qint64 position) {
  // Without a sex PersonVollstaendig stays false while the fields are a mixture of the old and the
  // new record.
  Geschlecht->setCurrentIndex(-1);
  int geschlecht = -1;
  if (Einzelmodus) {
    const Einzelmeldedatei datei(m_Wettkampfordner.Pfade().EMeldung);
    Einzelsatz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    // A negative number becomes 0, because a negative AktiverSatz would mean that no record is
    // loaded and the save would skip it.
    Einzelsatz.Satznummer = std::max<qint16>(Einzelsatz.Satznummer, 0);
    AktiverSatz = Einzelsatz.Satznummer;
    const Namensteile teile = TeileVorname(Einzelsatz.Vorname);
    // emptied first, so that neither field's room is still that of the last swimmer
    Vorname->clear();
    Namenzusatz->clear();
    Namenzusatz->setText(teile.Zusatz);
    Vorname->setText(teile.Vorname);
    Familienname->setText(Einzelsatz.Familienname);
    Jahrgang->setText(Einzelsatz.Jahrgang);
    WkPass->setText(Einzelsatz.WkPass);
    geschlecht = GeschlechtIndex(Einzelsatz.Geschlecht, true);
  } else {
    const Staffelmeldedatei datei(m_Wettkampfordner.Pfade().SMeldung);
    Staffelsatz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    Staffelsatz.Satznummer = std::max<qint16>(Staffelsatz.Satznummer, 0);
    AktiverSatz = Staffelsatz.Satznummer;
    StaffelNummer->setValue(Staffelsatz.StaffelNummer);
    QStringList klassen;
    for (int i = 0; i < Altersklasse->count(); ++i) klassen.append(Altersklasse->itemText(i));
    Altersklasse->setCurrentIndex(AltersklassenIndex(klassen, Staffelsatz.Altersklasse));
    geschlecht = GeschlechtIndex(Staffelsatz.Geschlecht, false);
  }
  // A byte the mode does not know gives -1 and selects the first item, so that the list is not
  // left blank.
  Geschlecht->setCurrentIndex(geschlecht < 0 ? 0 : geschlecht);
  // complete data rebuild the slots as they appear; incomplete data get the lists all the same
  if (!PersonVollstaendig()) SetzeScrollBox();
  // An error in here does not reach the caller: Verwirf reports it and sets AktiverSatz to -1,
  // which WechsleZu looks at afterwards.
  ZeigeScrollBox();
}

// Decides whether the slots may appear. A team needs sex and age class, a swimmer sex, both names
// and a year. The year is only tested for being filled in: "19" is enough here, and JahrgangExit
// is what checks its range.
bool TMeldeDialog::PersonVollstaendig() const {
  if (Geschlecht->currentIndex() < 0) return false;
  if (!Einzelmodus) return Altersklasse->currentIndex() >= 0;
  return NameVollstaendig(Familienname->text()) && NameVollstaendig(Vorname->text()) && NameVollstaendig(Jahrgang->text());
}

// Shows or hides the slots according to the person fields and refills them when shown. The state
// of ScrollBox1 is more than display: the save reads it through isHidden to tell a complete record
// from an incomplete one, so this must run after each change to a field that PersonVollstaendig
// asks for.
void TMeldeDialog::ZeigeScrollBox() {
  const bool zeigen = PersonVollstaendig();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelWk, LabelMeldezeit, ScrollBox1, SchalterOK, SchalterLoeschen})
    w->setVisible(zeigen);
  if (!zeigen) {
    Hinweis->hide();
    return;
  }
  try {
    SetzeScrollBox();
  } catch (const DateiFehler& f) {
    Verwirf(f);
  }
}

// Gives up the record on screen after a file error. Unsaved input is lost, and the message
// therefore adds that the stored name is unchanged.
void TMeldeDialog::Verwirf(const DateiFehler& f) {
  Melde(f.Meldung(Programm::Sprache) + QStringLiteral("\n\n") +
        NachSprache("Der Name bleibt, wie er gespeichert war.", "The name stays as it was saved.",
                    "Le nom reste tel qu'il était enregistré."));
  NeuBeginnen();
}

// The order matters: the first step reads the events and refills the lists, the second looks up
// each entry in both, and the check for doubles comes last because marking can reset entries.
void TMeldeDialog::SetzeScrollBox() {
  SetzeMoeglicheWkNummern();
  MarkiereMeldeWKs();
  PruefeDoppelteMeldung();
}

// Refuses a year outside the range and puts the focus back into the field. An accepted year
// rebuilds the slots, since the events on offer depend on it. The return value lets the save stop
// on a refusal.
bool TMeldeDialog::JahrgangExit() {
  if (!JahrgangGueltig(Jahrgang->text(), QDate::currentDate().year())) {
    Melde(TextJahrgang);
    Jahrgang->setFocus();
    return false;
  }
  ZeigeScrollBox();
  return true;
}

void TMeldeDialog::NamenzusatzExit() { Namenzusatz->setText(EntferneLeerzeichen(Namenzusatz->text())); }

void TMeldeDialog::SchalterHilfeClick() {
  ZeigeHilfe(Einzelmodus ? QStringLiteral("Einzelmeldungen") : QStringLiteral("Staffelmeldungen"));
}

Meldender TMeldeDialog::Person() const {
  return {Einzelmodus, Geschlecht->currentIndex(), Jahrgang->text(), Altersklasse->currentText()};
}

// A reference into the mode's working record, not a copy: what the slot handlers change through it
// is what the next save starts from.
TMeldungen& TMeldeDialog::Meldungen() { return Einzelmodus ? Einzelsatz.Meldungen : Staffelsatz.Meldungen; }

// Reads the event file anew at each call, so that m_Wettkaempfe and the item list belong to the
// same state of the file. SucheWkNrNum and Listenplatz rely on both.
void TMeldeDialog::SetzeMoeglicheWkNummern() {
  m_Wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Wettkampfordner.Pfade().Wettkampf);
  m_Wkliste->setStringList(MoeglicheWkNummern(m_Wettkaempfe, Person()));
}

void TMeldeDialog::MarkiereMeldeWKs() {
  for (int k = 1; k <= 20; ++k) MarkiereMeldeWK(k);
}

// The list item for an entry: 0 for no event, -1 when the event cannot be shown. That happens when
// its index lies outside the event table (7 in a table of 5) or when the event exists but is not
// on offer for this person.
int TMeldeDialog::Listenplatz(const TMeldung& meldung) const {
  if (meldung.WkIndex == 0) return 0;
  if (meldung.WkIndex < 0 || meldung.WkIndex >= m_Wettkaempfe.size()) return -1;
  // all 20 lists share one item list; its look-up ignores case
  return ComboWk[0]->findText(Slottext(m_Wettkaempfe[meldung.WkIndex].WkNr), Qt::MatchFixedString);
}

// Sets a slot's list from its entry. An entry whose event is missing from the table is reset in
// the working record. One whose event exists but is not on offer for this person only shows as no
// event; its index stays, so the list finds it again once sex, year or age class fits.
void TMeldeDialog::MarkiereMeldeWK(int slot) {
  TMeldung& meldung = Meldungen()[slot - 1];
  QComboBox* liste = ComboWk[slot - 1];
  // Looked up before the entry is reset below; afterwards its index would be 0, the item 0 as
  // well, and the message would not appear.
  const int item = Listenplatz(meldung);
  // the organiser's event file has no such event (any more): the entry goes
  if (meldung.WkIndex < 0 || meldung.WkIndex >= m_Wettkaempfe.size())
    meldung = TMeldung{0, NullSatzzeit(m_Wettkampfordner.MitStunden())};
  if (item < 0) {
    liste->setCurrentIndex(0);
    Melde(TextMeldungGeloescht);
  } else {
    liste->setCurrentIndex(item);
  }
  SetzeMeldeangaben(slot);
}

// Refreshes a slot's memo and time field from its list and its entry without changing the entry.
// Everything read from a file comes before the memo is written, so an error leaves the old text
// standing.
void TMeldeDialog::SetzeMeldeangaben(int slot) {
  const bool mitStunden = m_Wettkampfordner.MitStunden();
  QLineEdit* zeit = MaskEdit[slot - 1];
  // The digit mask must go before the formatted time is set below, or it would filter that text.
  if (m_Zeitslot == slot) BeendeZiffernform(slot, zeit->text());
  QComboBox* liste = ComboWk[slot - 1];
  // Besides the index the look-up fills Wettkampfpuffer, which ZeigeSlot is given below; for no
  // event it gets a null pointer instead.
  const int index = liste->currentIndex() <= 0 ? 0 : SucheWkNrNum(liste->currentText());
  const double geld = index > 0 ? LeseMeldegeld(m_Wettkampfordner.Pfade().Meldegeld, index) : 0.0;
  const Slotanzeige a =
      ZeigeSlot(Meldungen()[slot - 1], index > 0 ? &Wettkampfpuffer : nullptr, geld, Einzelmodus, Programm::Sprache, mitStunden);
  QPlainTextEdit* memo = Memo[slot - 1];
  // one tab stop wider than every sex word: the year text and the fee both stand at the second
  const QFontMetricsF masse(memo->font());
  qreal breite = 0;
  for (char g : {'M', 'W', 'X'})
    breite = qMax(breite, masse.horizontalAdvance(GeschlechtWort(g, Programm::Sprache) + QStringLiteral("  ")));
  memo->setTabStopDistance(breite);
  memo->setPlainText(a.Memo.join(QLatin1Char('\n')));
  memo->moveCursor(QTextCursor::Start);
  zeit->setText(a.Zeittext);
  // An unused slot shows no time field. SlotSichtbar is asked again because showing the field here
  // would otherwise bring back one beyond the limit set by ErlaubeMeldezahl.
  zeit->setVisible(a.Benutzt && SlotSichtbar(slot));
}

// Carries the event chosen in the list into the working record. With no event the visible time
// goes back to zero as well. The warning for doubles is renewed because any change of event can
// cause or end one.
void TMeldeDialog::SetzeRecord(int slot) {
  QComboBox* liste = ComboWk[slot - 1];
  const int index = liste->currentIndex() <= 0 ? 0 : SucheWkNrNum(liste->currentText());
  SetzeSlotWettkampf(Meldungen(), slot, index, m_Wettkampfordner.MitStunden());
  if (index == 0) MaskEdit[slot - 1]->setText(NullZeittext(m_Wettkampfordner.MitStunden()));
  PruefeDoppelteMeldung();
}

void TMeldeDialog::ComboWkEnter(int slot) { ZeigeSlotImBild(slot); }

void TMeldeDialog::ComboWkChange(int slot) {
  try {
    // The display comes first because it reads the fee from a file: if that throws, SetzeRecord
    // has not run and the old choice can be restored from the record.
    SetzeMeldeangaben(slot);
    SetzeRecord(slot);
  } catch (const DateiFehler& f) {
    // the working record is unchanged: the list shows its event again
    ComboWk[slot - 1]->setCurrentIndex(qMax(0, Listenplatz(Meldungen()[slot - 1])));
    Melde(f.Meldung(Programm::Sprache));
  }
}

// Scrolls so that both the line above the slot and its own line are in view, for slot 4 Bevel[2]
// and then Bevel[3]. Its own line comes last and wins if the area is too low for both.
void TMeldeDialog::ZeigeSlotImBild(int slot) {
  ScrollBox1->ensureWidgetVisible(slot == 1 ? Bevel00 : Bevel[slot - 2], 0, 0);
  ScrollBox1->ensureWidgetVisible(Bevel[slot - 1], 0, 0);
}

// Puts a time field into digit form for typing. If another field is still in digit form, it is
// finished first; when its time is refused the focus goes back there and this field stays as it
// was.
void TMeldeDialog::MaskEditEnter(int slot) {
  ZeigeSlotImBild(slot);
  if (m_Zeitslot == slot) return;  // back from a message: still in digit form
  if (m_Zeitslot != 0 && !MaskEditExit(m_Zeitslot)) return;
  const bool mitStunden = m_Wettkampfordner.MitStunden();
  QLineEdit* feld = MaskEdit[slot - 1];
  QString ziffern = feld->text();
  // The time is turned into bare digits before the mask is set; the mask would otherwise work on
  // the formatted text and its separators.
  ZeitZuZiffern(ziffern, mitStunden);
  feld->setInputMask(Zeitmaske(mitStunden));
  feld->setText(ziffern);
  feld->selectAll();  // typing replaces the whole time
  m_Zeitslot = slot;
}

// Takes the mask off and then sets the formatted text, since a mask still in place would filter
// it. Does not check the time or write it to the working record; that is the caller's part.
void TMeldeDialog::BeendeZiffernform(int slot, const QString& zeittext) {
  QLineEdit* feld = MaskEdit[slot - 1];
  feld->setInputMask(QString());
  feld->setText(zeittext);
  if (m_Zeitslot == slot) m_Zeitslot = 0;
}

// Ends the digit form of a slot and returns whether the focus may move on. A valid time goes to
// the field and the working record. A refused one brings a message and the focus back. While
// m_ZeitAbgelehnt is set, a second call from the same user action refocuses without another
// message.
bool TMeldeDialog::MaskEditExit(int slot) {
  // Several events can end the same edit, such as Return and then the loss of focus; the later one
  // finds the digit form closed and passes.
  if (m_Zeitslot != slot) return true;
  const bool mitStunden = m_Wettkampfordner.MitStunden();
  QLineEdit* feld = MaskEdit[slot - 1];
  if (!m_ZeitAbgelehnt) {
    // The cast holds because the constructor puts nothing but Meldungszeitfeld objects into
    // MaskEdit.
    const Zeitpruefung p = PruefeZeitziffern(static_cast<Meldungszeitfeld*>(feld)->Ziffern(), mitStunden);
    if (p.Befund == Zeitbefund::Gueltig) {
      BeendeZiffernform(slot, p.Zeittext);
      SetzeSlotZeit(Meldungen(), slot, p.Zeittext, mitStunden);
      PruefeDoppelteMeldung();
      return true;
    }
    ++m_Meldungen;
    if (p.Befund == Zeitbefund::Unvollstaendig) StelleMeldungsfrage(Meldungsfrage::ZeitUnvollstaendig, m_Wettkampfordner.MitStunden());
    // an invalid time was shown by the check; missing digits stay under the mask to be completed
    if (p.Befund == Zeitbefund::Ungueltig) BeendeZiffernform(slot, p.Zeittext);
    m_ZeitAbgelehnt = true;
    // what moved the focus away (a key, a button's click) must not report it again
    QTimer::singleShot(0, this, [this] { m_ZeitAbgelehnt = false; });
  }
  feld->setFocus();
  // After an invalid time the digit form has ended and must be opened again. If setFocus already
  // did so through Betreten, m_Zeitslot equals the slot; a field that never lost the focus sends
  // no such signal and needs this call.
  if (m_Zeitslot != slot) MaskEditEnter(slot);
  return false;
}

// Return accepts the time and moves on to the list of the slot that NaechsterSlot gives; a refused
// time keeps the focus where it is.
void TMeldeDialog::MaskEditKeyDown(int slot) {
  if (MaskEditExit(slot)) ComboWk[NaechsterSlot(slot, m_Meldezahl) - 1]->setFocus(Qt::OtherFocusReason);
}

// Settles a time still being typed before a save. Directly after a refusal it answers false
// without checking again, so that the click which caused the refusal does not also save.
bool TMeldeDialog::PruefeOffenesZeitfeld() {
  if (m_ZeitAbgelehnt) return false;
  return m_Zeitslot == 0 || MaskEditExit(m_Zeitslot);
}

// The slot number of a time field, 1 to 20, or 0 for any other object, so that the result also
// serves as a yes or no.
int TMeldeDialog::Zeitslot(const QObject* feld) const {
  const auto i = std::find(MaskEdit.begin(), MaskEdit.end(), feld);
  return i == MaskEdit.end() ? 0 : static_cast<int>(i - MaskEdit.begin()) + 1;
}

void TMeldeDialog::PruefeDoppelteMeldung() { Hinweis->setVisible(HatDoppelteMeldung(Meldungen())); }

bool TMeldeDialog::SlotSichtbar(int slot) const { return m_Meldezahl == 0 || slot <= m_Meldezahl; }

void TMeldeDialog::ErlaubeMeldezahl(int anzahl) {
  // 0 stands for no limit: 25 becomes 0 and shows all 20 slots, 3 stays 3 and shows slots 1 to 3.
  m_Meldezahl = anzahl >= 20 ? 0 : anzahl;
  for (int k = 1; k <= 20; ++k) {
    const bool sichtbar = SlotSichtbar(k);
    for (QWidget* w : std::initializer_list<QWidget*>{Label[k - 1], ComboWk[k - 1], MaskEdit[k - 1], Memo[k - 1], Bevel[k - 1]})
      w->setVisible(sichtbar);
  }
  // the scrolled area ends below the last slot offered
  const QFrame* letzte = Bevel[(m_Meldezahl == 0 ? 20 : m_Meldezahl) - 1];
  QWidget* inhalt = ScrollBox1->widget();
  // Unscaled, with 3 slots: the last line starts at 12 + 2 * 58 + 42 = 170 and is 2 high, so its
  // bottom is 171 and the area 171 + 12 = 183 high.
  inhalt->resize(inhalt->width(), letzte->geometry().bottom() + Skaliere(SlotOben));
}

// Finds an event by its number text in m_Wettkaempfe and, as a side effect, copies it to
// Wettkampfpuffer. When nothing is found the buffer keeps the previous event, so the index must be
// tested before the buffer is used.
int TMeldeDialog::SucheWkNrNum(const QString& text) {
  const int index = ::SucheWkNrNum(m_Wettkaempfe, text);
  if (index > 0) Wettkampfpuffer = m_Wettkaempfe[index];
  return index;
}

// The event index of each slot as its list shows it, 0 for none. Wettkampfpuffer is overwritten on
// the way and afterwards belongs to the last slot that has an event.
Slotwettkaempfe TMeldeDialog::Slotlisten() {
  Slotwettkaempfe listen{};
  for (int k = 0; k < 20; ++k)
    listen[k] = ComboWk[k]->currentIndex() <= 0 ? 0 : SucheWkNrNum(ComboWk[k]->currentText());
  return listen;
}

// Gives back a record separate from Einzelsatz: a number that the save corrects in it does not
// reach the working record. The times come in with Einzelsatz, the events with Slotlisten.
TEinzelmeldung TMeldeDialog::SetzeDatenRecordEinzel() {
  return BaueEinzelsatz(Einzelsatz,
                        {Familienname->text(), Vorname->text(), Namenzusatz->text(), Jahrgang->text(), WkPass->text(),
                         Geschlecht->currentIndex()},
                        Slotlisten(), m_Wettkampfordner.MitStunden());
}

TStaffelmeldung TMeldeDialog::SetzeDatenRecordStaffel() {
  const QString klasse = Altersklasse->currentIndex() < 0 ? QString() : Altersklasse->currentText();
  return BaueStaffelsatz(Staffelsatz, {StaffelNummer->value(), klasse, Geschlecht->currentIndex()}, Slotlisten(),
                         m_Wettkampfordner.MitStunden());
}

Speicherergebnis TMeldeDialog::DatensatzSpeichernEinzel(TEinzelmeldung& satz) {
  // isHidden asks for the scroll area's own state; isVisible would also turn false when the dialog
  // around it is not shown, and a complete record would then count as incomplete.
  return SpeichereEinzelmeldung(Einzelmeldedatei(m_Wettkampfordner.Pfade().EMeldung), satz,
                                AnzeigeVon(AktiverSatz, !ScrollBox1->isHidden()), Meldungsfragen(m_Wettkampfordner.MitStunden()));
}

Speicherergebnis TMeldeDialog::DatensatzSpeichernStaffel(TStaffelmeldung& satz) {
  return SpeichereStaffelmeldung(Staffelmeldedatei(m_Wettkampfordner.Pfade().SMeldung), satz,
                                 AnzeigeVon(AktiverSatz, !ScrollBox1->isHidden()), Meldungsfragen(m_Wettkampfordner.MitStunden()));
}

// Saves the record on screen, with the questions this needs; Abgebrochen means that the caller
// must leave everything as it is. An open time field is settled first, because its value enters
// the working record only through MaskEditExit. The person field in focus follows, since its check
// may show or hide the slots and thereby decide whether the record counts as complete.
Speicherergebnis TMeldeDialog::SpeichereAktiven() {
  if (AktiverSatz < 0) return Speicherergebnis::NichtsZuSpeichern;
  if (!PruefeOffenesZeitfeld() || !PruefeFokusfeld()) return Speicherergebnis::Abgebrochen;
  // the check may have met a file error and dropped the record on screen
  if (AktiverSatz < 0) return Speicherergebnis::Abgebrochen;
  try {
    if (Einzelmodus) {
      TEinzelmeldung satz = SetzeDatenRecordEinzel();
      return DatensatzSpeichernEinzel(satz);
    }
    TStaffelmeldung satz = SetzeDatenRecordStaffel();
    return DatensatzSpeichernStaffel(satz);
  } catch (const DateiFehler& f) {
    // nothing was written; a file that is gone (a pulled stick) must not keep the user in here
    ++m_Meldungen;
    // Yes gives Fehlgeschlagen, which lets the callers go on as after a save, while FormClose uses
    // it to leave out the sort. No keeps the record on screen for another try.
    return StelleMeldungsfrage(Meldungsfrage::OhneSpeichern, m_Wettkampfordner.MitStunden(), f.Meldung(Programm::Sprache)) == ErgebnisJa
               ? Speicherergebnis::Fehlgeschlagen
               : Speicherergebnis::Abgebrochen;
  }
}

// Checks the field that still has the focus, as happens when the dialog is left with Escape and no
// focus change has run the check. A blank year is treated like a changed name: the slots are
// hidden instead of the year being refused, and the save then sees an incomplete record.
bool TMeldeDialog::PruefeFokusfeld() {
  QWidget* feld = focusWidget();
  // a blank year is incomplete data, which the save itself asks about
  if (feld == Jahrgang && EntferneLeerzeichen(Jahrgang->text()).isEmpty()) feld = Familienname;
  if (feld == Jahrgang) return JahrgangExit();
  if (feld == Namenzusatz) NamenzusatzExit();
  else if (feld == Familienname || feld == Vorname) ZeigeScrollBox();
  return true;
}

// Deletes by the number in the working record, without saving first: unsaved changes go with the
// record. After No, or after a file error, the record stays on screen.
void TMeldeDialog::SchalterLoeschenClick() {
  try {
    const bool geloescht =
        Einzelmodus
            ? LoescheEinzelmeldung(Einzelmeldedatei(m_Wettkampfordner.Pfade().EMeldung), Einzelsatz.Satznummer, Meldungsfragen(m_Wettkampfordner.MitStunden()))
            : LoescheStaffelmeldung(Staffelmeldedatei(m_Wettkampfordner.Pfade().SMeldung), Staffelsatz.Satznummer,
                                    Meldungsfragen(m_Wettkampfordner.MitStunden()));
    if (geloescht) NeuBeginnen();
  } catch (const DateiFehler& f) {
    Melde(f.Meldung(Programm::Sprache));
  }
}

void TMeldeDialog::SortiereEinzelmeldungen() {
  ::SortiereEinzelmeldungen(m_Wettkampfordner.Pfade().EMeldung, m_Wettkampfordner.Pfade().EMeldungTmp);
}

void TMeldeDialog::SortiereStaffelmeldungen() {
  ::SortiereStaffelmeldungen(m_Wettkampfordner.Pfade().SMeldung, m_Wettkampfordner.Pfade().SMeldungTmp);
}

// Returns whether the dialog may close. It sorts even when there was nothing to save just now,
// because records saved earlier through OK or a change of name may still stand out of order. An
// error in the sort is reported but does not hold the dialog open.
bool TMeldeDialog::FormClose() {
  const Speicherergebnis ergebnis = SpeichereAktiven();
  if (ergebnis == Speicherergebnis::Abgebrochen) return false;
  // after a file error the stored data stay as they are: no sort
  if (ergebnis == Speicherergebnis::Fehlgeschlagen) return true;
  try {
    if (Einzelmodus) SortiereEinzelmeldungen();
    else SortiereStaffelmeldungen();
  } catch (const DateiFehler& f) {
    // the sort replaces the file whole or not at all: what was saved stays
    Melde(f.Meldung(Programm::Sprache));
  }
  return true;
}

// QDialog turns a close into a reject, so "Ende" and Escape, which both call close, arrive here
// and pass through the save.
void TMeldeDialog::reject() {
  if (FormClose()) QDialog::reject();
}

void TMeldeDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // leaves as End does, with its save question; it never deletes
    close();
    return;
  }
  // The helper gets the key first; QDialog sees it only if no focused button took it.
  if (!DrueckeFokussiertenKnopf(this, e)) QDialog::keyPressEvent(e);
}

// Shows a message with one OK button and counts it. FeldVerlassen relies on the count, so a
// message shown past this function has to raise m_Meldungen itself, as MaskEditExit does.
void TMeldeDialog::Melde(const QString& text, Hinweisart art) {
  ++m_Meldungen;
  ZeigeHinweis({text, {KnopfOK}, KnopfOK, art});
}

// Runs the check belonging to a field and returns true if no message came up. The counter is
// compared because a message can come from deep inside, such as a file error under ZeigeScrollBox,
// which returns nothing: 4 before and 5 after means false.
bool TMeldeDialog::FeldVerlassen(QObject* feld) {
  const int vorher = m_Meldungen;
  if (const int slot = Zeitslot(feld)) MaskEditExit(slot);
  else if (feld == Jahrgang) JahrgangExit();
  else if (feld == Namenzusatz) NamenzusatzExit();
  else if (feld == Familienname || feld == Vorname) ZeigeScrollBox();
  return m_Meldungen == vorher;
}

// Runs the check of the focused field ahead of a mouse press and returns whether the press may be
// delivered. The field is noted in m_MausGeprueft, so that the loss of focus which the same press
// causes does not check it a second time.
bool TMeldeDialog::MausVerlaesstFeld(const QPoint& position) {
  m_MausGeprueft = nullptr;
  QWidget* feld = focusWidget();
  if (AktiverSatz < 0 ||
      !(feld == Familienname || feld == Vorname || feld == Jahrgang || feld == Namenzusatz || Zeitslot(feld)))
    return true;
  // the widget the press would give the focus to, found as the platform finds it
  QWidget* ziel = childAt(position);
  while (ziel && !(ziel->focusPolicy() & Qt::ClickFocus)) ziel = ziel->parentWidget();
  // The press takes no focus away, so the field is not being left and stays unchecked.
  if (!ziel || ziel == this || ziel == feld) return true;
  m_MausGeprueft = feld;
  return FeldVerlassen(feld);
}

// Returns true when the wheel event is used up here. A focused list gets false and turns as usual;
// the memos cannot take the focus, so over them the wheel moves the slots.
bool TMeldeDialog::RadOhneFokus(QObject* objekt, QWheelEvent* rad) {
  auto* w = qobject_cast<QWidget*>(objekt);  // not the window: its events go on to the widgets
  if (!w || w->hasFocus()) return false;
  // over the slots the wheel scrolls them, elsewhere it does nothing
  if (ScrollBox1->isAncestorOf(w)) QCoreApplication::sendEvent(ScrollBox1->verticalScrollBar(), rad);
  rad->accept();
  return true;
}

// Sorts the events of the watched widgets and of the window: wheel, mouse press, gained focus,
// Return in a time field, lost focus. Returning true swallows the event; what is not swallowed
// goes on to the base class.
bool TMeldeDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Wheel) return RadOhneFokus(objekt, static_cast<QWheelEvent*>(ereignis));
  // A field is checked when it is left. Left by the mouse, the check runs before the
  // press is delivered; a press that brought up a message is dropped, so that no
  // button stays pressed and no list opens behind the message.
  if (objekt == windowHandle() && ereignis->type() == QEvent::MouseButtonPress)
    return !MausVerlaesstFeld(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
  // A slot's list reached by Tab may lie outside the visible part and is scrolled into view. The
  // time fields do this through Betreten instead.
  if (ereignis->type() == QEvent::FocusIn) {
    const auto liste = std::find(ComboWk.begin(), ComboWk.end(), objekt);
    if (liste != ComboWk.end()) ComboWkEnter(static_cast<int>(liste - ComboWk.begin()) + 1);
  }
  if (ereignis->type() == QEvent::KeyPress && Zeitslot(objekt)) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      MaskEditKeyDown(Zeitslot(objekt));
      // Swallowed, so that Return does not travel on to the field and the dialog after the focus
      // has moved to the next slot.
      return true;
    }
  }
  if (ereignis->type() == QEvent::FocusOut && AktiverSatz >= 0) {
    // only when the user moves on inside the dialog: a message box taking the
    // focus, or a field hidden by the program, must not run the check again
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // The press has already had this field checked; the note is used once and cleared, so that the
    // next loss of focus is checked again.
    if (grund == Qt::MouseFocusReason && m_MausGeprueft == objekt) m_MausGeprueft = nullptr;
    else if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::MouseFocusReason ||
             grund == Qt::ShortcutFocusReason)
      FeldVerlassen(objekt);
  }
  return QDialog::eventFilter(objekt, ereignis);
}
