/*
 * Draws each list line as columns and converts the tab stop from dialog units to pixels. The
 * delegate fetches the pixel value from its list at every painting, so a changed stop or font
 * needs no more than a repaint.
 */
#include "fenster/officials/TTabListBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Average character width as the dialog units are measured: the advance of the
// 52 letters, halved and rounded.
int Basisbreite(const QFontMetrics& fm) {
  const int breite = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Integer arithmetic: an advance of 338 gives 13 for a pair of letters, and (13 + 1) / 2 rounds
  // 6.5 up to 7.
  return (breite / 26 + 1) / 2;
}

class Tabulatordarstellung : public QStyledItemDelegate {
 public:
  explicit Tabulatordarstellung(TTabListBox* liste) : QStyledItemDelegate(liste), m_Liste(liste) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList teile = opt.text.split(QLatin1Char('\t'));
    // With the text removed the style draws only background, selection and focus; otherwise the
    // raw line would show beneath the columns.
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);

    const QRect r = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).adjusted(2, 0, -2, 0);
    const QPalette::ColorGroup gruppe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    p->save();
    p->setFont(opt.font);
    p->setPen(
        opt.palette.color(gruppe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // At least 1, because the stop is a divisor below.
    const int tab = qMax(1, m_Liste->TabstoppPixel());
    int x = 0;
    for (qsizetype i = 0; i < teile.size(); ++i) {
      // With tab 48, x = 100 moves to 144, and so does x = 96: a text ending on a stop still moves
      // on.
      if (i > 0) x = (x / tab + 1) * tab;  // the next stop to the right
      const QRect feld(r.left() + x, r.top(), qMax(0, r.width() - x), r.height());
      p->drawText(feld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, teile[i]);
      x += opt.fontMetrics.horizontalAdvance(teile[i]);
    }
    p->restore();
  }

 private:
  TTabListBox* m_Liste;
};

}  // namespace

TTabListBox::TTabListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::MultiSelection);
  setItemDelegate(new Tabulatordarstellung(this));
}

void TTabListBox::SetzeTabstopp(int dialogEinheiten) {
  m_Tabstopp = dialogEinheiten;
  viewport()->update();
}

// Multiplied before dividing to keep the precision: 32 units at a base width of 6 are 48 pixels.
int TTabListBox::TabstoppPixel() const { return m_Tabstopp * Basisbreite(fontMetrics()) / 4; }

QList<bool> TTabListBox::Auswahl() const {
  QList<bool> a;
  for (int i = 0; i < count(); ++i) a.append(item(i)->isSelected());
  return a;
}

int TTabListBox::AnzahlAusgewaehlt() const { return static_cast<int>(selectedItems().size()); }
