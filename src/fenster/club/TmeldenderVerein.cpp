/*
 * Edits the data of the club that enters the meet, kept as record 1 of the competition folder's
 * club file. Each exec fills the fields with placeholders and then with the stored record, if
 * there is one; a club from an earlier competition can be loaded in its place. Edits run through
 * SetzeSchalterOK, which decides whether OK may be pressed, and a change of association goes
 * through VerbandChange, which also adjusts the ID field. OK repeats the checks of telephone, fax
 * and e-mail, then writes the record. m_Gelesen carries the record last loaded from filling to
 * saving.
 */
#include "fenster/club/TmeldenderVerein.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "fenster/club/TSchwimmverband.h"
#include "kern/club/Verbaende.h"
#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Ordnerwahl.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Verbandscode.h"
#include "fenster/common/Zeichenpruefer.h"
#include "kern/common/Sprache.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"

namespace {

// Stands in a text field that has not been filled in. FaxExit and eMailExit put it back into a
// field left blank and then accept it without a check of the format.
const QString kPlatzhalter = QLatin1String(Vereinsangaben::Platzhalter);
constexpr int kVorgabeVerband = 9;  // "DSV - Nordrhein-Westfalen" in every language

// Suggestions for the country field, which also takes free text. The record is built from the text
// and not from the position, so the order of this list has no bearing on stored clubs.
const char* const kLaender[] = {
    "???",
    "Albania",
    "Andorra",
    "Armenia",
    "Austria",
    "Azerbaijan",
    "Belarus",
    "Belgium",
    "Bosnia",
    "Bulgaria",
    "Canada",
    "Croatia",
    "Czech Republic",
    "Denmark",
    "Estonia",
    "Finland",
    "France",
    "Georgia",
    "Germany",
    "Gibraltar",
    "Great-Britain",
    "Greece",
    "Hungary",
    "Iceland",
    "Ireland",
    "Italie",
    "Kazakhstan",
    "Latvia",
    "Liechtenstein",
    "Lithuania",
    "Luxembourg",
    "Macedonia",
    "Malta",
    "Moldova",
    "Monaco",
    "Netherlands",
    "Norway",
    "Poland",
    "Portugal",
    "Romania",
    "Russia",
    "San Marino",
    "Serbia-Montenegro",
    "Slovakia",
    "Slovenia",
    "Spain",
    "Sweden",
    "Switzerland",
    "Tajikistan",
    "Turkey",
    "Turkmenistan",
    "Ukraine",
    "USA",
    "Uzbekistan",
    "Yugoslavia",
};

// Red marks an entry as required, for the eye only; whether OK is allowed is decided by
// Vereinsangaben::OkErlaubt. Most captions get their text later, in SetzeSprache.
QLabel* Beschriftung(QWidget* eltern, const char* name, int oben, bool pflicht) {
  auto* l = Erzeuge<QLabel>(eltern, name, {8, oben, 112, 22});
  if (pflicht) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
  }
  return l;
}

QPushButton* Schalter(QWidget* eltern, const char* name, QStyle::StandardPixmap symbol, int links) {
  auto* k = Erzeuge<QPushButton>(eltern, name, links, 16, 73, 33);
  k->setIcon(eltern->style()->standardIcon(symbol));
  // A click does not take the focus, so leaving a field by clicking a button runs
  // no field check; OK runs the checks itself.
  k->setFocusPolicy(Qt::TabFocus);
  return k;
}

// A list that is never shown and serves as a store of the association names in one language.
// SetzeSprache copies one of the three into the combo box and keeps the selected position, which
// relies on the same order in all three.
QListWidget* Verbandsliste(QWidget* eltern, const char* name, char sprache) {
  auto* l = new QListWidget(eltern);
  l->setObjectName(QLatin1String(name));
  l->addItems(Verbaende::Liste(sprache));
  l->hide();
  return l;
}

QStringList Eintraege(const QListWidget* liste) {
  QStringList e;
  for (int i = 0; i < liste->count(); ++i) e.append(liste->item(i)->text());
  return e;
}

// Applies to the free text fields, the country's edit line included. The ID field does without it,
// as its input mask already limits length and characters.
void BeschraenkeEingabe(QLineEdit* feld) {
  feld->setMaxLength(Vereinsangaben::Kapazitaet);
  PruefeZeichen(feld);
}

}  // namespace

// Lays the form out in its design size; Scalieren adapts it afterwards. The club file is not read
// here but at each exec, so one dialog object can serve many openings.
TmeldenderVerein::TmeldenderVerein(const Wettkampfordner& ordner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("TmeldenderVerein"));
  setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  resize(369, 393);

  GruppeAngaben = Erzeuge<QGroupBox>(this, "GruppeAngaben", 16, 4, 337, 323);

  LabelVerein = Beschriftung(GruppeAngaben, "LabelVerein", 16, true);
  Vereinsname = Textfeld("Vereinsname", 16);

  LabelVerband = Beschriftung(GruppeAngaben, "LabelVerband", 42, true);
  Verband = Erzeuge<QComboBox>(GruppeAngaben, "Verband", 124, 42, 201, 22);
  Verband->setMaxVisibleItems(20);

  Label1 = Beschriftung(GruppeAngaben, "Label1", 70, true);
  Label1->setText(QStringLiteral(" ID"));
  EditID = Erzeuge<QLineEdit>(GruppeAngaben, "EditID", 124, 70, 37, 22);
  // Four digits; a digit not yet typed shows as "?", so the empty field reads "????".
  EditID->setInputMask(QStringLiteral("9999;?"));

  SchalterVerband = Erzeuge<QPushButton>(GruppeAngaben, "SchalterVerband", 204, 70, 120, 21);
  SchalterVerband->setFocusPolicy(Qt::TabFocus);

  LabelPartner = Beschriftung(GruppeAngaben, "LabelPartner", 118, true);
  Partner = Textfeld("Partner", 118);
  LabelStrasse = Beschriftung(GruppeAngaben, "LabelStrasse", 142, true);
  Strasse = Textfeld("Strasse", 142);
  LabelPLZ = Beschriftung(GruppeAngaben, "LabelPLZ", 166, true);
  PLZ = Textfeld("PLZ", 166);
  LabelWohnort = Beschriftung(GruppeAngaben, "LabelWohnort", 190, true);
  Ort = Textfeld("Ort", 190);

  LabelLand = Beschriftung(GruppeAngaben, "LabelLand", 214, true);
  Land = Erzeuge<QComboBox>(GruppeAngaben, "Land", 124, 214, 201, 22);
  Land->setEditable(true);
  // A country typed by hand stays in the edit line and is not added to the suggestions when Enter
  // is pressed.
  Land->setInsertPolicy(QComboBox::NoInsert);
  for (const char* land : kLaender) Land->addItem(QLatin1String(land));
  BeschraenkeEingabe(Land->lineEdit());

  LabelTelefon = Beschriftung(GruppeAngaben, "LabelTelefon", 238, true);
  Telefon = Textfeld("Telefon", 238);
  LabelFax = Beschriftung(GruppeAngaben, "LabelFax", 262, false);
  Fax = Textfeld("Fax", 262);
  LabeleMail = Beschriftung(GruppeAngaben, "LabeleMail", 286, true);
  eMail = Textfeld("eMail", 286);

  GruppeOK = Erzeuge<QGroupBox>(this, "GruppeOK", 32, 328, 305, 57);
  SchalterOK = Schalter(GruppeOK, "SchalterOK", QStyle::SP_DialogOkButton, 20);
  SchalterAbbruch = Schalter(GruppeOK, "SchalterAbbruch", QStyle::SP_DialogCancelButton, 116);
  SchalterHilfe = Schalter(GruppeOK, "SchalterHilfe", QStyle::SP_DialogHelpButton, 212);

  // Starts at 392 in a window 393 high, so it has room only after FormActivate has raised the
  // height to 423: 392 + 25 = 417.
  SchalterUebernehmen = Erzeuge<QPushButton>(this, "SchalterUebernehmen", 16, 392, 337, 25);

  ListBoxD = Verbandsliste(this, "ListBoxD", 'D');
  ListBoxE = Verbandsliste(this, "ListBoxE", 'E');
  ListBoxF = Verbandsliste(this, "ListBoxF", 'F');
  Verband->addItems(Eintraege(ListBoxD));

  const QList<QWidget*> reihenfolge{
      Vereinsname, Verband, EditID, SchalterVerband, Partner,    Strasse,         PLZ,           Ort,
      Land,        Telefon, Fax,    eMail,           SchalterOK, SchalterAbbruch, SchalterHilfe, SchalterUebernehmen};
  // setTabOrder links two widgets at a time, so the pairs have to be set from front to back to
  // form one chain.
  for (qsizetype i = 1; i < reihenfolge.size(); ++i) setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

  // Fax is left out, being the optional field: typing in it does not re-evaluate OK.
  for (QLineEdit* feld : {Vereinsname, Partner, Strasse, PLZ, Ort, Telefon, eMail, EditID})
    connect(feld, &QLineEdit::textChanged, this, &TmeldenderVerein::SetzeSchalterOK);
  connect(Land, &QComboBox::editTextChanged, this, &TmeldenderVerein::SetzeSchalterOK);
  // activated comes only from the user's choice. Code that calls setCurrentIndex has to call
  // VerbandChange itself, or the ID field keeps the state of the previous association.
  connect(Verband, &QComboBox::activated, this, &TmeldenderVerein::VerbandChange);
  connect(SchalterVerband, &QPushButton::clicked, this, &TmeldenderVerein::SchalterVerbandClick);
  connect(SchalterOK, &QPushButton::clicked, this, &TmeldenderVerein::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &TmeldenderVerein::reject);
  // These three are checked on leaving them, which eventFilter notices.
  for (QLineEdit* feld : {Telefon, Fax, eMail}) feld->installEventFilter(this);
  connect(SchalterHilfe, &QPushButton::clicked, this, &TmeldenderVerein::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);
  connect(SchalterUebernehmen, &QPushButton::clicked, this, &TmeldenderVerein::SchalterUebernehmenClick);

  SetzeSprache();
}

// Puts the field into GruppeAngaben, which therefore has to exist before the first call.
QLineEdit* TmeldenderVerein::Textfeld(const char* name, int oben) {
  auto* feld = new QLineEdit(GruppeAngaben);
  feld->setObjectName(QLatin1String(name));
  feld->setGeometry(124, oben, 201, 22);
  BeschraenkeEingabe(feld);
  return feld;
}

void TmeldenderVerein::Scalieren() {
  SkaliereFormular(this);
  setFixedSize(size());
}

// Can be called again after a change of language: it replaces all texts and refills the
// association list, while the contents of the other fields stay.
void TmeldenderVerein::SetzeSprache() {
  setWindowTitle(NachSprache("meldender Verein", "Entering Club", "association inscriptant"));
  LabelVerein->setText(NachSprache(" Vereinsname", " Name of Club", " Nom de l'association"));
  LabelVerband->setText(NachSprache(" Verband", " Association", " Fédération"));
  SchalterVerband->setText(NachSprache("anderer Verband", "other Association", "autre Fédération"));
  LabelPartner->setText(NachSprache(" Ansprechpartner", " Person of Contact", " Nom de l'interlocuteur"));
  LabelStrasse->setText(NachSprache(" Strasse & Nr.", " Street & No", " Rue & No"));
  LabelPLZ->setText(NachSprache(" PLZ", " Postcode", " Code postal"));
  LabelWohnort->setText(NachSprache(" Wohnort", " Town", " Domicile"));
  LabelLand->setText(NachSprache(" Land", " Country", " Pays"));
  LabelTelefon->setText(NachSprache(" Telefon", " Telephone", " Téléphone"));
  LabelFax->setText(QStringLiteral(" Fax"));
  LabeleMail->setText(QStringLiteral(" eMail"));
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterAbbruch->setText(Knopfwort::Abbruch.Text());
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  SchalterUebernehmen->setText(NachSprache("Vereinsdaten aus einem früheren Wettkampf übernehmen",
                                           "Take the club's data from an earlier competition",
                                           "Reprendre les données du club d'une compétition précédente"));

  const QListWidget* liste = Programm::Sprache == 'E' ? ListBoxE : Programm::Sprache == 'F' ? ListBoxF : ListBoxD;
  // Refilling the list loses the selection, so the position is remembered and set again. An
  // association appended by SetzeFINAKuerzel is not part of the refilled list; its position then
  // equals the new count and the selection becomes -1, none.
  const int gewaehlt = Verband->currentIndex();
  Verband->clear();
  Verband->addItems(Eintraege(liste));
  Verband->setCurrentIndex(gewaehlt < Verband->count() ? gewaehlt : -1);
  // Widens the popup to its longest name, with some room to spare, as the names may be longer than
  // the box itself.
  Verband->view()->setMinimumWidth(Verband->view()->sizeHintForColumn(0) + 24);
}

// Loads the fields before the window appears. Opening the dialog by show() or open() would skip
// this step and leave the contents of the last time.
int TmeldenderVerein::exec() {
  FormActivate();
  return QDialog::exec();
}

void TmeldenderVerein::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// Cancel, Escape and the close box all arrive here, so callers see ErgebnisAbbruch instead of Qt's
// own Rejected.
void TmeldenderVerein::reject() { done(ErgebnisAbbruch); }

// Resets everything first, so that neither cancelled input nor the previously loaded record
// survives into this opening. When no club is stored, these defaults are what the user sees.
void TmeldenderVerein::FormActivate() {
  for (QLineEdit* feld : {Vereinsname, Partner, Strasse, PLZ, Ort, Telefon, Fax, eMail}) feld->setText(kPlatzhalter);
  EditID->setText(QString());
  Land->setEditText(QStringLiteral("Germany"));
  Verband->setCurrentIndex(kVorgabeVerband);
  m_Gelesen = TVerein{};

  const QString& datei = m_Wettkampfordner.Pfade().Verein;
  // Records count from 0 and the club is number 1, so a file with one record holds no club yet and
  // only a count of 2 or more allows the read.
  const bool gespeichert = SatzAnzahl<TVerein>(datei) > 1;
  if (gespeichert) ZeigeVerein(LeseSatz<TVerein>(datei, 1));
  // Offered only while no club is stored; the window grows by the button's row.
  SchalterUebernehmen->setVisible(!gespeichert);
  setFixedHeight(Skaliere(gespeichert ? 393 : 423));

  // Comes after the fields are filled: it derives the ID and whether it can be typed from both the
  // association and the ID shown, and sets the OK button.
  VerbandChange();
  Vereinsname->setFocus();
  Vereinsname->selectAll();
}

// Shared by opening and by taking over an earlier club. The association is selected by code, which
// emits no activated signal, so the caller has to run VerbandChange afterwards.
void TmeldenderVerein::ZeigeVerein(const TVerein& verein) {
  m_Gelesen = verein;
  EditID->setText(m_Gelesen.VereinsID);
  Vereinsname->setText(m_Gelesen.Vereinsname);
  Partner->setText(m_Gelesen.Ansprechpartner);
  Strasse->setText(m_Gelesen.Strasse);
  PLZ->setText(m_Gelesen.PLZ);
  Ort->setText(m_Gelesen.Ort);
  Land->setEditText(m_Gelesen.Land);
  Telefon->setText(m_Gelesen.Telefon);
  Fax->setText(m_Gelesen.Fax);
  eMail->setText(m_Gelesen.eMail);
  WaehleGespeichertenVerband(m_Gelesen.Verband);
}

// Record 1 of the earlier folder's club file into the fields, for checking; OK
// writes it as this folder's record 1, record 0 stays as it is.
void TmeldenderVerein::SchalterUebernehmenClick() {
  // The search starts one level above the current competition, where its neighbours lie: for
  // /wk/2025 it opens /wk.
  const QString ordner =
      WaehleOrdner(this, NachSprache("Früherer Wettkampf", "Earlier competition", "Compétition précédente"),
                   QFileInfo(m_Wettkampfordner.Ordner()).absolutePath());
  if (ordner.isEmpty()) return;
  try {
    const QString datei = Dateipfade::Binde(ordner).Verein;
    if (SatzAnzahl<TVerein>(datei) < 2) {
      ZeigeFehler(NachSprache("Der gewählte Wettkampf enthält keine Vereinsdaten.",
                              "The chosen competition holds no club data.",
                              "La compétition choisie ne contient pas de données du club."));
      return;
    }
    // The record is read completely before a field is touched, so a read error ends in the message
    // and leaves the input as it was.
    ZeigeVerein(LeseSatz<TVerein>(datei, 1));
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(Programm::Sprache));
    return;
  }
  VerbandChange();
  SetzeSchalterOK();
  Vereinsname->setFocus();
  Vereinsname->selectAll();
}

// Turns a stored code back into a selection: a regional association by its place in the table, a
// nation by its three letters, and anything else into no selection.
void TmeldenderVerein::WaehleGespeichertenVerband(const QString& code) {
  const Verbandscode verband(code);
  if (verband.IstLandesverband()) {
    // A "#" code outside the table selects nothing: the club must choose again.
    Verband->setCurrentIndex(Verbaende::PositionVonCode(code));
    return;
  }
  if (verband.IstNation())
    SetzeFINAKuerzel(code);
  else
    Verband->setCurrentIndex(-1);
}

// Takes one snapshot of the form for both the OK rule and the record to be saved, so the two judge
// the same values.
Vereinsangaben::Eingaben TmeldenderVerein::Eingaben() const {
  Vereinsangaben::Eingaben e;
  e.Vereinsname = Vereinsname->text();
  e.Partner = Partner->text();
  e.Strasse = Strasse->text();
  e.PLZ = PLZ->text();
  e.Ort = Ort->text();
  e.Land = Land->currentText();
  e.Telefon = Telefon->text();
  e.Fax = Fax->text();
  e.eMail = eMail->text();
  e.VereinsID = EditID->displayText();
  e.VereinsIDAktiv = EditID->isEnabled();
  e.Verbandseintrag = Verband->currentIndex() < 0 ? QString() : Verband->currentText();
  return e;
}

// Also moves the default button: while something is missing, Return in a field means Cancel, and
// once the input is complete it means OK.
void TmeldenderVerein::SetzeSchalterOK() {
  const bool ok = Vereinsangaben::OkErlaubt(Eingaben());
  SchalterOK->setEnabled(ok);
  SchalterOK->setDefault(ok);
  SchalterAbbruch->setDefault(!ok);
}

// Mind the direction of the result: true means the number was refused and the message has been
// shown, false means it is in international form.
bool TmeldenderVerein::TelefonInternational(const QString& text) {
  if (Vereinsangaben::IstInternational(text)) return false;
  ZeigeFehler(
      NachSprache("Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !\n\n"
                  "z.B.:    +49 221 1234567\n( +49 für Deutschland, 221 für Köln )",
                  "Please enter the phone-number\nin international way of writing !\n\n"
                  "i.e.:    +44 171 1234567\n( +44 for UK, 171 for London )",
                  "Mettez le numero\nen écriture internationale !\n\n"
                  "p.ex.:    +33 1 1234567\n( +33 pour France, 1 pour Paris )"));
  return true;
}

// Like the two checks below it, gives true when the field may be left. On false the message has
// been shown and the focus is back in the field.
bool TmeldenderVerein::TelefonExit() {
  if (!TelefonInternational(Telefon->text())) return true;
  Telefon->setFocus();
  return false;
}

// A fax is optional: a blank field is turned into the placeholder, which passes without the check
// for the international form.
bool TmeldenderVerein::FaxExit() {
  if (EntferneLeerzeichen(Fax->text()).isEmpty()) Fax->setText(kPlatzhalter);
  if (EntferneLeerzeichen(Fax->text()) == kPlatzhalter || !TelefonInternational(Fax->text())) return true;
  Fax->setFocus();
  return false;
}

// Writes the tidied address back before judging it, so the user sees exactly the text the check
// and the message refer to. The placeholder passes here; whether it is enough for OK is left to
// SetzeSchalterOK.
bool TmeldenderVerein::eMailExit() {
  QString adresse = EntferneLeerzeichen(eMail->text());
  if (adresse.isEmpty()) adresse = kPlatzhalter;
  eMail->setText(adresse);
  if (adresse == kPlatzhalter) return true;
  const Vereinsangaben::Mailbefund befund = Vereinsangaben::PruefeEMailAdresse(adresse);
  using Art = Vereinsangaben::Mailbefund::Art;
  if (befund.Fehler == Art::Gut) return true;
  QString grund;
  switch (befund.Fehler) {
    case Art::OhneAt:
      grund = NachSprache("Es fehlt das Zeichen @.", "The sign @ is missing.", "Il manque le signe @.");
      break;
    case Art::Zeichen:
      grund = befund.Zeichen == QLatin1Char(' ')
                  ? NachSprache("Sie enthält ein Leerzeichen.", "It holds a blank.", "Elle contient un espace.")
                  : NachSprache("Sie enthält das Zeichen „%1“.", "It holds the character \"%1\".",
                                "Elle contient le caractère « %1 ».")
                        .arg(befund.Zeichen);
      grund += QStringLiteral("\n") + NachSprache("Erlaubt sind A-Z, a-z, 0-9 und - . _ @",
                                                  "Allowed are A-Z, a-z, 0-9 and - . _ @",
                                                  "Sont permis A-Z, a-z, 0-9 et - . _ @");
      break;
    case Art::ZweitesAt:
      grund = NachSprache("Sie enthält das Zeichen @ mehr als einmal.", "It holds the sign @ more than once.",
                          "Elle contient le signe @ plus d'une fois.");
      break;
    case Art::OhnePunkt:
      grund = NachSprache("Nach dem @ fehlt ein Punkt (ein Name wie verein.de).",
                          "A dot is missing after the @ (a name such as club.org).",
                          "Il manque un point après le @ (un nom comme club.fr).");
      break;
    case Art::Gut: break;
  }
  // The address is filled in before the reason is appended, so a percent sign quoted in the reason
  // cannot be taken for a place marker.
  ZeigeFehler(NachSprache("Die E-Mail-Adresse\n%1\nist so nicht gültig.\n\n",
                          "The e-mail address\n%1\nis not valid.\n\n", "L'adresse e-mail\n%1\nn'est pas valable.\n\n")
                  .arg(adresse) +
              grund);
  eMail->setFocus();
  return false;
}

bool TmeldenderVerein::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusOut) {
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Only the user moving to another control leaves the field: not a message box
    // or popup taking the focus, nor a check putting it back into another field.
    if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::MouseFocusReason ||
        grund == Qt::ShortcutFocusReason) {
      // Waits for the event loop, because setFocus during the FocusOut event would be overtaken by
      // the focus change still under way. By then the dialog may have been closed, so a hidden one
      // shows no message; with this as the context the call is dropped when the dialog no longer
      // exists.
      QTimer::singleShot(0, this, [this, objekt] {
        if (!isVisible()) return;
        if (objekt == Telefon)
          TelefonExit();
        else if (objekt == Fax)
          FaxExit();
        else if (objekt == eMail)
          eMailExit();
      });
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// Brings the ID field and OK in line with the selected association, whether the user or the code
// selected it. For the separator row there is a message as well, and the steps below still run.
void TmeldenderVerein::VerbandChange() {
  const int position = Verband->currentIndex();
  if (position == Verbaende::Trennposition) {
    ZeigeFehler(NachSprache("Dieser Wert kann nicht ausgewählt werden !", "This item can't be chosen !",
                            "Ne peut pas être choisi !"));
    Verband->setFocus();
  }
  const QString id = EditID->displayText();
  const Vereinsangaben::Vereinsnummer nummer = Vereinsangaben::NummerNachVerband(position, id);
  // Writes only a real change, since setText would move the cursor to the end and clear the
  // selection.
  if (nummer.id != id) EditID->setText(nummer.id);
  EditID->setEnabled(nummer.eintippbar);
  SetzeSchalterOK();
}

void TmeldenderVerein::SchalterVerbandClick() {
  QString code;
  {
    // The result of exec is not needed: the dialog closes only with a whole code, so Kuerzel gives
    // three letters in any case. The inner block removes the dialog before a further message
    // opens.
    TSchwimmverband dialog(this);
    dialog.Scalieren();
    dialog.exec();
    code = dialog.Kuerzel();
  }
  // Germany is entered by regional association, so these two codes do not become a nation entry;
  // the list goes to its first row and the user is asked to choose the region.
  if (code == QLatin1String("GER") || code == QLatin1String("DSV")) {
    Verband->setCurrentIndex(0);
    ZeigeInformation(
        NachSprache("Bitte wählen Sie den betreffenden Landesschwimmverband aus !",
                    "Please, select the concerning German national swimming Federation !\n(   DSV - ???   )",
                    "Pour les équipes allemandes veuillez indiquer vorte région !\n(   DSV - ???   )"));
  } else {
    SetzeFINAKuerzel(code);
  }
  VerbandChange();
}

// Selects the row that contains the code in the form "( FRA )". The brackets and blanks keep three
// letters inside a longer name from matching.
void TmeldenderVerein::SetzeFINAKuerzel(const QString& code) {
  const QString kuerzel = code.left(3);
  const QString suche = QStringLiteral("( ") + kuerzel + QStringLiteral(" )");
  for (int i = 0; i < Verband->count(); ++i) {
    if (Verband->itemText(i).contains(suche)) {
      Verband->setCurrentIndex(i);
      return;
    }
  }
  // Only one appended entry exists at a time, at the end of the list: with one nation appended and
  // another one unknown to the list chosen, the new entry replaces the old one instead of adding a
  // row.
  const int letzter = Verband->count() - 1;
  if (letzter >= 0 && Verbaende::IstAnhangEintrag(Verband->itemText(letzter))) Verband->removeItem(letzter);
  Verband->addItem(Verbaende::AnhangEintrag(Programm::Sprache, kuerzel));
  Verband->setCurrentIndex(Verband->count() - 1);
}

// Hands over the rows as they stand now, an appended nation included, because the fixed table does
// not know that one.
QString TmeldenderVerein::ZuSpeichernderVerband() const {
  QStringList eintraege;
  for (int i = 0; i < Verband->count(); ++i) eintraege.append(Verband->itemText(i));
  return Verbaende::CodeVonPosition(eintraege, Verband->currentIndex());
}

void TmeldenderVerein::SchalterOKClick() {
  // Enter or a click on OK does not leave the field being edited: check them here.
  if (!TelefonExit() || !FaxExit() || !eMailExit()) return;
  // The checks above may have rewritten fax and e-mail, so the rule is applied again to the final
  // texts, and the button's state decides whether anything is saved.
  SetzeSchalterOK();
  if (!SchalterOK->isEnabled()) return;
  // Built from the fields, the code of the association and the record last loaded, which is an
  // empty one when no club was stored or taken over.
  const TVerein satz = Vereinsangaben::Vereinssatz(Eingaben(), ZuSpeichernderVerband(), m_Gelesen);
  Fax->setText(satz.Fax);
  // Written at position 1, which leaves record 0 alone. The dialog reports ErgebnisOK only after
  // the write.
  SchreibeSatz(m_Wettkampfordner.Pfade().Verein, 1, satz);
  done(ErgebnisOK);
}

void TmeldenderVerein::SchalterHilfeClick() { ZeigeHilfe(QStringLiteral("meldender_Verein")); }
