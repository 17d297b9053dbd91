#pragma once
#include <QLineEdit>

// The time field of an entry slot. Betreten is emitted once the line edit has
// taken the focus itself, so that the slot can put the digits under the mask and
// select them all: typing then replaces the whole time, also after a click.
class Meldungszeitfeld : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // The digits under the mask with a blank for every empty place ("1 3456"). text()
  // leaves empty places out, so a gap would shift the digits behind it.
  QString Ziffern() const;

 signals:
  void Betreten();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool m_KlickBringtFokus = false;  // the press that gave the focus is still to come
};
