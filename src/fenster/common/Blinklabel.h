#pragma once
#include <QLabel>
#include <QTimer>

// A label whose text is shown and hidden in turn while it blinks, and always
// shown when it is still. The hidden phase keeps the label's place (only the
// text goes), so neighbouring controls never move. A one-line text wider than the
// label is drawn in a smaller font, so it is always shown whole.
class Blinklabel : public QLabel {
  Q_OBJECT
 public:
  explicit Blinklabel(QWidget* parent = nullptr, int intervallMs = 600);

  void SetzeBlinken(bool an);
  bool Blinkt() const { return m_Timer.isActive(); }
  bool TextSichtbar() const { return m_Sichtbar; }
  // The font the text is drawn in: font(), or smaller where that is too wide.
  QFont Anzeigeschrift() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QTimer m_Timer;
  bool m_Sichtbar = true;
};
