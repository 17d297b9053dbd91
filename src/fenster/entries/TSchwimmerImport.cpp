/*
 * Lets the user tick swimmers from another competition's entry file or a CSV member list and adds
 * them to this competition's entry file. Both sources end in ZeigeListe, the CSV one by way of
 * FuelleSpalten and SpaltenChange, which turn the parsed table into swimmers by the chosen
 * columns. ZeigeListe keeps the sorted swimmers in m_Liste and gives each list item its index
 * there. Filter and ticks then change only the items, while ZeigeAnzahl recounts them and switches
 * OK. SchalterOKClick maps the ticked items back to m_Liste, writes the swimmers and closes the
 * dialog.
 */
#include "fenster/entries/TSchwimmerImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Ordnerwahl.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Wettkampfordner.h"

using Mitgliederliste::Feld;
using Mitgliederliste::FeldAnzahl;

namespace {

void ZeigeFehler(const DateiFehler& f) { ZeigeFehler(f.Meldung(Programm::Sprache)); }

constexpr int ZeileLaenge = 30;  // a column's caption in the chooser, however long its cell

}  // namespace

TSchwimmerImport::TSchwimmerImport(const Wettkampfordner& ordner, QWidget* parent)
    : QDialog(parent), m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("SchwimmerImport"));
  setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  resize(560, 420);
  SchalterOrdner = Erzeuge<QPushButton>(this, "SchalterOrdner", 10, 10, 200, 25);
  SchalterCsv = Erzeuge<QPushButton>(this, "SchalterCsv", 220, 10, 200, 25);
  LabelQuelle = Erzeuge<QLabel>(this, "LabelQuelle", 10, 40, 540, 16);
  LabelFilter = Erzeuge<QLabel>(this, "LabelFilter", 10, 63, 60, 16);
  EditFilter = Erzeuge<QLineEdit>(this, "EditFilter", 70, 60, 150, 21);
  SchalterAlle = Erzeuge<QPushButton>(this, "SchalterAlle", 230, 59, 62, 23);
  SchalterKeine = Erzeuge<QPushButton>(this, "SchalterKeine", 298, 59, 62, 23);
  ListeSchwimmer = Erzeuge<QListWidget>(this, "ListeSchwimmer", 10, 88, 350, 250);
  LabelAnzahl = Erzeuge<QLabel>(this, "LabelAnzahl", 10, 342, 350, 16);

  GruppeSpalten = Erzeuge<QGroupBox>(this, "GruppeSpalten", 370, 82, 180, 178);
  static const char* const namen[FeldAnzahl][2] = {{"LabelFamilienname", "ComboFamilienname"},
                                                   {"LabelVorname", "ComboVorname"},
                                                   {"LabelJahrgang", "ComboJahrgang"},
                                                   {"LabelGeschlecht", "ComboGeschlecht"},
                                                   {"LabelNamenzusatz", "ComboNamenzusatz"}};
  // Rows are 28 apart: the chooser for f = 4 starts at 18 + 112 = 130 and ends at 151, just above
  // the check box at 156.
  for (int f = 0; f < FeldAnzahl; ++f) {
    LabelSpalte[f] = Erzeuge<QLabel>(GruppeSpalten, namen[f][0], 8, 20 + 28 * f, 70, 16);
    ComboSpalte[f] = Erzeuge<QComboBox>(GruppeSpalten, namen[f][1], 80, 18 + 28 * f, 92, 21);
    connect(ComboSpalte[f], &QComboBox::currentIndexChanged, this, &TSchwimmerImport::SpaltenChange);
  }
  CheckKopfzeile = Erzeuge<QCheckBox>(GruppeSpalten, "CheckKopfzeile", 8, 156, 166, 18);
  connect(CheckKopfzeile, &QCheckBox::toggled, this, &TSchwimmerImport::SpaltenChange);
  GruppeSpalten->setEnabled(false);
  LabelAbgelehnt = Erzeuge<QLabel>(this, "LabelAbgelehnt", 370, 264, 180, 16);
  MemoAbgelehnt = Erzeuge<QPlainTextEdit>(this, "MemoAbgelehnt", 370, 282, 180, 76);
  MemoAbgelehnt->setReadOnly(true);
  MemoAbgelehnt->setMaximumBlockCount(1000);  // a list of thousands of bad rows stays quick

  SchalterOK = Erzeuge<QPushButton>(this, "SchalterOK", 289, 375, 81, 33);
  SchalterAbbruch = Erzeuge<QPushButton>(this, "SchalterAbbruch", 379, 375, 81, 33);
  SchalterHilfe = Erzeuge<QPushButton>(this, "SchalterHilfe", 469, 375, 81, 33);
  SchalterOK->setDefault(true);
  SchalterOK->setEnabled(false);

  connect(SchalterOrdner, &QPushButton::clicked, this, &TSchwimmerImport::SchalterOrdnerClick);
  connect(SchalterCsv, &QPushButton::clicked, this, &TSchwimmerImport::SchalterCsvClick);
  connect(EditFilter, &QLineEdit::textChanged, this, &TSchwimmerImport::FilterChange);
  connect(SchalterAlle, &QPushButton::clicked, this, [this] { SetzeAlle(true); });
  connect(SchalterKeine, &QPushButton::clicked, this, [this] { SetzeAlle(false); });
  connect(ListeSchwimmer, &QListWidget::itemChanged, this, &TSchwimmerImport::ZeigeAnzahl);
  connect(SchalterOK, &QPushButton::clicked, this, &TSchwimmerImport::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  connect(SchalterHilfe, &QPushButton::clicked, this, &TSchwimmerImport::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);

  // The identities already entered are read once, here, and ZeigeListe checks its swimmers against
  // them. After a read error the dialog still opens, with the set empty.
  try {
    for (const Schwimmerangaben& s : LeseSchwimmer(m_Wettkampfordner.Pfade().EMeldung))
      m_Vorhanden.insert(Identitaet(s));
  } catch (const DateiFehler& f) {
    ZeigeFehler(f);
  }
  // Comes last: it writes to the widgets made above and, through ZeigeAnzahl, counts the list.
  SetzeSprache();
}

int TSchwimmerImport::Oeffne(const Wettkampfordner& ordner, QWidget* eltern) {
  TSchwimmerImport dialog(ordner, eltern);
  dialog.Scalieren();
  return dialog.exec() == QDialog::Accepted ? dialog.Hinzugefuegt() : 0;
}

void TSchwimmerImport::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

void TSchwimmerImport::Scalieren() {
  if (m_Skaliert) return;
  m_Skaliert = true;
  SkaliereFormular(this);
}

void TSchwimmerImport::SetzeSprache() {
  setWindowTitle(NachSprache(" Schwimmer übernehmen ", " Import swimmers ", " Importer des nageurs "));
  SchalterOrdner->setText(NachSprache("Früherer Wettkampf …", "Earlier competition …", "Compétition précédente …"));
  SchalterCsv->setText(NachSprache("Mitgliederliste (CSV) …", "Member list (CSV) …", "Liste des membres (CSV) …"));
  LabelFilter->setText(NachSprache("Suchen:", "Find:", "Chercher :"));
  SchalterAlle->setText(NachSprache("alle", "all", "tous"));
  SchalterKeine->setText(NachSprache("keine", "none", "aucun"));
  GruppeSpalten->setTitle(NachSprache("Spalten", "Columns", "Colonnes"));
  // Captions go by the values of Feld, the object names in the constructor by position, so the
  // name table there must keep the order of the enum.
  LabelSpalte[int(Feld::Familienname)]->setText(NachSprache("Familienname", "Surname", "Nom"));
  LabelSpalte[int(Feld::Vorname)]->setText(NachSprache("Vorname", "First name", "Prénom"));
  LabelSpalte[int(Feld::Jahrgang)]->setText(NachSprache("Jahrgang", "Year", "Année"));
  LabelSpalte[int(Feld::Geschlecht)]->setText(NachSprache("Geschlecht", "Sex", "Sexe"));
  LabelSpalte[int(Feld::Namenzusatz)]->setText(NachSprache("Zusatz", "Suffix", "Particule"));
  CheckKopfzeile->setText(NachSprache("1. Zeile überspringen", "skip the first row", "sauter la 1re ligne"));
  LabelAbgelehnt->setText(NachSprache("Nicht übernommen:", "Not taken:", "Non repris :"));
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterAbbruch->setText(Knopfwort::Abbruch.Text());
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  // The count line holds translated words too, so it is built again in the new language.
  ZeigeAnzahl();
}

// For a competition in /wk/herbst this gives /wk, so both choosers open beside the current folder,
// not inside it.
QString TSchwimmerImport::Start() const {
  return QFileInfo(m_Wettkampfordner.Ordner()).absolutePath();  // the parent of this competition
}

void TSchwimmerImport::SchalterOrdnerClick() {
  const QString ordner =
      WaehleOrdner(this, NachSprache("Früherer Wettkampf", "Earlier competition", "Compétition précédente"), Start());
  // An empty answer leaves the present source and list as they are.
  if (!ordner.isEmpty()) LadeOrdner(ordner);
}

void TSchwimmerImport::SchalterCsvClick() {
  const QString datei =
      WaehleDatei(this, NachSprache("Mitgliederliste", "Member list", "Liste des membres"), Start(),
                  NachSprache("CSV-Dateien (*.csv *.txt);;Alle Dateien (*)", "CSV files (*.csv *.txt);;All files (*)",
                              "Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)"));
  if (!datei.isEmpty()) LadeCsv(datei);
}

void TSchwimmerImport::LadeOrdner(const QString& ordner) {
  // From here on SpaltenChange returns at once, so the column choosers, still filled from an
  // earlier CSV file, cannot replace the folder's swimmers.
  m_Csv = false;
  GruppeSpalten->setEnabled(false);
  MemoAbgelehnt->clear();
  LabelQuelle->setText(QDir::toNativeSeparators(ordner));
  try {
    ZeigeListe(LeseSchwimmer(Dateipfade::Binde(ordner).EMeldung));
  } catch (const DateiFehler& f) {
    // The source label already names the new folder; emptying the list keeps swimmers of the
    // former source from standing under it.
    ZeigeListe({});
    ZeigeFehler(f);
  }
}

void TSchwimmerImport::LadeCsv(const QString& datei) {
  LabelQuelle->setText(QDir::toNativeSeparators(datei));
  QFile f(datei);
  QByteArray bytes;
  // readAll() reports a failure only through error(), so the comma expression reads first and
  // checks afterwards; otherwise a partly read file would pass as a complete list.
  if (!f.open(QIODevice::ReadOnly) || (bytes = f.readAll(), f.error() != QFileDevice::NoError)) {
    ZeigeListe({});
    ZeigeFehler(
        DateiFehler(datei, DateiFehler::Operation::Lesen, DateiFehler::GrundVon(f, DateiFehler::Operation::Lesen)));
    return;
  }
  // Must be set before SpaltenChange runs, which does nothing without it.
  m_Csv = true;
  m_Tabelle = Mitgliederliste::Zerlege(bytes);
  FuelleSpalten();
  GruppeSpalten->setEnabled(true);
  // Called by hand because FuelleSpalten blocks the signals that would otherwise start the
  // evaluation.
  SpaltenChange();
}

// Each column by its number and its first row's text; the header's columns preset.
void TSchwimmerImport::FuelleSpalten() {
  // value(0) yields an empty row for an empty table; the choosers then offer the dash alone.
  const QStringList erste = m_Tabelle.Zeilen.value(0);
  const Mitgliederliste::Spalten kopf = Mitgliederliste::ErkenneKopfzeile(erste);
  // Entry 0 means "no column", so column i of the file is entry i + 1. SpaltenChange subtracts the
  // 1 again.
  QStringList eintraege{QStringLiteral("—")};
  // A second column headed "Vorname" reads "2: Vorname". The number is filled in first, so that a
  // "%1" within the cell's text is not taken for a placeholder.
  for (qsizetype i = 0; i < erste.size(); ++i)
    eintraege << QStringLiteral("%1: %2").arg(i + 1).arg(EntferneLeerzeichen(erste[i]).left(ZeileLaenge));
  for (int f = 0; f < FeldAnzahl; ++f) {
    // Without the blocker, clearing and refilling would run SpaltenChange while some choosers
    // still show the former file's columns.
    const QSignalBlocker sperre(ComboSpalte[f]);
    ComboSpalte[f]->clear();
    ComboSpalte[f]->addItems(eintraege);
    // A field the header does not name has index -1 and so lands on the dash.
    ComboSpalte[f]->setCurrentIndex(kopf.Index[f] + 1);
  }
  const QSignalBlocker sperre(CheckKopfzeile);
  // A first row that names the needed columns is a header and is skipped as data; otherwise it
  // counts as a swimmer.
  CheckKopfzeile->setChecked(kopf.Vollstaendig());
}

// Evaluates the whole table anew after a change of column or check box, so rejected rows and
// swimmers on screen always belong to the same choice. Ticks set before are lost, since ZeigeListe
// rebuilds the items.
void TSchwimmerImport::SpaltenChange() {
  if (!m_Csv) return;
  Mitgliederliste::Spalten s;
  // The dash, entry 0, becomes -1 for "not chosen"; entry 3 becomes column 2.
  for (int f = 0; f < FeldAnzahl; ++f) s.Index[f] = ComboSpalte[f]->currentIndex() - 1;
  MemoAbgelehnt->clear();
  if (!s.Vollstaendig()) {
    ZeigeListe({});
    MemoAbgelehnt->setPlainText(
        NachSprache("Bitte die Spalten für Familienname, Vorname, Jahrgang und Geschlecht wählen.",
                    "Please choose the columns of surname, first name, year and sex.",
                    "Veuillez choisir les colonnes du nom, du prénom, de l'année et du sexe."));
    return;
  }
  const Mitgliederliste::Ergebnis e = Mitgliederliste::Werte(m_Tabelle, s, CheckKopfzeile->isChecked() ? 1 : 0,
                                                             QDate::currentDate().year(), Programm::Sprache);
  QStringList zeilen;
  for (const Mitgliederliste::Abgelehnt& a : e.Abgelehnte)
    zeilen << NachSprache("Zeile %1: %2", "Line %1: %2", "Ligne %1 : %2").arg(a.Nummer).arg(a.Text);
  MemoAbgelehnt->setPlainText(zeilen.join(QLatin1Char('\n')));
  QList<Schwimmerangaben> liste;
  liste.reserve(e.Gute.size());
  for (const Mitgliederliste::Zeile& z : e.Gute) liste.append(z.Schwimmer);
  ZeigeListe(std::move(liste));
}

void TSchwimmerImport::ZeigeListe(QList<Schwimmerangaben> liste) {
  // Sorting has to come before the items are made, because they store positions in m_Liste.
  SortiereWieAuswahl(liste);
  m_Liste = std::move(liste);
  const QSignalBlocker sperre(ListeSchwimmer);
  ListeSchwimmer->setUpdatesEnabled(false);
  ListeSchwimmer->clear();
  const QString schonDa = NachSprache("  (schon gemeldet)", "  (already entered)", "  (déjà inscrit)");
  QSet<QString> gezeigt;
  for (qsizetype i = 0; i < m_Liste.size(); ++i) {
    const Schwimmerangaben& s = m_Liste[i];
    const QString id = Identitaet(s);
    // A swimmer is also blocked when the same identity stands further up in this list: of two
    // equal CSV rows only the first can be ticked, so nobody is added twice.
    const bool da = m_Vorhanden.contains(id) || gezeigt.contains(id);
    gezeigt.insert(id);
    // Year, sex and the "already entered" note are part of the text, so the filter finds them as
    // well: typing 2011 leaves the swimmers of that year.
    auto* item = new QListWidgetItem(Auswahltext(s).mid(1) +
                                     QStringLiteral(", %1, %2").arg(s.Jahrgang, QString(QLatin1Char(s.Geschlecht))) +
                                     (da ? schonDa : QString()));
    item->setData(Qt::UserRole, int(i));
    // Without flags the item is greyed and cannot be ticked. It gets no check state either, which
    // checkState() reports as unchecked, so the counting and OK pass over it.
    item->setFlags(da ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    if (!da) item->setCheckState(Qt::Unchecked);
    ListeSchwimmer->addItem(item);
  }
  ListeSchwimmer->setUpdatesEnabled(true);
  // New items start visible; this applies the text still in the filter field and then updates
  // count and OK.
  FilterChange();
}

// Hides items without touching their ticks: a ticked swimmer filtered out of sight still counts
// and is still added on OK. Blanks alone filter nothing.
void TSchwimmerImport::FilterChange() {
  const QString filter = EditFilter->text().trimmed();
  for (int i = 0; i < ListeSchwimmer->count(); ++i) {
    QListWidgetItem* item = ListeSchwimmer->item(i);
    item->setHidden(!filter.isEmpty() && !item->text().contains(filter, Qt::CaseInsensitive));
  }
  ZeigeAnzahl();
}

// All or none of the swimmers the filter shows.
void TSchwimmerImport::SetzeAlle(bool angehakt) {
  {
    // Each changed tick would otherwise call ZeigeAnzahl, which walks the whole list: 1000
    // swimmers would mean a million steps. One recount follows below.
    const QSignalBlocker sperre(ListeSchwimmer);
    for (int i = 0; i < ListeSchwimmer->count(); ++i) {
      QListWidgetItem* item = ListeSchwimmer->item(i);
      // The flag check matters because a check state set here would be counted and imported even
      // on a swimmer already entered.
      if (!item->isHidden() && (item->flags() & Qt::ItemIsUserCheckable))
        item->setCheckState(angehakt ? Qt::Checked : Qt::Unchecked);
    }
  }
  ZeigeAnzahl();
}

void TSchwimmerImport::ZeigeAnzahl() {
  int gewaehlt = 0, waehlbar = 0;  // swimmers already entered count for neither
  for (int i = 0; i < ListeSchwimmer->count(); ++i) {
    // A comparison adds 1 when true. Hidden items are included, so the figures do not change with
    // the filter.
    gewaehlt += ListeSchwimmer->item(i)->checkState() == Qt::Checked;
    waehlbar += bool(ListeSchwimmer->item(i)->flags() & Qt::ItemIsUserCheckable);
  }
  LabelAnzahl->setText(
      NachSprache("%1 von %2 gewählt", "%1 of %2 chosen", "%1 sur %2 choisis").arg(gewaehlt).arg(waehlbar));
  // With nothing ticked OK stays off, at the start as well as after each new list.
  SchalterOK->setEnabled(gewaehlt > 0);
}

void TSchwimmerImport::SchalterOKClick() {
  QList<Schwimmerangaben> gewaehlt;
  for (int i = 0; i < ListeSchwimmer->count(); ++i)
    if (ListeSchwimmer->item(i)->checkState() == Qt::Checked)
      gewaehlt.append(m_Liste.at(ListeSchwimmer->item(i)->data(Qt::UserRole).toInt()));
  try {
    // Counts the true values in the result, so Oeffne returns the swimmers reported as added, not
    // the number of ticks.
    m_Hinzugefuegt =
        int(FuegeSchwimmerHinzu(m_Wettkampfordner.Pfade().EMeldung, m_Wettkampfordner.Pfade().EMeldungTmp, gewaehlt)
                .count(true));
  } catch (const DateiFehler& f) {
    ZeigeFehler(f);
    // The dialog stays open with its ticks, so the user can try again or cancel; accept() is
    // reached only after the write succeeded.
    return;
  }
  accept();
}

void TSchwimmerImport::SchalterHilfeClick() { ZeigeHilfe(QStringLiteral("Schwimmer_uebernehmen")); }
