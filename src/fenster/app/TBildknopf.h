#pragma once
#include <QFrame>

class QLabel;

// A raised panel holding a stretched picture at 6, 7 (61 x 35): the main screen's
// buttons and flags. With `druckbild` a press lowers the bevels and moves the
// picture 2 pixels right and down until the release. With `nurBild` only the
// picture answers the mouse. Tab reaches it; Return or Space presses it as a
// click does, and the focused one wears a frame.
class TBildknopf : public QFrame {
  Q_OBJECT

 public:
  TBildknopf(QWidget* eltern, const char* panelName, const char* bildName, const QPixmap& bild, const QRect& design,
             bool druckbild, bool nurBild = false);

  void SetzeVertieft(bool vertieft);
  // The tooltip of the picture.
  void SetzeTipp(const QString& text);
  // The picture's place from the design size to the screen's.
  void ScaliereBild();

 private:
  QLabel* Bild;

 signals:
  void Losgelassen();  // MouseUp, released over the button, after the visual is restored

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool Trifft(const QPoint& punkt) const;
  void ZeigeGedrueckt(bool gedrueckt);
  bool m_Druckbild;
  bool m_NurBild;
  bool m_Gedrueckt = false;
};
