#pragma once
#include <QComboBox>

// The entry dialog's chooser of swimmers and teams. The keys browse its lines
// without choosing one, so that no swimmer is loaded (and no save asked about) on
// the way; the open list, Return, and WaehleGezeigte choose the line shown, as
// `activated`.
class Namenswahl : public QComboBox {
  Q_OBJECT

 public:
  explicit Namenswahl(QWidget* eltern = nullptr);

  // Chooses the line browsed to, if the keys moved away from the chosen one; false
  // when there was none.
  bool WaehleGezeigte();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool m_Geblaettert = false;
};
