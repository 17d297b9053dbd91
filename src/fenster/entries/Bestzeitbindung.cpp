/*
 * Proposes stored best times beside the slots of the entry dialog and copies them into the time
 * fields on request. Showing the slot area triggers Lade() once; after that each change of a
 * person field or event list recomputes the affected slots through AktualisiereSlot(). m_Zeiten
 * carries the result from there to SchalterBestzeitenClick(), the only way a proposal reaches a
 * field. SchalterErgebnisseClick() adds a result list to the store on disk, takes over the new
 * state and refreshes the proposals.
 */
#include "fenster/entries/Bestzeitbindung.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fenster/common/Blinklabel.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Ordnerwahl.h"
#include "kern/common/Sprache.h"
#include "kern/common/Zeiten.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"
#include "kern/dsv/Bestzeitvorschlag.h"
#include "kern/entries/Wettkampfeignung.h"
#include "kern/lenex/Ergebnisdatei.h"

// The dialog is the QObject parent and deletes this object. The folder is kept by reference and
// must outlive it. The slot area should not be shown before construction, since its Show event is
// what loads the data and reveals the buttons.
Bestzeitbindung::Bestzeitbindung(QWidget* dialog, const Felder& felder, const Wettkampfordner& ordner,
                                 std::function<void(int, const QString&)> setzeZeit, std::function<bool()> aktiv)
    : QObject(dialog),
      m_Dialog(dialog),
      m_Felder(felder),
      m_Ordner(ordner),
      m_SetzeZeit(std::move(setzeZeit)),
      m_Aktiv(std::move(aktiv)) {
  // the row between the person fields and the slots, right of the column heads
  SchalterBestzeiten = new QPushButton(felder.Knopfeltern);
  SchalterBestzeiten->setObjectName(QStringLiteral("SchalterBestzeiten"));
  SchalterBestzeiten->setGeometry(240, 129, 178, 21);
  SchalterErgebnisse = new QPushButton(felder.Knopfeltern);
  SchalterErgebnisse->setObjectName(QStringLiteral("SchalterErgebnisse"));
  SchalterErgebnisse->setGeometry(424, 129, 165, 21);
  for (QPushButton* b : {SchalterBestzeiten, SchalterErgebnisse}) {
    // Otherwise Return in an entry field could press one of these buttons as the dialog's default.
    b->setAutoDefault(false);
    b->hide();
  }
  for (int k = 1; k <= 20; ++k) {
    QComboBox* liste = felder.ComboWk[k - 1];
    // drawn smaller where the marks are wider than the row
    QLabel* l = Vorschlag[k - 1] = new Blinklabel(liste->parentWidget());
    l->setObjectName(QStringLiteral("Vorschlag%1").arg(k, 2, 10, QLatin1Char('0')));
    // Both rectangles count from their own parent, so list and time field must share the parent
    // the label is given; the label then spans the two.
    const QRect unter = liste->geometry().united(felder.MaskEdit[k - 1]->geometry());
    l->setGeometry(unter.left(), unter.bottom() + 2, unter.width(), 15);
    l->hide();
    connect(liste, &QComboBox::currentIndexChanged, this, [this, k] { AktualisiereSlot(k); });
  }
  for (QLineEdit* feld : {felder.Familienname, felder.Vorname, felder.Jahrgang, felder.WkPass})
    connect(feld, &QLineEdit::textChanged, this, &Bestzeitbindung::Aktualisiere);
  QWidget* letztes = felder.MaskEdit[19];
  QWidget::setTabOrder(letztes, SchalterBestzeiten);
  QWidget::setTabOrder(SchalterBestzeiten, SchalterErgebnisse);
  felder.Slotbereich->installEventFilter(this);
  connect(SchalterBestzeiten, &QPushButton::clicked, this, &Bestzeitbindung::SchalterBestzeitenClick);
  connect(SchalterErgebnisse, &QPushButton::clicked, this, &Bestzeitbindung::SchalterErgebnisseClick);
}

void Bestzeitbindung::SetzeSprache() {
  SchalterBestzeiten->setText(NachSprache("Bestzeiten übernehmen", "Use best times", "Reprendre les meilleurs temps"));
  SchalterErgebnisse->setText(NachSprache("Ergebnisse einlesen …", "Read results …", "Lire des résultats …"));
}

// The buttons are not children of the slot area and would not follow its visibility by themselves.
// The event is only watched and still reaches the area.
bool Bestzeitbindung::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == m_Felder.Slotbereich && (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide)) {
    const bool zeigen = ereignis->type() == QEvent::Show && m_Aktiv();
    if (zeigen && !m_Geladen) Lade();
    SchalterBestzeiten->setVisible(zeigen);
    SchalterErgebnisse->setVisible(zeigen);
    if (zeigen) Aktualisiere();
  }
  return QObject::eventFilter(objekt, ereignis);
}

void Bestzeitbindung::Lade() {
  // Set before reading, so a failure is reported once and not again at every showing. What was
  // read before the failure stays, the rest keeps its empty state.
  m_Geladen = true;
  try {
    m_Wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Ordner.Pfade().Wettkampf);
    m_Bahn = BahnlaengeDesOrdners(m_Ordner.Ordner());
    m_Speicher = Bestzeitenspeicher::Lade(Bestzeitenspeicher::Standardpfad());
  } catch (const DateiFehler& f) {
    ZeigeWarnung(f.Meldung(Programm::Sprache) + QStringLiteral("\n\n") +
                 NachSprache("Bestzeiten werden nicht vorgeschlagen.", "No best times are proposed.",
                             "Aucun meilleur temps n'est proposé."));
  }
}

Schwimmerkennung Bestzeitbindung::Kennung() const {
  Schwimmerkennung k;
  // Empty or non-numeric text turns into 0, here and for the year below.
  k.DsvId = m_Felder.WkPass->text().trimmed().toUInt();
  k.Familienname = m_Felder.Familienname->text().trimmed();
  k.Vorname = m_Felder.Vorname->text().trimmed();
  k.Jahrgang = m_Felder.Jahrgang->text().trimmed().toInt();
  return k;
}

void Bestzeitbindung::Aktualisiere() {
  for (int k = 1; k <= 20; ++k) AktualisiereSlot(k);
}

void Bestzeitbindung::AktualisiereSlot(int slot) {
  QLabel* l = Vorschlag[slot - 1];
  // Dropped first, so that a slot left early offers nothing to the button.
  m_Zeiten[slot - 1].reset();
  QComboBox* liste = m_Felder.ComboWk[slot - 1];
  // Index 0 stands for no event. The list's first item and an empty selection (-1) end here, as
  // does data not yet loaded or a mode other than individual.
  const int index =
      m_Geladen && m_Aktiv() && liste->currentIndex() > 0 ? SucheWkNrNum(m_Wettkaempfe, liste->currentText()) : 0;
  const auto v = index > 0 ? SchlageVor(m_Speicher, Kennung(), m_Wettkaempfe[index], m_Bahn) : std::nullopt;
  if (v) m_Zeiten[slot - 1] = Vorschlagszeit(*v, m_Ordner.MitStunden());
  if (!v || !m_Zeiten[slot - 1]) {
    l->hide();
    return;
  }
  // the time with its date, or with its marks where it has any, fit below the slot's
  // list and time field; the rest is in the tooltip
  const QStringList marken = Vorschlagsmarken(*v, Programm::Sprache);
  const QString dazu =
      marken.isEmpty() ? v->Zeit.Datum.toString(QStringLiteral("dd.MM.yy")) : marken.join(QStringLiteral(" · "));
  l->setText(m_Zeiten[slot - 1]->trimmed() + QStringLiteral(" · ") + dazu);
  l->setToolTip(NachSprache("Bestzeit: ", "Best time: ", "Meilleur temps : ") +
                Vorschlagstext(*v, m_Ordner.MitStunden(), Programm::Sprache));
  // Asks whether the list itself is hidden, not whether it is on screen now, so the label also
  // comes out right while the dialog is not yet shown.
  l->setVisible(liste->isVisibleTo(liste->parentWidget()));
}

void Bestzeitbindung::SchalterBestzeitenClick() {
  // A field that holds the text of the zero time counts as empty; the folder decides whether that
  // text has hours.
  const QString null = NullZeittext(m_Ordner.MitStunden());
  QList<int> leer, getippt;
  for (int k = 1; k <= 20; ++k) {
    const std::optional<QString>& z = m_Zeiten[k - 1];
    // Slots without a proposal and slots hidden by the dialog are left out, so no time gets into a
    // slot the user cannot see.
    if (!z || !m_Felder.ComboWk[k - 1]->isVisibleTo(m_Felder.ComboWk[k - 1]->parentWidget())) continue;
    const QString jetzt = m_Felder.MaskEdit[k - 1]->text();
    // Three cases: a zero time is filled without asking, a time equal to the proposal is left
    // alone, a different one waits for the question below.
    if (jetzt == null)
      leer.append(k);
    else if (jetzt != *z)
      getippt.append(k);
  }
  if (!getippt.isEmpty() &&
      FrageJa(NachSprache("Eingegebene Meldezeiten, die von den Bestzeiten abweichen: %1\n\nAuch diese ersetzen ?",
                          "Typed entry times that differ from the best times: %1\n\nReplace these too ?",
                          "Temps d'engagement saisis qui diffèrent des meilleurs temps : %1\n\nLes remplacer aussi ?")
                  .arg(getippt.size()),
              KnopfNein))
    leer.append(getippt);
  // Both lists hold only slots that passed the test for a proposal, so the dereference is valid.
  for (int k : leer) m_SetzeZeit(k, *m_Zeiten[k - 1]);
}

void Bestzeitbindung::SchalterErgebnisseClick() {
  const QString datei =
      WaehleDatei(m_Dialog, NachSprache("Ergebnisliste einlesen", "Read a result list", "Lire une liste de résultats"),
                  QDir::homePath(),
                  NachSprache("Ergebnislisten", "Result lists", "Listes de résultats") +
                      QStringLiteral(" (*.dsv7 *.DSV7 *.dsv8 *.DSV8 *.dsv8z *.DSV8z *.DSV8Z *.lef *.LEF *.lxf *.LXF)"));
  if (datei.isEmpty()) return;
  const char s = Programm::Sprache;
  try {
    const Ergebnisdatei liste = Ergebnisdatei::Lies(datei);
    const QList<Einzelergebnis>& ergebnisse = liste.Ergebnisse();
    if (liste.HatFehler()) {
      QStringList zeilen;
      // At most five errors are listed, to keep the message short; the store is not touched in
      // this case.
      for (const DsvBefund& b : liste.Befunde())
        if (b.IstFehler() && zeilen.size() < 5) zeilen << b.Text(s);
      ZeigeFehler(NachSprache("Die Ergebnisliste lässt sich nicht einlesen:\n\n", "The result list cannot be read:\n\n",
                              "La liste de résultats ne peut pas être lue :\n\n") +
                  zeilen.join(QLatin1Char('\n')));
      return;
    }
    const TVerein verein = LeseSatz<TVerein>(m_Ordner.Pfade().Verein, 1);
    // Filled apart from m_Speicher, so a file error on the way leaves the proposals in use as they
    // were.
    Bestzeitenspeicher speicher;
    int neu = 0;
    {
      // A command-line run at the same time adds its results to the same store.
      const Bestzeitensperre sperre(Bestzeitenspeicher::Standardpfad());
      // Read again under the lock and not taken from m_Speicher: saving the older copy would wipe
      // out results another run has added since. The block ends before the message, so the lock is
      // not held while the user reads it.
      speicher = Bestzeitenspeicher::Lade(Bestzeitenspeicher::Standardpfad());
      neu = speicher.NimmAuf(ergebnisse, verein);
      if (neu > 0) speicher.Speichere(Bestzeitenspeicher::Standardpfad());
    }
    // Taken over even when neu is 0, because the fresh copy may hold results of another run.
    m_Speicher = speicher;
    ZeigeInformation(NachSprache("%1 neue Ergebnisse des Vereins übernommen.", "%1 new results of the club taken.",
                                 "%1 nouveaux résultats du club repris.")
                         .arg(neu));
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(s));
    return;
  }
  Aktualisiere();
}
