/*
 * Lets the user enter, change, delete and take over the officials of a competition folder.
 * Choosing a name in the combo box loads that record into the fields, and there is no save button:
 * a pending edit is offered for saving when another name is chosen, before a takeover, and on
 * closing. Three values carry the state between the handlers: m_Geaendert marks an unsaved edit,
 * m_SatzNr is the record being edited (0 for a new one), and m_LetzteWahl is the combo index to
 * return to when a save is refused. Scalieren has to run before the dialog is shown, since it sets
 * the window flags, scales the controls and fills texts and names; the sections are loaded on
 * showing.
 */
#include "fenster/officials/TKampfrichterDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Ordnerwahl.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sortierung.h"
#include "kern/common/Texthilfen.h"
#include "fenster/common/Wartecursor.h"
#include "fenster/common/Zeichenpruefer.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/officials/Abschnittsliste.h"
#include "kern/officials/Kampfrichteruebernahme.h"
#include "fenster/officials/TTabListBox.h"

namespace {

// Indexed in the order German, English, French, like the arguments of NachSprache. The leading
// blank is part of the text that is compared.
constexpr const char* kPlatzhalter[3] = {" ### neuer Name ###", " ### new name ###", " ### nom nouveau ###"};

// Compares with the wording of each language, because SetzeSprache does not refill the name box:
// after a language change it can still hold the placeholder of the previous one.
bool IstPlatzhalter(const QString& text) {
  return std::any_of(std::begin(kPlatzhalter), std::end(kPlatzhalter),
                     [&](const char* p) { return text == QLatin1String(p); });
}

}  // namespace

// Builds the controls in design coordinates and without texts; Scalieren enlarges them and
// SetzeSprache labels them. The folder is kept as a reference, so it must outlive the dialog.
TKampfrichterDlg::TKampfrichterDlg(const Wettkampfordner& ordner, QWidget* parent)
    : QDialog(parent), m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("KampfrichterDlg"));
  // design geometry: client area 566 x 295 centred on a 640 x 480 screen
  setGeometry(37, 92, 566, 295);
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPointSize(8);
  schrift.setBold(true);
  setFont(schrift);

  GruppeKampfrichter = Erzeuge<QGroupBox>(this, "GruppeKampfrichter", {8, 8, 273, 57});
  ComboKampfrichter = Erzeuge<QComboBox>(GruppeKampfrichter, "ComboKampfrichter", {10, 24, 253, 21});

  PanelHinweis = Erzeuge<QFrame>(this, "PanelHinweis", {289, 8, 269, 57});
  PanelHinweis->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelHinweis->setLineWidth(2);
  QPalette rot = PanelHinweis->palette();
  rot.setColor(QPalette::Window, Qt::red);
  rot.setColor(QPalette::WindowText, Qt::yellow);
  PanelHinweis->setPalette(rot);
  // A child widget does not paint its Window colour by itself; without this the red would not
  // appear behind the text.
  PanelHinweis->setAutoFillBackground(true);
  PanelHinweis->hide();
  MemoHinweis = Erzeuge<QLabel>(PanelHinweis, "MemoHinweis", {4, 4, 261, 49});
  MemoHinweis->setAlignment(Qt::AlignCenter);

  GruppeAngaben = Erzeuge<QGroupBox>(this, "GruppeAngaben", {8, 72, 550, 166});
  GruppeAngaben->hide();
  Label1 = Erzeuge<QLabel>(GruppeAngaben, "Label1", {12, 20, 250, 14});
  EditName = Erzeuge<QLineEdit>(GruppeAngaben, "EditName", {12, 35, 250, 21});
  EditName->setMaxLength(TKampfrichter::NamensLaenge);
  PruefeZeichen(EditName);
  // eventFilter watches this field for the arrival of the focus.
  EditName->installEventFilter(this);
  Label2 = Erzeuge<QLabel>(GruppeAngaben, "Label2", {12, 64, 250, 14});
  ComboGruppe = Erzeuge<QComboBox>(GruppeAngaben, "ComboGruppe", {12, 79, 250, 21});
  SchalterLoeschen = Erzeuge<QPushButton>(GruppeAngaben, "SchalterLoeschen", {12, 124, 100, 27});
  Label3 = Erzeuge<QLabel>(GruppeAngaben, "Label3", {286, 20, 252, 14});
  Einsaetze = Erzeuge<TTabListBox>(GruppeAngaben, "Einsaetze", {286, 35, 252, 86});
  AbschnittLabel = Erzeuge<QLabel>(GruppeAngaben, "AbschnittLabel", {286, 125, 252, 32});
  AbschnittLabel->setAlignment(Qt::AlignCenter);
  AbschnittLabel->setWordWrap(true);

  GruppeOK = Erzeuge<QGroupBox>(this, "GruppeOK", {8, 244, 550, 43});
  SchalterOK = Erzeuge<QPushButton>(GruppeOK, "SchalterOK", {370, 11, 80, 25});
  SchalterOK->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  HelpBtn = Erzeuge<QPushButton>(GruppeOK, "HelpBtn", {458, 11, 80, 25});
  HelpBtn->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  SchalterUebernehmen = Erzeuge<QPushButton>(GruppeOK, "SchalterUebernehmen", 12, 11, 350, 25);
  // In a QDialog, push buttons are auto-default, so Enter in the name field would press one of
  // them. Enter on a focused button is dealt with in keyPressEvent.
  for (QPushButton* b : {SchalterOK, HelpBtn, SchalterLoeschen, SchalterUebernehmen}) b->setAutoDefault(false);

  // Only the user's edits count as changes, never the loading of the fields.
  connect(ComboKampfrichter, &QComboBox::activated, this, &TKampfrichterDlg::ComboKampfrichterChange);
  // textEdited stays silent on setText, as activated does on setCurrentIndex, so loading a record
  // does not mark it as changed.
  connect(EditName, &QLineEdit::textEdited, this, &TKampfrichterDlg::AngabenChanged);
  connect(ComboGruppe, &QComboBox::activated, this, &TKampfrichterDlg::AngabenChanged);
  // Unlike the signals above, this one also fires when the program changes the selection. Code
  // that fills or selects rows therefore has to block the list's signals.
  connect(Einsaetze, &QListWidget::itemSelectionChanged, this, &TKampfrichterDlg::AngabenChanged);
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterLoeschenClick);
  // Closing a visible QDialog ends in reject(), so this button also passes through FormClose and
  // its question about saving.
  connect(SchalterOK, &QPushButton::clicked, this, &QWidget::close);
  connect(HelpBtn, &QPushButton::clicked, this, &TKampfrichterDlg::HelpBtnClick);
  HilfeAufF1(this, HelpBtn);
  connect(SchalterUebernehmen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterUebernehmenClick);
}

Kampfrichterdatei TKampfrichterDlg::Datei() const {
  return Kampfrichterdatei(m_Wettkampfordner.Pfade().Kari, m_Wettkampfordner.Pfade().KariNeu);
}

void TKampfrichterDlg::Scalieren() {
  // A second pass would scale the already scaled controls again.
  if (m_Skaliert) return;
  m_Skaliert = true;
  // no system menu and no close box: the dialog is left through "Ende"
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SkaliereFormular(this);
  SetzeSprache();
  SetzeComboKampfrichter();
}

void TKampfrichterDlg::SetzeSprache() {
  const QString titel = NachSprache(" Kampfrichter ", " Officials ", " Arbitres ");
  setWindowTitle(titel);
  GruppeKampfrichter->setTitle(titel);
  GruppeAngaben->setTitle(NachSprache(" Angaben ", " Information ", " Identité "));
  Label1->setText(NachSprache("Name", "Name", "nom"));
  Label2->setText(NachSprache("Lizenz", "Licence", "licence"));
  Label3->setText(NachSprache("mögliche Einsätze", "Possible applications", "Possibilité de remplacement"));
  AbschnittLabel->setText(
      NachSprache("0 von 0 Abschnitt(en) ausgewählt", "0 of 0 section(s) selected", "0 sur 0 section(s) choisi(s)"));
  SchalterLoeschen->setText(NachSprache("Löschen", "Delete", "Effacer"));
  MemoHinweis->setText(NachSprache("Zum Speichern\neinen neuen Kampfrichter wählen\noder Ende drücken !",
                                   "To safe the official,\nplease press the choose key\nor end key!",
                                   "Pour valider,\nveuillez indiquer un nouvel officiel\nou appuyer sur fin !"));
  SchalterOK->setText(Knopfwort::Ende.Text());
  HelpBtn->setText(Knopfwort::Hilfe.Text());
  SchalterUebernehmen->setText(NachSprache("Kampfrichter aus einem früheren Wettkampf übernehmen",
                                           "Take the officials from an earlier competition",
                                           "Reprendre les arbitres d'une compétition précédente"));

  // The index is -1 while the box is still empty, which becomes 0 on the first call. On later
  // calls the chosen group survives the clear() below.
  const int gruppe = std::max(0, ComboGruppe->currentIndex());
  ComboGruppe->clear();
  ComboGruppe->addItems({NachSprache("Gruppe 1 (Wettkampfrichter)", "group 1 (Judge)", "groupe 1 (Juge)"),
                         NachSprache("Gruppe 2 (Auswerter, Protokollführer)", "group 2 (Plotter, Record Keeper)",
                                     "groupe 2 (Plot de départ, Responsable du protocole)"),
                         NachSprache("Gruppe 3 (Schiedsrichter)", "group 3 (Arbitrator)", "groupe 3 (Juge arbitre)")});
  ComboGruppe->setCurrentIndex(gruppe);
  // the closed box is narrower than the longest group text; its list is not
  QAbstractItemView* liste = ComboGruppe->view();
  // Widest entry plus both frame edges plus 8 pixels to spare: a hint of 240 with a frame of 1
  // gives 240 + 2 + 8 = 250.
  liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + 8);
}

// Rebuilds the list from the file and leaves the choice to the caller. Indexes from before the
// call are no longer valid, so m_LetzteWahl must be set again afterwards.
void TKampfrichterDlg::SetzeComboKampfrichter() {
  QStringList namen = Datei().Namen();
  SortiereKollationiert(namen, [](const QString& n) { return n; });
  // the placeholder begins with a blank and always comes first
  namen.prepend(NachSprache(kPlatzhalter[0], kPlatzhalter[1], kPlatzhalter[2]));
  ComboKampfrichter->clear();
  ComboKampfrichter->addItems(namen);
}

void TKampfrichterDlg::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  // A window can receive further show events; loading the sections again would drop the rows
  // selected by the user.
  if (m_Aktiviert) return;
  m_Aktiviert = true;
  FormActivate();
}

void TKampfrichterDlg::FormActivate() {
  Wartecursor warten;
  Einsaetze->SetzeTabstopp(AbschnittsTabstopp(Programm::SkalierZaehler, Programm::SkalierNenner));
  {
    // Clearing the list could otherwise report a changed selection and mark an edit that nobody
    // made.
    const QSignalBlocker still(Einsaetze);
    Einsaetze->clear();
    for (const Abschnitt& a : LeseAbschnitte(m_Wettkampfordner.Pfade().Wettkampf))
      Einsaetze->addItem(AbschnittsZeile(a));
  }
  // Leaves a margin of 4 on each side of the scaled panel: an unscaled panel of 269 x 57 gives 261
  // x 49, the design size.
  MemoHinweis->setGeometry(4, 4, PanelHinweis->width() - 8, PanelHinweis->height() - 8);
  m_Geaendert = false;
}

void TKampfrichterDlg::ComboKampfrichterChange() {
  // Taken before the list is rebuilt, because clear() loses the current text.
  const QString gewaehlt = ComboKampfrichter->currentText().left(TKampfrichter::NamensLaenge);
  if (m_Geaendert && !AngabenSpeichern()) {
    // The refused edit stays in the fields, so the box must show its official again.
    // setCurrentIndex does not emit activated, so this handler is not entered a second time.
    ComboKampfrichter->setCurrentIndex(m_LetzteWahl);
    return;
  }
  SetzeComboKampfrichter();
  // an official renamed by the save just made is no longer listed under the old name
  const int i = std::max(0, ComboKampfrichter->findText(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive));
  ComboKampfrichter->setCurrentIndex(i);
  m_LetzteWahl = i;
  SetzeKampfrichterAngaben();

  PanelHinweis->show();
  MemoHinweis->adjustSize();
  // Centres the label after adjustSize has fitted it to its text: panel width 269 and label width
  // 201 give x = 34.
  MemoHinweis->move(qRound((PanelHinweis->width() - MemoHinweis->width()) / 2.0),
                    qRound((PanelHinweis->height() - MemoHinweis->height()) / 2.0));
  EditName->setFocus();
}

// Loads the chosen official into the fields, or an empty form for the placeholder. Any unsaved
// edit is overwritten, so callers settle it beforehand.
void TKampfrichterDlg::SetzeKampfrichterAngaben() {
  GruppeAngaben->show();
  const QSignalBlocker still(Einsaetze);
  Einsaetze->clearSelection();

  const QString text = ComboKampfrichter->currentText();
  // 0 stands for a new official; a name that Suche answers with 0 is treated the same way.
  m_SatzNr = IstPlatzhalter(text) ? 0 : Datei().Suche(text);
  if (m_SatzNr == 0) {
    EditName->setText(NeuerName());
    ComboGruppe->setCurrentIndex(0);
    SchalterLoeschen->setEnabled(false);
  } else {
    const TKampfrichter k = Datei().Lese(m_SatzNr);
    EditName->setText(k.Name);
    // a group outside 1..3 (a damaged record) shows as the first group
    ComboGruppe->setCurrentIndex(k.Gruppe >= 1 && k.Gruppe <= 3 ? k.Gruppe - 1 : 0);
    // Sections count from 1 in the record and rows from 0 in the list, so section 3 is row 2. The
    // loop ends at the smaller of the two limits, so neither side is read beyond its end.
    for (int i = 1; i <= TKampfrichter::MaxAbschnitte && i <= Einsaetze->count(); ++i)
      Einsaetze->item(i - 1)->setSelected(k.Einsaetze[i]);
    SchalterLoeschen->setEnabled(true);
  }
  // The blocked signal did not reach AngabenChanged, so the count has to be refreshed here.
  ZeigeZahlEinsaetze();
  // Comes last, so that the freshly loaded record counts as unchanged.
  m_Geaendert = false;
}

void TKampfrichterDlg::AngabenChanged() {
  m_Geaendert = true;
  ZeigeZahlEinsaetze();
}

void TKampfrichterDlg::ZeigeZahlEinsaetze() {
  AbschnittLabel->setText(ZahlEinsaetzeText(Einsaetze->AnzahlAusgewaehlt(), Einsaetze->count()));
}

// True means that the caller may go on, not that something was saved: declining the question
// returns true as well. False means the data was refused and nothing written. m_Geaendert is left
// as it is, so clearing it is up to the caller.
bool TKampfrichterDlg::AngabenSpeichern() {
  if (!FrageJa(NachSprache("Datensatz wurde geändert.\n\nDatensatz speichern ?",
                           "Data has been changed.\n\nSave data ?",
                           "Les dates ont été changées.\n\nEntreposer les dates ?")))
    return true;

  TKampfrichter satz;
  satz.Name = EntferneLeerzeichen(EditName->text()).left(TKampfrichter::NamensLaenge);
  // Reverses the step made on loading: list index 0 is group 1, index 2 is group 3.
  satz.Gruppe = static_cast<quint8>(ComboGruppe->currentIndex() + 1);
  satz.Einsaetze = EinsaetzeAusZeilen(Einsaetze->Auswahl());
  switch (PruefeKampfrichter(satz)) {
    case Speicherfehler::KeinAbschnitt:
      ZeigeFehler(NachSprache("Speichern nicht möglich !\n\n( Es muss mindestens 1 Abschnitt ausgewählt sein. )",
                              "Saving not possible !\n\n(At least 1 section must be selected. )",
                              "Pas possible de valider !\n\n( Une partie au minimum doit être terminée. )"));
      return false;
    case Speicherfehler::FalscherName:
      ZeigeFehler(NachSprache("Speichern nicht möglich !\n\n( falscher Name )",
                              "Saving not possible !\n\n( wrong name )",
                              "Pas possible de valider !\n\n( Nom incorrect )"));
      return false;
    case Speicherfehler::Keiner: break;
  }
  // Passes 0 for a new official and keeps the number that Speichere returns.
  m_SatzNr = Datei().Speichere(m_SatzNr, satz);
  return true;
}

// Reached with an existing record, since the button is disabled while m_SatzNr is 0. The form then
// goes back to the placeholder, which resets m_SatzNr, so a deleted record's number is not used
// again.
void TKampfrichterDlg::SchalterLoeschenClick() {
  // No is the default: a reflex Enter deletes nobody
  if (FrageJa(NachSprache("Soll dieser Kampfrichter gelöscht werden ?", "Should this official be deleted ?",
                          "Faut-il enlever cet arbitre ?"),
              KnopfNein))
    Datei().Loesche(m_SatzNr);
  SetzeComboKampfrichter();
  ComboKampfrichter->setCurrentIndex(0);
  m_LetzteWahl = 0;
  SetzeKampfrichterAngaben();
  ComboKampfrichter->setFocus();
}

// The officials of an earlier folder, after the pending edit is saved or declined.
void TKampfrichterDlg::SchalterUebernehmenClick() {
  if (m_Geaendert && !AngabenSpeichern()) return;
  // AngabenSpeichern does not clear the flag, so without this the same edit would be asked about
  // again on closing.
  m_Geaendert = false;
  // The choice starts in the folder that contains the current competition. An empty result ends
  // the takeover with nothing changed.
  const QString ordner =
      WaehleOrdner(this, NachSprache("Früherer Wettkampf", "Earlier competition", "Compétition précédente"),
                   QFileInfo(m_Wettkampfordner.Ordner()).absolutePath());
  if (ordner.isEmpty()) return;
  Uebernahmezahlen z;
  // A DateiFehler is reported in the chosen language and leaves the list and the fields on screen
  // as they were.
  try {
    z = UebernimmKampfrichter(m_Wettkampfordner.Pfade().Kari, m_Wettkampfordner.Pfade().KariNeu,
                              Dateipfade::Binde(ordner).Kari);
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(Programm::Sprache));
    return;
  }
  ZeigeInformation(
      NachSprache("%1 Kampfrichter übernommen, %2 schon vorhanden.\n\nBitte bei jedem die Abschnitte wählen.",
                  "%1 officials taken, %2 already there.\n\nPlease choose the sections of each.",
                  "%1 arbitres repris, %2 déjà là.\n\nVeuillez choisir les sections de chacun.")
          .arg(z.Hinzugefuegt)
          .arg(z.Vorhanden));
  SetzeComboKampfrichter();
  ComboKampfrichter->setCurrentIndex(0);
  m_LetzteWahl = 0;
  // No official is open after a takeover. m_SatzNr keeps its old value, but with the fields hidden
  // nothing can be edited, and the next choice sets it anew.
  GruppeAngaben->hide();
  PanelHinweis->hide();
  ComboKampfrichter->setFocus();
}

// Tells whether the dialog may close. After a refused save it stays open on the official being
// edited, with the edit still pending.
bool TKampfrichterDlg::FormClose() {
  if (m_Geaendert && !AngabenSpeichern()) {
    ComboKampfrichter->setCurrentIndex(m_LetzteWahl);
    return false;
  }
  m_Geaendert = false;
  return true;
}

// A new official's name field comes selected, so what is typed replaces "neuer Name".
bool TKampfrichterDlg::eventFilter(QObject* objekt, QEvent* e) {
  // The filter runs before the field itself handles the event, and a mouse click would then undo a
  // selection made here. The zero timer waits until that is done and checks again, as focus or
  // text may have changed meanwhile.
  if (objekt == EditName && e->type() == QEvent::FocusIn && IstNeuerName(EditName->text()))
    QTimer::singleShot(0, EditName, [this] {
      if (EditName->hasFocus() && IstNeuerName(EditName->text())) EditName->selectAll();
    });
  return QDialog::eventFilter(objekt, e);
}

// A focused button gets the key first; what it does not use goes to QDialog, where Escape leads to
// reject().
void TKampfrichterDlg::keyPressEvent(QKeyEvent* e) {
  if (!DrueckeFokussiertenKnopf(this, e)) QDialog::keyPressEvent(e);
}

// Escape and the close button both arrive here, so one check covers them. Without the call to the
// base class the dialog simply stays open.
void TKampfrichterDlg::reject() {
  if (FormClose()) QDialog::reject();
}

void TKampfrichterDlg::HelpBtnClick() { ZeigeHilfe(QStringLiteral("Kampfrichter")); }
