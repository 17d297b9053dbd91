#include "fenster/entries/TMeldeDialog.h"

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
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Fensterlage.h"
#include "kern/common/Geschlechtsangabe.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Texthilfen.h"
#include "fenster/common/Zeichenpruefer.h"
#include "kern/common/Zeiten.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/entries/Auswahlmodell.h"
#include "kern/entries/Auswahlzeilen.h"
#include "fenster/entries/Bestzeitbindung.h"
#include "kern/entries/Meldeangaben.h"
#include "fenster/entries/Meldemodus.h"
#include "fenster/entries/Meldungsfragen.h"
#include "kern/entries/Meldungstexte.h"
#include "fenster/entries/Meldungszeitfeld.h"
#include "fenster/entries/Namenswahl.h"
#include "kern/entries/Personenangaben.h"
#include "fenster/entries/TSchwimmerImport.h"
#include "fenster/entries/TStaffelschwimmerDialog.h"

namespace {

constexpr int ZeileRolle = Auswahlmodell::ZeileRolle;  // a chooser item's whole line, with its record number
constexpr int SlotOben = 12;                           // slot 1's list below the top of the scrolled area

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

}  // namespace

TMeldeDialog::TMeldeDialog(const Wettkampfordner& ordner, QWidget* parent)
    : QDialog(parent), m_Wettkampfordner(ordner) {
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
  ComboAktiver = Erzeuge<Namenswahl>(g, "ComboAktiver", 205, 12, 185, 21);
  SchalterUebernehmen = Erzeuge<QPushButton>(g, "SchalterUebernehmen", 400, 12, 100, 21);
  // where the import button stands in the other mode
  SchalterStaffelschwimmer = Erzeuge<QPushButton>(g, "SchalterStaffelschwimmer", 400, 12, 100, 21);

  Bevel1 = Erzeuge<QFrame>(g, "Bevel1", 16, 40, 569, 87);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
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
  Jahrgang->setInputMask(QStringLiteral("0000; "));
  Geschlecht = Erzeuge<QComboBox>(g, "Geschlecht", 235, 98, 89, 21);
  WkPass = Namensfeld(g, "WkPass", 419, 145, 25, 98, QString());

  LabelWk = Erzeuge<QLabel>(g, "LabelWk", 0, 137, 92, 14);
  LabelWk->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelMeldezeit = Erzeuge<QLabel>(g, "LabelMeldezeit", 112, 137, 120, 14);

  Slots.Baue(g);
  ScrollBox1 = Slots.Box;
  for (int k = 1; k <= 20; ++k)
    connect(static_cast<Meldungszeitfeld*>(MaskEdit[k - 1]), &Meldungszeitfeld::Betreten, this,
            [this, k] { MaskEditEnter(k); });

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
  for (QPushButton* b :
       {SchalterUebernehmen, SchalterStaffelschwimmer, SchalterOK, SchalterLoeschen, SchalterHilfe, SchalterEnde})
    b->setAutoDefault(false);

  QList<QWidget*> reihe{ComboAktiver, Familienname, StaffelNummer, Vorname, Altersklasse,
                        Namenzusatz,  Jahrgang,     Geschlecht,    WkPass};
  for (int k = 0; k < 20; ++k) reihe << ComboWk[k] << MaskEdit[k];
  // the import button last: from there Tab returns to the chooser beside it
  reihe << SchalterStaffelschwimmer << SchalterOK << SchalterLoeschen << SchalterHilfe << SchalterEnde
        << SchalterUebernehmen;
  for (qsizetype i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);

  for (QLineEdit* feld : {Familienname, Vorname, Jahrgang, Namenzusatz}) feld->installEventFilter(this);
  // a list changes by the wheel only when it has the focus (see eventFilter)
  for (QWidget* liste : std::initializer_list<QWidget*>{ComboAktiver, StaffelNummer, Altersklasse, Geschlecht}) {
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->installEventFilter(this);
  }
  for (int k = 1; k <= 20; ++k) {
    ComboWk[k - 1]->setFocusPolicy(Qt::StrongFocus);
    ComboWk[k - 1]->installEventFilter(this);
    MaskEdit[k - 1]->installEventFilter(this);
    Memo[k - 1]->viewport()->installEventFilter(this);
    connect(ComboWk[k - 1], &QComboBox::activated, this, [this, k] { ComboWkChange(k); });
    // a refused time is reported once, until the user changes it
    connect(MaskEdit[k - 1], &QLineEdit::textEdited, this, [this] { Slots.ZeitGeaendert(); });
  }
  // suffix, "#" and first name share the record's 25 characters
  connect(Namenzusatz, &QLineEdit::textChanged, this,
          [this](const QString& text) { Vorname->setMaxLength(VornameKapazitaet(text)); });
  connect(Vorname, &QLineEdit::textChanged, this,
          [this](const QString& text) { Namenzusatz->setMaxLength(NamenzusatzKapazitaet(text)); });
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TMeldeDialog::SchalterLoeschenClick);
  // user picks only; filling and selecting by code runs no handler
  connect(ComboAktiver, &QComboBox::activated, this, &TMeldeDialog::ComboAktiverChange);
  connect(Geschlecht, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(Altersklasse, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(SchalterOK, &QPushButton::clicked, this, &TMeldeDialog::SchalterOKClick);
  connect(SchalterHilfe, &QPushButton::clicked, this, &TMeldeDialog::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);
  connect(SchalterUebernehmen, &QPushButton::clicked, this, &TMeldeDialog::SchalterUebernehmenClick);
  connect(SchalterStaffelschwimmer, &QPushButton::clicked, this, &TMeldeDialog::SchalterStaffelschwimmerClick);
  connect(SchalterEnde, &QPushButton::clicked, this, &QWidget::close);
  m_Bestzeiten = new Bestzeitbindung(
      this, {Familienname, Vorname, Jahrgang, WkPass, ComboWk, MaskEdit, ScrollBox1, GruppeAktiver}, m_Wettkampfordner,
      [this](int k, const QString& zeit) {
        MaskEdit[k - 1]->setText(zeit);
        SetzeSlotZeit(Meldungen(), k, zeit, m_Wettkampfordner.MitStunden());
      },
      [this] { return Einzelmodus; });
}

TMeldeDialog::~TMeldeDialog() = default;

Meldemodus& TMeldeDialog::Modus() {
  if (!m_Modus || m_Modus->Einzeln() != Einzelmodus) m_Modus = Meldemodus::Fuer(Einzelmodus, *this);
  return *m_Modus;
}

QWidget* TMeldeDialog::Feld(Personenfeld feld) const {
  switch (feld) {
    case Personenfeld::Familienname: return Familienname;
    case Personenfeld::Vorname: return Vorname;
    case Personenfeld::Namenzusatz: return Namenzusatz;
    case Personenfeld::Jahrgang: return Jahrgang;
    case Personenfeld::WkPass: return WkPass;
    case Personenfeld::StaffelNummer: return StaffelNummer;
    case Personenfeld::Altersklasse: return Altersklasse;
  }
  return nullptr;
}

QLabel* TMeldeDialog::Feldtext(Personenfeld feld) const {
  switch (feld) {
    case Personenfeld::Familienname: return Familientext;
    case Personenfeld::Vorname: return VornameText;
    case Personenfeld::Namenzusatz: return NamenzusatzText;
    case Personenfeld::Jahrgang: return JahrgangText;
    case Personenfeld::WkPass: return WkPassText;
    case Personenfeld::StaffelNummer: return StaffelNummerText;
    case Personenfeld::Altersklasse: return AltersklasseText;
  }
  return nullptr;
}

Schwimmerfelder TMeldeDialog::Schwimmerangaben() const {
  return {Familienname->text(), Vorname->text(), Namenzusatz->text(),
          Jahrgang->text(),     WkPass->text(),  Geschlecht->currentIndex()};
}

void TMeldeDialog::ZeigeSchwimmer(const Schwimmerfelder& felder) {
  // emptied first, so that neither field's room is still that of the last swimmer
  Vorname->clear();
  Namenzusatz->clear();
  Namenzusatz->setText(felder.Namenzusatz);
  Vorname->setText(felder.Vorname);
  Familienname->setText(felder.Familienname);
  Jahrgang->setText(felder.Jahrgang);
  WkPass->setText(felder.WkPass);
  Geschlecht->setCurrentIndex(felder.Geschlecht);
}

Staffelfelder TMeldeDialog::Mannschaftsangaben() const {
  const QString klasse = Altersklasse->currentIndex() < 0 ? QString() : Altersklasse->currentText();
  return {StaffelNummer->value(), klasse, Geschlecht->currentIndex()};
}

void TMeldeDialog::ZeigeMannschaft(const Staffelfelder& felder) {
  StaffelNummer->setValue(felder.StaffelNummer);
  QStringList klassen;
  for (int i = 0; i < Altersklasse->count(); ++i) klassen.append(Altersklasse->itemText(i));
  Altersklasse->setCurrentIndex(AltersklassenIndex(klassen, felder.Altersklasse));
  Geschlecht->setCurrentIndex(felder.Geschlecht);
}

void TMeldeDialog::SetzeAltersklassen(const QStringList& klassen) {
  Altersklasse->clear();
  Altersklasse->addItems(klassen);
  // the closed box is narrower than a long class name; its list is not
  QAbstractItemView* liste = Altersklasse->view();
  liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + 8);
}

bool TMeldeDialog::WaehleBeine(QList<Beinwahl>& wahl, const QList<TEinzelmeldung>& schwimmer) {
  TStaffelschwimmerDialog dialog(wahl, schwimmer, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  wahl = dialog.Wahl();
  return true;
}

void TMeldeDialog::SchalterStaffelschwimmerClick() {
  try {
    Modus().WaehleBeine(Slotlisten());
  } catch (const DateiFehler& f) {
    Melde(f.Meldung(Programm::Sprache));
  }
}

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
  LabelNamenwahl->setText(
      NachSprache("Bitte wählen Sie einen Namen:", "Please select a name:", "Choisissez un nom s.v.p.:"));
  SchalterEnde->setText(Knopfwort::Ende.Text());
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  SchalterLoeschen->setText(NachSprache("Löschen", "Delete", "Effacer"));
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterUebernehmen->setText(NachSprache("Übernehmen …", "Import …", "Importer …"));
  SchalterStaffelschwimmer->setText(NachSprache("Schwimmer …", "Swimmers …", "Nageurs …"));
  Hinweis1->setPlainText(QLatin1Char('\n') + NachSprache("Es existieren mehrere Meldungen zur selben Wk-Nr. !",
                                                         "There are more entries for the same event!",
                                                         "Il existent plusieurs inscriptions pour le même numéro !"));

  const QString jahr = QString::number(QDate::currentDate().year());
  TextJahrgang = NachSprache("Der Jahrgang muss zwischen 1900 und %1 liegen.", "The year must be between 1900 and %1.",
                             "La génération annuelle doit être entre 1900 et %1.")
                     .arg(jahr);
  TextMeldungGeloescht = NachSprache("Eine fehlerhafte Meldung wird gelöscht.", "A wrong entry will be deleted.",
                                     "Une inscription fausse sera annuete.");
  m_Bestzeiten->SetzeSprache();
}

void TMeldeDialog::NutzeFreieHoehe() {
  // no taller than the 20 slots need
  const int mehr =
      qMin(FreieHoehe(this), ScrollBox1->widget()->height() - ScrollBox1->height() + 2 * ScrollBox1->frameWidth());
  if (mehr <= 0) return;
  setFixedHeight(height() + mehr);
  GruppeAktiver->resize(GruppeAktiver->width(), GruppeAktiver->height() + mehr);
  ScrollBox1->resize(ScrollBox1->width(), ScrollBox1->height() + mehr);
  // the buttons stay at the foot of the slot box
  for (QPushButton* b : {SchalterOK, SchalterLoeschen, SchalterHilfe, SchalterEnde}) b->move(b->x(), b->y() + mehr);
}

void TMeldeDialog::showEvent(QShowEvent* e) {
  if (m_Skaliert && !m_Aktiviert) NutzeFreieHoehe();
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  if (m_Aktiviert) return;
  m_Aktiviert = true;
  // sees a mouse press before it moves the focus (see eventFilter)
  if (QWindow* fenster = windowHandle()) fenster->installEventFilter(this);
  FormActivate();
}

void TMeldeDialog::FormActivate() {
  ErlaubeMeldezahl(0);
  LeereBildschirm();
  Geschlecht->clear();
  // swimmers only: relay teams are not taken over from elsewhere
  SchalterUebernehmen->setVisible(Einzelmodus);
  setWindowTitle(Modus().Titel());
  Geschlecht->addItems(Modus().Geschlechter());
  try {
    Modus().Vorbereiten();
    FuelleComboAktiver();
  } catch (const DateiFehler& f) {
    // a damaged or unreadable file: say so and close without touching it
    QApplication::beep();
    Melde(f.Meldung(Programm::Sprache));
    QTimer::singleShot(0, this, [this] { QDialog::reject(); });
    return;
  }
  ComboAktiver->setCurrentIndex(-1);
  AktiverSatz = -1;
  ComboAktiver->setFocus();
}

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

void TMeldeDialog::SchalterOKClick() {
  if (SpeichereAktiven() != Speicherergebnis::Abgebrochen) NeuBeginnen();
}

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

void TMeldeDialog::LeereBildschirm() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           Bevel1,          Familientext, StaffelNummerText, VornameText,      AltersklasseText,
           NamenzusatzText, JahrgangText, GeschlechtText,    WkPassText,       Familienname,
           StaffelNummer,   Vorname,      Altersklasse,      Namenzusatz,      Jahrgang,
           Geschlecht,      WkPass,       SchalterOK,        SchalterLoeschen, SchalterStaffelschwimmer,
           Hinweis,         LabelWk,      LabelMeldezeit,    ScrollBox1})
    w->hide();
}

void TMeldeDialog::FuelleComboAktiver() {
  const QSignalBlocker still(ComboAktiver);
  if (!m_Auswahl) {
    m_Auswahl = new Auswahlmodell(Einzelmodus, ComboAktiver);
    ComboAktiver->setModel(m_Auswahl);  // deletes the model it owned before
  }
  m_Auswahl->Lies(Einzelmodus ? m_Wettkampfordner.Pfade().EMeldung : m_Wettkampfordner.Pfade().SMeldung);
}

int TMeldeDialog::ZeileVon(qint64 position) const {
  for (int i = 0; i < ComboAktiver->count(); ++i)
    if (SatznummerAusZeile(ComboAktiver->itemData(i, ZeileRolle).toString()) == position) return i;
  return -1;
}

void TMeldeDialog::ComboAktiverChange(int index) {
  if (index < 0) return;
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

void TMeldeDialog::WechsleZu(const QString& gewaehlt) {
  if (AktiverSatz >= 0) {
    FuelleComboAktiver();
    int neu = ComboAktiver->findData(gewaehlt, ZeileRolle);
    // a swimmer renamed by the save just made is found by his record number
    if (neu < 0) neu = ZeileVon(SatznummerAusZeile(gewaehlt));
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
  QWidget* feld = Feld(Modus().ErstesFeld());
  feld->setFocus();
  if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
  if (auto* zahl = qobject_cast<QSpinBox*>(feld)) zahl->selectAll();
}

void TMeldeDialog::ZeigePersonenfelder() {
  Bevel1->show();
  for (Personenfeld f : Modus().Personenfelder()) {
    Feldtext(f)->show();
    Feld(f)->show();
  }
  GeschlechtText->show();
  Geschlecht->show();
  for (QWidget* w : std::initializer_list<QWidget*>{SchalterOK, SchalterLoeschen, SchalterStaffelschwimmer, LabelWk,
                                                    LabelMeldezeit, ScrollBox1})
    w->hide();
}

void TMeldeDialog::LadeSatz(qint64 position) {
  Geschlecht->setCurrentIndex(-1);
  m_Unpassend.clear();
  AktiverSatz = Modus().Lade(position);
  // complete data rebuild the slots as they appear; incomplete data get the lists all the same
  if (!PersonVollstaendig()) SetzeScrollBox();
  ZeigeScrollBox();
}

bool TMeldeDialog::PersonVollstaendig() const {
  return Geschlecht->currentIndex() >= 0 && m_Modus && m_Modus->Vollstaendig();
}

bool TMeldeDialog::ZeigeScrollBox() {
  const bool zeigen = PersonVollstaendig();
  // slots that appear start at slot 1, wherever the last swimmer's were scrolled
  if (zeigen && ScrollBox1->isHidden()) Slots.ZeigeAnfang();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelWk, LabelMeldezeit, ScrollBox1, SchalterOK, SchalterLoeschen})
    w->setVisible(zeigen);
  SchalterStaffelschwimmer->setVisible(zeigen && !Einzelmodus);
  if (!zeigen) {
    Hinweis->hide();
    return true;
  }
  try {
    return SetzeScrollBox();
  } catch (const DateiFehler& f) {
    Verwirf(f);
    return false;
  }
}

void TMeldeDialog::Verwirf(const DateiFehler& f) {
  Melde(f.Meldung(Programm::Sprache) + QStringLiteral("\n\n") +
        NachSprache("Der Name bleibt, wie er gespeichert war.", "The name stays as it was saved.",
                    "Le nom reste tel qu'il était enregistré."));
  NeuBeginnen();
}

bool TMeldeDialog::SetzeScrollBox() {
  SetzeMoeglicheWkNummern();
  const bool passend = MarkiereMeldeWKs();
  PruefeDoppelteMeldung();
  return passend;
}

bool TMeldeDialog::JahrgangAbgelehnt() {
  if (JahrgangGueltig(Jahrgang->text(), QDate::currentDate().year())) return false;
  Melde(TextJahrgang);
  Jahrgang->setFocus();
  return true;
}

bool TMeldeDialog::JahrgangExit() {
  if (JahrgangAbgelehnt()) return false;
  ZeigeScrollBox();
  return true;
}

void TMeldeDialog::NamenzusatzExit() { Namenzusatz->setText(EntferneLeerzeichen(Namenzusatz->text())); }

void TMeldeDialog::SchalterHilfeClick() { ZeigeHilfe(Modus().Hilfethema()); }

Meldender TMeldeDialog::Person() const {
  return {Einzelmodus, Geschlecht->currentIndex(), Jahrgang->text(), Altersklasse->currentText()};
}

TMeldungen& TMeldeDialog::Meldungen() { return Modus().Meldungen(); }

void TMeldeDialog::SetzeMoeglicheWkNummern() {
  m_Wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Wettkampfordner.Pfade().Wettkampf);
  const QStringList texte = MoeglicheWkNummern(m_Wettkaempfe, Person());
  QStringList zeilen;
  zeilen.reserve(texte.size());
  for (const QString& text : texte) {
    const int index = ::SucheWkNrNum(m_Wettkaempfe, text);
    zeilen.append(index > 0 ? Wettkampfzeile(m_Wettkaempfe[index], Programm::Sprache) : EntferneLeerzeichen(text));
  }
  Slots.SetzeListe(texte, zeilen);
}

bool TMeldeDialog::MarkiereMeldeWKs() {
  QStringList unpassend;
  bool unbekannt = false;
  for (int k = 1; k <= 20; ++k) {
    if (MarkiereMeldeWK(k)) continue;
    const qint16 index = Meldungen()[k - 1].WkIndex;
    if (index > 0) {
      unpassend.append(Wettkampfzeile(m_Wettkaempfe[index], Programm::Sprache));
    } else {
      // an event the organiser's file no longer has: that entry is gone at once
      Melde(TextMeldungGeloescht);
      unbekannt = true;
    }
  }
  // named once for as long as the same entries do not fit
  const bool neu = !unpassend.isEmpty() && unpassend != m_Unpassend;
  m_Unpassend = unpassend;
  if (neu) Melde(UnpassendeMeldungenText(unpassend, Programm::Sprache), Hinweisart::Warnung);
  return !unbekannt && !neu;
}

int TMeldeDialog::Listenplatz(const TMeldung& meldung) const {
  if (meldung.WkIndex == 0) return 0;
  if (meldung.WkIndex < 0 || meldung.WkIndex >= m_Wettkaempfe.size()) return -1;
  // all 20 lists share one item list; its look-up ignores case
  return ComboWk[0]->findText(Slottext(m_Wettkaempfe[meldung.WkIndex].WkNr), Qt::MatchFixedString);
}

bool TMeldeDialog::MarkiereMeldeWK(int slot) {
  TMeldung& meldung = Meldungen()[slot - 1];
  QComboBox* liste = ComboWk[slot - 1];
  const int item = Listenplatz(meldung);
  // the organiser's event file has no such event (any more): the entry goes
  if (meldung.WkIndex < 0 || meldung.WkIndex >= m_Wettkaempfe.size())
    meldung = TMeldung{0, NullSatzzeit(m_Wettkampfordner.MitStunden())};
  liste->setCurrentIndex(qMax(0, item));
  SetzeMeldeangaben(slot);
  return item >= 0;
}

void TMeldeDialog::SetzeMeldeangaben(int slot) {
  const bool mitStunden = m_Wettkampfordner.MitStunden();
  QLineEdit* zeit = MaskEdit[slot - 1];
  if (Slots.OffenerSlot() == slot) Slots.BeendeZiffernform(slot, zeit->text());
  QComboBox* liste = ComboWk[slot - 1];
  const int index = liste->currentIndex() <= 0 ? 0 : SucheWkNrNum(liste->currentText());
  const double geld = index > 0 ? LeseMeldegeld(m_Wettkampfordner.Pfade().Meldegeld, index) : 0.0;
  const Slotanzeige a = ZeigeSlot(Meldungen()[slot - 1], index > 0 ? &Wettkampfpuffer : nullptr, geld, Einzelmodus,
                                  Programm::Sprache, mitStunden);
  QPlainTextEdit* memo = Memo[slot - 1];
  // one tab stop wider than every sex word: the year text and the fee both stand at the second
  const QFontMetricsF masse(memo->font());
  qreal breite = 0;
  for (char g : {'M', 'W', 'X'})
    breite = qMax(breite, masse.horizontalAdvance(Geschlechtsangabe(g).Wort(Programm::Sprache) + QStringLiteral("  ")));
  memo->setTabStopDistance(breite);
  memo->setPlainText(a.Memo.join(QLatin1Char('\n')));
  memo->moveCursor(QTextCursor::Start);
  zeit->setText(a.Zeittext);
  zeit->setVisible(a.Benutzt && Slots.Sichtbar(slot));
}

void TMeldeDialog::SetzeRecord(int slot) {
  QComboBox* liste = ComboWk[slot - 1];
  const int index = liste->currentIndex() <= 0 ? 0 : SucheWkNrNum(liste->currentText());
  SetzeSlotWettkampf(Meldungen(), slot, index, m_Wettkampfordner.MitStunden());
  if (index == 0) MaskEdit[slot - 1]->setText(NullZeittext(m_Wettkampfordner.MitStunden()));
  PruefeDoppelteMeldung();
}

void TMeldeDialog::ComboWkEnter(int slot) { Slots.ZeigeImBild(slot); }

void TMeldeDialog::ComboWkChange(int slot) {
  try {
    SetzeMeldeangaben(slot);
    SetzeRecord(slot);
  } catch (const DateiFehler& f) {
    // the working record is unchanged: the list shows its event again
    ComboWk[slot - 1]->setCurrentIndex(qMax(0, Listenplatz(Meldungen()[slot - 1])));
    Melde(f.Meldung(Programm::Sprache));
  }
}

void TMeldeDialog::MaskEditEnter(int slot) { Slots.Betrete(slot, Meldungen(), m_Wettkampfordner.MitStunden()); }

bool TMeldeDialog::MaskEditExit(int slot) {
  if (!Slots.Verlasse(slot, Meldungen(), m_Wettkampfordner.MitStunden())) return false;
  PruefeDoppelteMeldung();
  return true;
}

void TMeldeDialog::MaskEditKeyDown(int slot) {
  if (MaskEditExit(slot)) ComboWk[Slots.Naechster(slot) - 1]->setFocus(Qt::OtherFocusReason);
}

bool TMeldeDialog::ListenTaste(int slot, QKeyEvent* taste) {
  const int k = taste->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    if (!NimmGetippte(slot)) return true;
    // on to the slot's time, or past an empty slot to the next list
    QLineEdit* zeit = MaskEdit[slot - 1];
    if (!zeit->isHidden())
      zeit->setFocus(Qt::TabFocusReason);
    else
      ComboWk[Slots.Naechster(slot) - 1]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  QComboBox* liste = ComboWk[slot - 1];
  const QString text = taste->text();
  const bool ziffer = text.size() == 1 && text[0].isDigit() && !(taste->modifiers() & ~Qt::KeypadModifier);
  if (!ziffer) {
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab || Slots.Getippt(slot).isEmpty()) return false;  // leaving takes them
    // Escape drops what was typed; the arrows and the others go on from the event pointed to
    Slots.VergissGetippte();
    if (k != Qt::Key_Escape) return false;
    liste->setCurrentIndex(qMax(0, Listenplatz(Meldungen()[slot - 1])));
    return true;
  }
  const int item = Slots.TippeZiffer(slot, text[0]);
  if (item >= 0) liste->setCurrentIndex(item);
  return true;
}

bool TMeldeDialog::NimmGetippte(int slot) {
  const QString getippt = Slots.Getippt(slot);
  if (getippt.isEmpty()) return true;
  Slots.VergissGetippte();
  QComboBox* liste = ComboWk[slot - 1];
  const int bisher = Listenplatz(Meldungen()[slot - 1]);
  const int item = Slots.GenauGetippt(getippt);
  if (item >= 0) {
    liste->setCurrentIndex(item);
    if (item != bisher) ComboWkChange(slot);
    return true;
  }
  liste->setCurrentIndex(qMax(0, bisher));
  QApplication::beep();
  ZeigeHinweis(NichtOffenHinweis(getippt, m_Wettkaempfe, Person(), Programm::Sprache));
  return false;
}

void TMeldeDialog::PruefeDoppelteMeldung() { Hinweis->setVisible(HatDoppelteMeldung(Meldungen())); }

void TMeldeDialog::ErlaubeMeldezahl(int anzahl) { Slots.ErlaubeMeldezahl(anzahl, Skaliere(SlotOben)); }

int TMeldeDialog::SucheWkNrNum(const QString& text) {
  const int index = ::SucheWkNrNum(m_Wettkaempfe, text);
  if (index > 0) Wettkampfpuffer = m_Wettkaempfe[index];
  return index;
}

Slotwettkaempfe TMeldeDialog::Slotlisten() {
  Slotwettkaempfe listen{};
  for (int k = 0; k < 20; ++k)
    listen[k] = ComboWk[k]->currentIndex() <= 0 ? 0 : SucheWkNrNum(ComboWk[k]->currentText());
  return listen;
}

Speicherergebnis TMeldeDialog::SpeichereAktiven() {
  if (AktiverSatz < 0) return Speicherergebnis::NichtsZuSpeichern;
  if (!Slots.PruefeOffenes(Meldungen(), m_Wettkampfordner.MitStunden()) || !PruefeFokusfeld())
    return Speicherergebnis::Abgebrochen;
  // the check may have met a file error and dropped the record on screen
  if (AktiverSatz < 0) return Speicherergebnis::Abgebrochen;
  try {
    return Modus().Speichere(AnzeigeVon(AktiverSatz, !ScrollBox1->isHidden()), Slotlisten());
  } catch (const DateiFehler& f) {
    // nothing was written; a file that is gone (a pulled stick) must not keep the user in here
    return StelleMeldungsfrage(Meldungsfrage::OhneSpeichern, m_Wettkampfordner.MitStunden(),
                               f.Meldung(Programm::Sprache)) == ErgebnisJa
               ? Speicherergebnis::Fehlgeschlagen
               : Speicherergebnis::Abgebrochen;
  }
}

bool TMeldeDialog::PruefeFokusfeld() {
  QWidget* feld = focusWidget();
  // a blank year is incomplete data, which the save itself asks about
  if (feld == Jahrgang && JahrgangLeer(Jahrgang->text())) feld = Familienname;
  if (feld == Jahrgang) return JahrgangExit();
  if (feld == Namenzusatz)
    NamenzusatzExit();
  else if (feld == Familienname || feld == Vorname)
    ZeigeScrollBox();
  return true;
}

void TMeldeDialog::SchalterLoeschenClick() {
  try {
    if (Modus().Loesche()) NeuBeginnen();
  } catch (const DateiFehler& f) {
    Melde(f.Meldung(Programm::Sprache));
  }
}

bool TMeldeDialog::FormClose() {
  const Speicherergebnis ergebnis = SpeichereAktiven();
  if (ergebnis == Speicherergebnis::Abgebrochen) return false;
  // after a file error the stored data stay as they are: no sort
  if (ergebnis == Speicherergebnis::Fehlgeschlagen) return true;
  try {
    Modus().Sortiere();
  } catch (const DateiFehler& f) {
    // the sort replaces the file whole or not at all: what was saved stays
    Melde(f.Meldung(Programm::Sprache));
  }
  return true;
}

void TMeldeDialog::reject() {
  if (FormClose()) QDialog::reject();
}

void TMeldeDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // leaves as End does, with its save question; it never deletes
    close();
    return;
  }
  if (!DrueckeFokussiertenKnopf(this, e)) QDialog::keyPressEvent(e);
}

void TMeldeDialog::Melde(const QString& text, Hinweisart art) { ZeigeHinweis({text, {KnopfOK}, KnopfOK, art}); }

bool TMeldeDialog::FeldVerlassen(QObject* feld) {
  if (const int slot = Slots.Zeitslot(feld)) return MaskEditExit(slot);
  if (const int slot = Slots.Listenslot(feld)) return NimmGetippte(slot);
  if (feld == Jahrgang) return !JahrgangAbgelehnt() && ZeigeScrollBox();
  if (feld == Namenzusatz)
    NamenzusatzExit();
  else if (feld == Familienname || feld == Vorname)
    return ZeigeScrollBox();
  return true;
}

bool TMeldeDialog::MausVerlaesstFeld(const QPoint& position) {
  m_MausGeprueft = nullptr;
  QWidget* feld = focusWidget();
  // leaving the chooser chooses the line browsed to; the press then goes where it was aimed
  if (feld == ComboAktiver && !ComboAktiver->rect().contains(ComboAktiver->mapFrom(this, position)))
    ComboAktiver->WaehleGezeigte();
  if (AktiverSatz < 0 || !(feld == Familienname || feld == Vorname || feld == Jahrgang || feld == Namenzusatz ||
                           Slots.Zeitslot(feld) || Slots.Listenslot(feld)))
    return true;
  // the widget the press would give the focus to, found as the platform finds it
  QWidget* ziel = childAt(position);
  while (ziel && !(ziel->focusPolicy() & Qt::ClickFocus)) ziel = ziel->parentWidget();
  if (!ziel || ziel == this || ziel == feld) return true;
  m_MausGeprueft = feld;
  // a blank year is incomplete data: End and the chooser ask about it when they save
  if (feld == Jahrgang && JahrgangLeer(Jahrgang->text()) && (ziel == SchalterEnde || ziel == ComboAktiver)) return true;
  return FeldVerlassen(feld);
}

bool TMeldeDialog::RadOhneFokus(QObject* objekt, QWheelEvent* rad) {
  auto* w = qobject_cast<QWidget*>(objekt);  // not the window: its events go on to the widgets
  if (!w || w->hasFocus()) return false;
  // over the slots the wheel scrolls them, elsewhere it does nothing
  if (ScrollBox1->isAncestorOf(w)) QCoreApplication::sendEvent(ScrollBox1->verticalScrollBar(), rad);
  rad->accept();
  return true;
}

bool TMeldeDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Wheel) return RadOhneFokus(objekt, static_cast<QWheelEvent*>(ereignis));
  // A field is checked when it is left. Left by the mouse, the check runs before the
  // press is delivered; a press that brought up a message is dropped, so that no
  // button stays pressed and no list opens behind the message.
  if (objekt == windowHandle() && ereignis->type() == QEvent::MouseButtonPress)
    return !MausVerlaesstFeld(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
  if (ereignis->type() == QEvent::FocusIn) {
    if (const int slot = Slots.Listenslot(objekt)) {
      Slots.VergissGetippte();
      ComboWkEnter(slot);
    }
  }
  if (ereignis->type() == QEvent::KeyPress && objekt == ComboAktiver) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Tab out of the chooser chooses the line browsed to, whose first field then has the focus
    if ((taste == Qt::Key_Tab || taste == Qt::Key_Backtab) && ComboAktiver->WaehleGezeigte()) return true;
  }
  if (ereignis->type() == QEvent::KeyPress && Slots.Listenslot(objekt))
    return ListenTaste(Slots.Listenslot(objekt), static_cast<QKeyEvent*>(ereignis));
  if (ereignis->type() == QEvent::KeyPress && Slots.Zeitslot(objekt)) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      MaskEditKeyDown(Slots.Zeitslot(objekt));
      return true;
    }
  }
  if (ereignis->type() == QEvent::FocusOut && AktiverSatz >= 0) {
    // only when the user moves on inside the dialog: a message box taking the
    // focus, or a field hidden by the program, must not run the check again
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    if (grund == Qt::MouseFocusReason && m_MausGeprueft == objekt)
      m_MausGeprueft = nullptr;
    else if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::MouseFocusReason ||
             grund == Qt::ShortcutFocusReason)
      FeldVerlassen(objekt);
  }
  return QDialog::eventFilter(objekt, ereignis);
}
