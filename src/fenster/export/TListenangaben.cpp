/*
 * Builds a form whose rows follow from the sections and team classes passed in, filled with the
 * stored answers and suggestions. Each change in a text field runs AngabenChanged, which enables
 * OK only while Fehlertext finds nothing wrong. On OK the stored facts are read again, the form's
 * values are laid over them and the whole is written back; the dialog closes only when the writing
 * succeeded. The lists of controls run parallel to m_Abschnitte and m_Klassen, so index i must
 * mean the same row in all of them.
 */
#include "fenster/export/TListenangaben.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/output/Staffelklassen.h"

namespace {

// One choice of a list box: the value that is stored, then its German, English and French text.
// The value becomes the item's data and is what `wert` is compared with, so changing it makes
// stored answers unknown.
struct Wahl {
  const char* Wert;
  const char *D, *E, *F;
};

const Wahl Bahnen[] = {{"25", "25 m", "25 m", "25 m"},
                       {"50", "50 m", "50 m", "50 m"},
                       {"16", "16 2/3 m", "16 2/3 m", "16 2/3 m"},
                       {"20", "20 m", "20 m", "20 m"},
                       {"33", "33 1/3 m", "33 1/3 m", "33 1/3 m"},
                       {"FW", "Freiwasser", "open water", "eau libre"},
                       {"X", "andere", "other", "autre"}};
const Wahl Messungen[] = {{"AUTOMATISCH", "automatisch", "automatic", "automatique"},
                          {"HALBAUTOMATISCH", "halbautomatisch", "semi-automatic", "semi-automatique"},
                          {"HANDZEIT", "Handzeit", "hand timing", "chronométrage manuel"}};

// Fills the box and selects `wert`. For a value that is not in the table findData gives -1, which
// qMax turns into 0: an empty or unknown pool length shows the first entry, "25 m". N is deduced
// from the array, so a table can grow without a count to keep.
template <std::size_t N>
void Fuelle(QComboBox* combo, const Wahl (&wahl)[N], const QString& wert) {
  for (const Wahl& w : wahl) combo->addItem(NachSprache(w.D, w.E, w.F), QString::fromLatin1(w.Wert));
  combo->setCurrentIndex(qMax(0, combo->findData(wert)));
}

}  // namespace

TListenangaben::TListenangaben(const QString& ordner, const Listengrundlage& g,
                               const QList<Listenabschnitt>& abschnitte, bool mitLastschrift,
                               const QStringList& klassen, QWidget* parent)
    : QDialog(parent),
      m_Ordner(ordner),
      m_Abschnitte(abschnitte),
      m_Klassen(klassen),
      m_MitLastschrift(mitLastschrift) {
  setObjectName(QStringLiteral("TListenangaben"));
  setWindowTitle(
      NachSprache("Angaben für die DSV-Meldeliste", "Facts for the DSV entry list", "Indications pour la liste DSV"));
  // What a kept definition gives in the standard's form is shown, not asked.
  const Listenangaben a = MitVorschlaegen(g.Angaben, abschnitte);
  const int breite = 480;
  LabelHinweis = Erzeuge<QLabel>(this, "LabelHinweis", {12, 8, breite - 24, 48});
  LabelHinweis->setWordWrap(true);
  LabelHinweis->setText(NachSprache(
      "Die Meldeliste im DSV-Format braucht Angaben, die die Dateien des Ausrichters nicht enthalten. Bitte prüfen "
      "Sie die Vorschläge; sie werden für diesen Wettkampf gespeichert.",
      "The entry list in the federation's format needs facts the organiser's files do not hold. Please check the "
      "suggestions; they are kept for this competition.",
      "La liste au format DSV a besoin d'indications que les fichiers de l'organisateur ne contiennent pas. Veuillez "
      "vérifier les propositions ; elles sont gardées pour cette compétition."));
  // Top of the next row in design units. Each row moves it on by its own height, and the window's
  // height is taken from it at the end.
  int y = 62;
  LabelBahnlaenge = Erzeuge<QLabel>(this, "LabelBahnlaenge", {12, y + 2, 236, 21});
  LabelBahnlaenge->setText(NachSprache("Bahnlänge", "Pool length", "Longueur du bassin"));
  ComboBahnlaenge = Erzeuge<QComboBox>(this, "ComboBahnlaenge", {252, y, 200, 23});
  Fuelle(ComboBahnlaenge, Bahnen, a.Bahnlaenge);
  // A fact that the definition gives is locked, not hidden. SchalterOKClick still stores it, as a
  // disabled box keeps its current data.
  ComboBahnlaenge->setEnabled(!g.GibtBahnlaenge());
  y += 30;
  LabelZeitmessung = Erzeuge<QLabel>(this, "LabelZeitmessung", {12, y + 2, 236, 21});
  LabelZeitmessung->setText(NachSprache("Zeitmessung", "Timing", "Chronométrage"));
  ComboZeitmessung = Erzeuge<QComboBox>(this, "ComboZeitmessung", {252, y, 200, 23});
  Fuelle(ComboZeitmessung, Messungen, a.Zeitmessung);
  ComboZeitmessung->setEnabled(!g.GibtZeitmessung());
  y += 30;
  for (const Listenabschnitt& s : abschnitte) {
    // The object names carry the section's own number, not the row: a list that starts with
    // section 3 starts with EditAbschnitt3.
    const QByteArray name = "EditAbschnitt" + QByteArray::number(s.Nummer);
    QLabel* label =
        Erzeuge<QLabel>(this, ("LabelAbschnitt" + QByteArray::number(s.Nummer)).constData(), {12, y + 2, 236, 21});
    label->setText(NachSprache("Beginn Abschnitt %1 (%2)", "Start of section %1 (%2)", "Début de la partie %1 (%2)")
                       .arg(s.Nummer)
                       .arg(s.Datum));
    QLineEdit* edit = Erzeuge<QLineEdit>(this, name.constData(), {252, y, 60, 23});
    // Four digits around a fixed colon, with "_" for a place not yet filled. text() leaves out the
    // blanks, so an untouched field gives ":" and does not pass as a time.
    edit->setInputMask(QStringLiteral("99:99;_"));
    edit->setText(a.Anfangszeiten.value(s.Nummer));
    edit->setEnabled(!g.GibtAnfangszeit(s.Nummer));
    // Connected after the field has its text: AngabenChanged uses m_LabelFehler and SchalterOK,
    // which are created only further down.
    connect(edit, &QLineEdit::textChanged, this, &TListenangaben::AngabenChanged);
    LabelAbschnitt << label;
    EditAbschnitt << edit;
    y += 28;
  }
  for (qsizetype i = 0; i < klassen.size(); ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    QLabel* label = Erzeuge<QLabel>(this, ("LabelKlasse" + n).constData(), {12, y + 2, 236, 21});
    label->setText(NachSprache("Staffel „%1“", "Relay \"%1\"", "Relais « %1 »").arg(klassen[i]));
    QComboBox* typ = Erzeuge<QComboBox>(this, ("ComboKlasse" + n).constData(), {252, y, 60, 23});
    typ->addItem(NachSprache("JG", "YOB", "AN"), QStringLiteral("JG"));
    typ->addItem(NachSprache("AK", "age", "âge"), QStringLiteral("AK"));
    typ->setToolTip(NachSprache("Jahrgänge oder Altersklasse; 0 = offen", "years of birth or age class; 0 = open",
                                "années de naissance ou catégorie d'âge ; 0 = ouvert"));
    QLineEdit* von = Erzeuge<QLineEdit>(this, ("EditKlasseVon" + n).constData(), {318, y, 64, 23});
    QLineEdit* bis = Erzeuge<QLineEdit>(this, ("EditKlasseBis" + n).constData(), {388, y, 64, 23});
    // A class without a stored answer starts as "JG;0;0", years of birth open at both ends.
    // "JG;2008;2010" splits into kind, lower and upper bound; value() gives an empty string for a
    // part that is not there.
    const QStringList gesagt = a.Klassen.value(klassen[i], QStringLiteral("JG;0;0")).split(QLatin1Char(';'));
    typ->setCurrentIndex(qMax(0, typ->findData(gesagt.value(0))));
    von->setText(gesagt.value(1));
    bis->setText(gesagt.value(2));
    // As with the start times, connected only after the stored bounds are in place.
    connect(von, &QLineEdit::textChanged, this, &TListenangaben::AngabenChanged);
    connect(bis, &QLineEdit::textChanged, this, &TListenangaben::AngabenChanged);
    ComboKlasse << typ;
    EditKlasseVon << von;
    EditKlasseBis << bis;
    y += 28;
  }
  CheckLastschrift = Erzeuge<QCheckBox>(this, "CheckLastschrift", {12, y + 2, breite - 24, 21});
  CheckLastschrift->setText(NachSprache("Der Ausrichter darf das Meldegeld per Lastschrift einziehen",
                                        "The organiser may collect the entry fees by direct debit",
                                        "L'organisateur peut prélever les droits d'inscription"));
  CheckLastschrift->setChecked(a.Lastschrift);
  // Where the question does not apply the box exists but is hidden and takes no row.
  // SchalterOKClick goes by m_MitLastschrift, not by the box.
  CheckLastschrift->setVisible(mitLastschrift);
  if (mitLastschrift) y += 28;
  m_LabelFehler = Erzeuge<QLabel>(this, "LabelFehler", {12, y + 4, breite - 196, 36});
  m_LabelFehler->setWordWrap(true);
  QPalette rot = m_LabelFehler->palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  m_LabelFehler->setPalette(rot);
  SchalterOK = Erzeuge<QPushButton>(this, "SchalterOK", {breite - 176, y + 8, 73, 27});
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterOK->setDefault(true);
  SchalterAbbruch = Erzeuge<QPushButton>(this, "SchalterAbbruch", {breite - 96, y + 8, 73, 27});
  SchalterAbbruch->setText(NachSprache("Abbruch", "Cancel", "Arrêter"));
  connect(SchalterOK, &QPushButton::clicked, this, &TListenangaben::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  // Two sections, no class and no direct debit give y = 62 + 30 + 30 + 2 * 28 = 178 and so a
  // height of 224.
  setFixedSize(breite, y + 46);
  SkaliereFormular(this);
  HilfeAufF1(this, QStringLiteral("Listenangaben"));
  // First check, now that all controls exist: suggestions may be incomplete, and then OK must
  // start disabled.
  AngabenChanged();
}

void TListenangaben::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// Fehlertext checks this very text and SchalterOKClick stores it, so what was accepted is what is
// kept. Blanks around a bound are dropped and letters raised.
QString TListenangaben::Klassentext(qsizetype i) const {
  return ComboKlasse[i]->currentData().toString() + QLatin1Char(';') + EditKlasseVon[i]->text().trimmed().toUpper() +
         QLatin1Char(';') + EditKlasseBis[i]->text().trimmed().toUpper();
}

// Goes through the sections first, then the classes, and stops at the first bad field, so one
// message is shown at a time. A time is quoted as displayText, which keeps the blanks: a
// half-typed "1_:__" appears as the user sees it.
QString TListenangaben::Fehlertext() const {
  for (qsizetype i = 0; i < EditAbschnitt.size(); ++i)
    if (!IstUhrzeit(EditAbschnitt[i]->text()))
      return NachSprache("%1: „%2“ ist keine Uhrzeit (00:00 bis 23:59).",
                         "%1: \"%2\" is no time of day (00:00 to 23:59).",
                         "%1 : « %2 » n'est pas une heure (00:00 à 23:59).")
          .arg(LabelAbschnitt[i]->text(), EditAbschnitt[i]->displayText());
  for (qsizetype i = 0; i < ComboKlasse.size(); ++i)
    if (!KlasseAusText(Klassentext(i)).Erkannt)
      return NachSprache("Staffel „%1“: die Grenzen sind keine %2 (0 = offen).",
                         "Relay \"%1\": the bounds are no %2 (0 = open).",
                         "Relais « %1 » : les limites ne sont pas des %2 (0 = ouvert).")
          .arg(m_Klassen[i], ComboKlasse[i]->currentData().toString() == QLatin1String("JG")
                                 ? NachSprache("Jahrgänge", "years of birth", "années de naissance")
                                 : NachSprache("Alter", "ages", "âges"));
  return {};
}

void TListenangaben::AngabenChanged() {
  const QString fehler = Fehlertext();
  m_LabelFehler->setText(fehler);
  SchalterOK->setEnabled(fehler.isEmpty());
}

void TListenangaben::SchalterOKClick() {
  // The slot is public and can be called without the button; a form with errors must not be stored
  // that way either.
  if (!SchalterOK->isEnabled()) return;
  // Read afresh rather than built from the form, so that facts the form does not ask are written
  // back as they were read.
  Listenangaben a = Listenangaben::Lies(m_Ordner);
  a.Bahnlaenge = ComboBahnlaenge->currentData().toString();
  a.Zeitmessung = ComboZeitmessung->currentData().toString();
  for (qsizetype i = 0; i < m_Abschnitte.size(); ++i)
    a.Anfangszeiten.insert(m_Abschnitte[i].Nummer, EditAbschnitt[i]->text());
  // Touched only when the question was shown. LastschriftGesagt records that an answer was given,
  // which tells a "no" from a question never put.
  if (m_MitLastschrift) {
    a.Lastschrift = CheckLastschrift->isChecked();
    a.LastschriftGesagt = true;
  }
  for (qsizetype i = 0; i < m_Klassen.size(); ++i) a.Klassen.insert(m_Klassen[i], Klassentext(i));
  try {
    a.Schreibe(m_Ordner);
  } catch (const DateiFehler& f) {
    // The dialog stays open with what was typed, so the user can try again or cancel.
    ZeigeFehler(f.Meldung(Sprachkennung()));
    return;
  }
  accept();
}
