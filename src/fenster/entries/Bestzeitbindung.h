#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "kern/data/Saetze.h"
#include "kern/dsv/Bestzeiten.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Wettkampfordner;

// The club's best times in the entry dialog: beside each used slot the swimmer's
// best time over the event's distance, stroke and form (tooltip: pool, date, meet
// and whether it is from another pool or matched by name only); a button that puts
// them into the empty time fields (a typed time only after a question), and one that
// reads result lists into the store. Individual mode only.
class Bestzeitbindung : public QObject {
  Q_OBJECT

 public:
  // The dialog's controls it reads; the buttons go into `Knopfeltern` on the row above
  // the slots and show with `Slotbereich`.
  struct Felder {
    QLineEdit *Familienname, *Vorname, *Jahrgang, *WkPass;
    std::array<QComboBox*, 20> ComboWk;
    std::array<QLineEdit*, 20> MaskEdit;
    QWidget* Slotbereich;
    QWidget* Knopfeltern;
  };
  // `setzeZeit(k, zeittext)` puts a time into slot k (1..20) and the working record;
  // `aktiv()` tells whether the dialog is in individual mode.
  Bestzeitbindung(QWidget* dialog, const Felder& felder, const Wettkampfordner& ordner,
                  std::function<void(int, const QString&)> setzeZeit, std::function<bool()> aktiv);

  void SetzeSprache();
  // The proposals of every slot anew (after the swimmer or the store changed).
  void Aktualisiere();
  void SchalterBestzeitenClick();
  void SchalterErgebnisseClick();

  QPushButton *SchalterBestzeiten, *SchalterErgebnisse;
  std::array<QLabel*, 20> Vorschlag;  // Vorschlag01..Vorschlag20, below each slot's list and time

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Lade();
  void AktualisiereSlot(int slot);
  Schwimmerkennung Kennung() const;

  QWidget* m_Dialog;
  Felder m_Felder;
  const Wettkampfordner& m_Ordner;
  std::function<void(int, const QString&)> m_SetzeZeit;
  std::function<bool()> m_Aktiv;
  bool m_Geladen = false;
  QString m_Bahn;
  QList<TWettkampf> m_Wettkaempfe;
  Bestzeitenspeicher m_Speicher;
  std::array<std::optional<QString>, 20> m_Zeiten;  // the proposal of each slot as Zeittext
};
