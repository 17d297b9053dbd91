#include "fenster/entries/Meldeslots.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/common/Zeiten.h"
#include "kern/entries/Meldeangaben.h"
#include "fenster/entries/Meldungsfragen.h"
#include "kern/entries/Meldungssatz.h"
#include "kern/entries/Meldungstexte.h"
#include "fenster/entries/Meldungszeitfeld.h"
#include "kern/entries/Wettkampfeignung.h"

namespace {

constexpr int Slotabstand = 58;
constexpr int SlotOben = 12;              // slot 1's list below the top of the scrolled area
constexpr int ZeileRolle = Qt::UserRole;  // an item's number and title, for the open list

QString Nummeriert(const char* stamm, int k) {
  return QLatin1String(stamm) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// The open list shows each event with its title; the closed box keeps the number,
// which is all its width holds.
class Wettkampfzeilen : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString zeile = index.data(ZeileRolle).toString();
    if (!zeile.isEmpty()) option->text = zeile;
  }
};

}  // namespace

void Meldeslots::Baue(QWidget* eltern) {
  Box = Erzeuge<QScrollArea>(eltern, "ScrollBox1", 15, 152, 474, 233);
  Box->setFocusPolicy(Qt::NoFocus);
  Box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* inhalt = new QWidget;
  inhalt->setObjectName(QStringLiteral("ScrollInhalt"));
  inhalt->setGeometry(0, 0, 450, SlotOben + 20 * Slotabstand);
  Anker = Erzeuge<QFrame>(inhalt, "Bevel00", 4, 0, 440, 2);
  Anker->hide();
  m_Liste = new QStandardItemModel(0, 1, Box);
  SetzeListe({KeinWettkampf()}, {QString()});
  for (int k = 1; k <= 20; ++k) BaueSlot(k, inhalt);
  Box->setWidget(inhalt);
}

// One slot's row: number, event list, time field, memo, the line below. Under the
// time field (left 88, 24 below the list's top, 65 x 15) the row is free for a
// control of the slot's own, such as a proposed time.
void Meldeslots::BaueSlot(int k, QWidget* inhalt) {
  const int oben = SlotOben + (k - 1) * Slotabstand;
  QLabel* l = Label[k - 1] = new QLabel(QStringLiteral("%1.").arg(k), inhalt);
  l->setObjectName(Nummeriert("Label", k));
  l->setGeometry(0, oben + 3, 25, 15);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QComboBox* liste = ComboWk[k - 1] = new QComboBox(inhalt);
  liste->setObjectName(Nummeriert("ComboWk", k));
  liste->setGeometry(32, oben, 49, 21);
  liste->setModel(m_Liste);
  liste->view()->setItemDelegate(new Wettkampfzeilen(liste->view()));
  liste->view()->setTextElideMode(Qt::ElideRight);
  auto* zeit = new Meldungszeitfeld(inhalt);
  MaskEdit[k - 1] = zeit;
  zeit->setObjectName(Nummeriert("MaskEdit", k));
  zeit->setGeometry(88, oben, 65, 21);
  QPlainTextEdit* memo = Memo[k - 1] = new QPlainTextEdit(inhalt);
  memo->setObjectName(Nummeriert("Memo", k));
  memo->setGeometry(160, oben - 2, 281, 46);
  memo->setReadOnly(true);
  memo->setFrameStyle(QFrame::NoFrame);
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

void Meldeslots::SetzeListe(const QStringList& slottexte, const QStringList& zeilen) {
  QList<QStandardItem*> eintraege;
  eintraege.reserve(slottexte.size());
  for (qsizetype i = 0; i < slottexte.size(); ++i) {
    auto* eintrag = new QStandardItem(slottexte[i]);
    eintrag->setData(zeilen.value(i), ZeileRolle);
    eintraege.append(eintrag);
  }
  // the selections are set again by the caller
  m_Liste->clear();
  m_Liste->insertColumn(0, eintraege);
  if (!ComboWk[0]) return;
  // as wide as the titles need, as far as the slot box allows
  QAbstractItemView* v = ComboWk[0]->view();
  const int breite = qMin(v->sizeHintForColumn(0) + 2 * v->frameWidth() + 24, Box->width() - ComboWk[0]->x());
  for (QComboBox* liste : ComboWk) liste->view()->setMinimumWidth(breite);
}

void Meldeslots::ErlaubeMeldezahl(int anzahl, int untererRand) {
  m_Meldezahl = anzahl >= 20 ? 0 : anzahl;
  for (int k = 1; k <= 20; ++k) {
    const bool sichtbar = Sichtbar(k);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label[k - 1], ComboWk[k - 1], MaskEdit[k - 1], Memo[k - 1], Bevel[k - 1]})
      w->setVisible(sichtbar);
  }
  // the scrolled area ends below the last slot offered
  const QFrame* letzte = Bevel[(m_Meldezahl == 0 ? 20 : m_Meldezahl) - 1];
  QWidget* inhalt = Box->widget();
  inhalt->resize(inhalt->width(), letzte->geometry().bottom() + untererRand);
}

bool Meldeslots::Sichtbar(int slot) const { return m_Meldezahl == 0 || slot <= m_Meldezahl; }

int Meldeslots::Naechster(int slot) const { return NaechsterSlot(slot, m_Meldezahl); }

int Meldeslots::Zeitslot(const QObject* feld) const {
  const auto i = std::find(MaskEdit.begin(), MaskEdit.end(), feld);
  return i == MaskEdit.end() ? 0 : static_cast<int>(i - MaskEdit.begin()) + 1;
}

int Meldeslots::Listenslot(const QObject* liste) const {
  const auto i = std::find(ComboWk.begin(), ComboWk.end(), liste);
  return i == ComboWk.end() ? 0 : static_cast<int>(i - ComboWk.begin()) + 1;
}

void Meldeslots::ZeigeImBild(int slot) {
  Box->ensureWidgetVisible(slot == 1 ? Anker : Bevel[slot - 2], 0, 0);
  Box->ensureWidgetVisible(Bevel[slot - 1], 0, 0);
}

void Meldeslots::ZeigeAnfang() { Box->verticalScrollBar()->setValue(0); }

namespace {

QStringList Eintraege(const QStandardItemModel* liste) {
  QStringList texte;
  for (int i = 0; i < liste->rowCount(); ++i) texte.append(liste->item(i)->text());
  return texte;
}

}  // namespace

int Meldeslots::TippeZiffer(int slot, QChar ziffer) {
  if (slot != m_GetipptSlot || m_Getippt.size() >= 4) m_Getippt.clear();  // event numbers have at most 4 places
  m_GetipptSlot = slot;
  m_Getippt += ziffer;
  return GetippterWettkampf(Eintraege(m_Liste), m_Getippt);
}

int Meldeslots::GenauGetippt(const QString& getippt) const {
  return GetippterWettkampf(Eintraege(m_Liste), getippt, true);
}

bool Meldeslots::Betrete(int slot, TMeldungen& meldungen, bool mitStunden) {
  ZeigeImBild(slot);
  if (m_Zeitslot == slot) return true;  // back from a message: still in digit form
  if (m_Zeitslot != 0 && !Verlasse(m_Zeitslot, meldungen, mitStunden)) return false;
  QLineEdit* feld = MaskEdit[slot - 1];
  QString ziffern = feld->text();
  ZeitZuZiffern(ziffern, mitStunden);
  feld->setInputMask(Zeitmaske(mitStunden));
  feld->setText(ziffern);
  feld->selectAll();  // typing replaces the whole time
  m_Zeitslot = slot;
  return true;
}

void Meldeslots::BeendeZiffernform(int slot, const QString& zeittext) {
  QLineEdit* feld = MaskEdit[slot - 1];
  feld->setInputMask(QString());
  feld->setText(zeittext);
  if (m_Zeitslot == slot) m_Zeitslot = 0;
}

bool Meldeslots::Verlasse(int slot, TMeldungen& meldungen, bool mitStunden) {
  if (m_Zeitslot != slot) return true;
  QLineEdit* feld = MaskEdit[slot - 1];
  if (!m_ZeitAbgelehnt) {
    const Zeitpruefung p = PruefeZeitziffern(static_cast<Meldungszeitfeld*>(feld)->Ziffern(), mitStunden);
    if (p.Befund == Zeitbefund::Gueltig) {
      BeendeZiffernform(slot, p.Zeittext);
      SetzeSlotZeit(meldungen, slot, p.Zeittext, mitStunden);
      return true;
    }
    if (p.Befund == Zeitbefund::Unvollstaendig) StelleMeldungsfrage(Meldungsfrage::ZeitUnvollstaendig, mitStunden);
    if (p.Befund == Zeitbefund::Luecke)
      ZeigeHinweis(Lueckenhinweis(static_cast<Meldungszeitfeld*>(feld)->Ziffern(), p.Stelle, Programm::Sprache));
    // an invalid time was shown by the check; missing digits and gaps stay under the mask to be completed
    if (p.Befund == Zeitbefund::Ungueltig) BeendeZiffernform(slot, p.Zeittext);
    m_ZeitAbgelehnt = true;
    // what moved the focus away (a key, a button's click) must not report it again
    QTimer::singleShot(0, Box, [this] { m_ZeitAbgelehnt = false; });
  }
  feld->setFocus();
  if (m_Zeitslot != slot) Betrete(slot, meldungen, mitStunden);
  return false;
}

bool Meldeslots::PruefeOffenes(TMeldungen& meldungen, bool mitStunden) {
  if (m_ZeitAbgelehnt) return false;
  return m_Zeitslot == 0 || Verlasse(m_Zeitslot, meldungen, mitStunden);
}
