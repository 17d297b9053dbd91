/*
 * Lets the user settle on a competition folder before the program goes on. The constructor builds
 * the list of folders used last and the buttons, all texts in the language it is given. Three
 * routes lead to a folder: an entry of the list, a directory search, and a new competition made
 * from a meet definition. They all end in Uebernimm, which alone stores a folder and accepts the
 * dialog. Waehle wraps the whole exchange into one modal call that gives back a path or an empty
 * string.
 */
#include "fenster/app/TOrdnerwahl.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/app/Ausschreibungswahl.h"
#include "kern/app/Ordnerwahl.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"

namespace {

QPushButton* NeuerKnopf(const char* name, const QString& text, QWidget* eltern) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QLatin1String(name));
  k->setAutoDefault(true);  // Return presses the button that has the focus
  return k;
}

}  // namespace

// Until a folder is accepted, m_Ordner holds the starting point of the search, so Ordner() has a
// meaning as a result only after Accepted.
TOrdnerwahl::TOrdnerwahl(const QString& ordner, char sprache, QWidget* eltern)
    : QDialog(eltern), m_Ordner(ordner), m_Sprache(sprache) {
  // Passes the chooser's own language on. The form of NachSprache without a language argument
  // would not follow m_Sprache, so a new text here has to go through this helper.
  const auto text = [this](const char* d, const char* e, const char* f) { return NachSprache(m_Sprache, d, e, f); };
  setObjectName(QStringLiteral("Ordnerwahl"));
  setWindowTitle(
      text("Wettkampfordner wählen", "Choose the competition folder", "Choisir le dossier de la compétition"));
  QFont schrift(QStringLiteral("Arial"), Skaliere(8));
  setFont(schrift);

  LabelHinweis = new QLabel(text("Bitte wählen Sie den Ordner, der die Dateien des Ausrichters enthält:\n"
                                 "Veranst.Tit, WkTitel.Dat, MeldGeld.Dat und m_Verein.dat.",
                                 "Please choose the folder that holds the organiser's files:\n"
                                 "Veranst.Tit, WkTitel.Dat, MeldGeld.Dat and m_Verein.dat.",
                                 "Veuillez choisir le dossier qui contient les fichiers de l'organisateur :\n"
                                 "Veranst.Tit, WkTitel.Dat, MeldGeld.Dat et m_Verein.dat."),
                            this);
  LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
  LabelHinweis->setWordWrap(true);
  LabelZuletzt = new QLabel(
      text("Zuletzt benutzte Wettkämpfe:", "Competitions used last:", "Dernières compétitions utilisées :"), this);
  LabelZuletzt->setObjectName(QStringLiteral("LabelZuletzt"));
  ListeZuletzt = new QListWidget(this);
  ListeZuletzt->setObjectName(QStringLiteral("ListeZuletzt"));
  LabelZuletzt->setBuddy(ListeZuletzt);
  // An entry shows the title above the path, or the path alone when there is no title. What is
  // shown is not the stored folder itself, so the full path travels in UserRole, where
  // SchalterOKClick reads it.
  for (const QString& o : Ordnerwahl::Zuletzt()) {
    const QString titel = Ordnerwahl::Bezeichnung(o);
    const QString pfad = Ordnerwahl::Kurzpfad(o);
    auto* eintrag = new QListWidgetItem(titel.isEmpty() ? pfad : titel + QLatin1Char('\n') + pfad, ListeZuletzt);
    eintrag->setData(Qt::UserRole, o);
    eintrag->setToolTip(o);
  }
  // With no earlier competition, label and list disappear, OK stays disabled and the search button
  // becomes the default.
  LabelZuletzt->setVisible(ListeZuletzt->count() > 0);
  ListeZuletzt->setVisible(ListeZuletzt->count() > 0);
  // Marks the first entry, so that OK has something to take at once; in an empty list this marks
  // nothing.
  ListeZuletzt->setCurrentRow(0);

  SchalterSuchen =
      NeuerKnopf("SchalterSuchen",
                 text("Anderen Ordner suchen …", "Look for another folder …", "Chercher un autre dossier …"), this);
  SchalterAusschreibung =
      NeuerKnopf("SchalterAusschreibung",
                 text("Neuer Wettkampf aus Ausschreibung …", "New competition from a meet definition …",
                      "Nouvelle compétition depuis une définition …"),
                 this);
  SchalterOK = NeuerKnopf("SchalterOK", QStringLiteral("OK"), this);
  SchalterOK->setEnabled(ListeZuletzt->count() > 0);
  SchalterAbbruch = NeuerKnopf("SchalterAbbruch", Knopfwort::Abbruch.In(m_Sprache), this);
  // Return takes the marked competition when there is one, else it searches
  (ListeZuletzt->count() > 0 ? SchalterOK : SchalterSuchen)->setDefault(true);

  // The two ways to another folder on a row of their own, so that every text fits.
  auto* wege = new QHBoxLayout;
  wege->addWidget(SchalterSuchen);
  wege->addWidget(SchalterAusschreibung);
  wege->addStretch();
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(SchalterOK);
  knoepfe->addWidget(SchalterAbbruch);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(LabelHinweis);
  spalte->addWidget(LabelZuletzt);
  spalte->addWidget(ListeZuletzt);
  spalte->addLayout(wege);
  spalte->addLayout(knoepfe);
  setMinimumWidth(Skaliere(420));

  connect(SchalterOK, &QPushButton::clicked, this, &TOrdnerwahl::SchalterOKClick);
  connect(SchalterSuchen, &QPushButton::clicked, this, &TOrdnerwahl::SchalterSuchenClick);
  connect(SchalterAusschreibung, &QPushButton::clicked, this, &TOrdnerwahl::SchalterAusschreibungClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListeZuletzt, &QListWidget::itemActivated, this, &TOrdnerwahl::SchalterOKClick);
}

// The result code has to be tested: after Cancel, Ordner() would still give the folder the search
// started from.
QString TOrdnerwahl::Waehle(const QString& ordner, QWidget* eltern) {
  TOrdnerwahl wahl(ordner, Systemsprache(), eltern);
  return wahl.exec() == QDialog::Accepted ? wahl.Ordner() : QString();
}

// Also runs when an entry is activated in the list. Without a current entry nothing happens.
void TOrdnerwahl::SchalterOKClick() {
  if (const QListWidgetItem* e = ListeZuletzt->currentItem()) Uebernimm(e->data(Qt::UserRole).toString());
}

// A cancelled search gives an empty string and leads back to the open chooser, with nothing
// changed.
void TOrdnerwahl::SchalterSuchenClick() {
  const QString gewaehlt = QFileDialog::getExistingDirectory(this, windowTitle(), m_Ordner);
  if (!gewaehlt.isEmpty()) Uebernimm(Ordnerwahl::AlsOrdner(gewaehlt));
}

void TOrdnerwahl::SchalterAusschreibungClick() {
  const QString ordner = NeuerWettkampfAusAusschreibung(this, m_Ordner, m_Sprache);
  if (!ordner.isEmpty()) Uebernimm(ordner);
}

// A refused folder is told with the start-up's own message, in the chooser's language.
void TOrdnerwahl::Uebernimm(const QString& ordner) {
  // Entries of the list are checked here too, since a folder used earlier may have changed or gone
  // in the meantime. A refusal returns before m_Ordner is touched, so the next search still starts
  // where the last one did.
  const QString fehler = Ordnerwahl::Pruefe(ordner, m_Sprache);
  if (!fehler.isEmpty()) {
    QApplication::beep();
    ZeigeFehler(fehler);
    return;
  }
  m_Ordner = ordner;
  accept();
}
