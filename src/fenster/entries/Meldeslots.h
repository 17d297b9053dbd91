#pragma once
#include <QStringList>
#include <array>

#include "kern/data/Saetze.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QScrollArea;
class QStandardItemModel;

class QWidget;

// The entry dialog's 20 event slots in their scroll box, the slot limit, and the
// state of the time field being edited. Slot k (1..20) is element k - 1 of each
// array; the widgets are named Label01, ComboWk01, MaskEdit01, Memo01, Bevel01 ...
class Meldeslots {
 public:
  // Builds the scroll box and its slots in `eltern` at their design places.
  void Baue(QWidget* eltern);

  // The items all 20 lists share: "   0", then the events offered as their slot
  // texts, each with its number and title ("4 – 100 m Freistil") for the open list.
  void SetzeListe(const QStringList& slottexte, const QStringList& zeilen);

  // Shows slots 1..anzahl (0 or 20 and more: all) and ends the box below the last.
  void ErlaubeMeldezahl(int anzahl, int untererRand);
  bool Sichtbar(int slot) const;
  // The list Return in slot k moves on to: the next visible one, after the last slot 1.
  int Naechster(int slot) const;
  // 1..20 when `feld` is a slot's time field (event list), 0 otherwise.
  int Zeitslot(const QObject* feld) const;
  int Listenslot(const QObject* liste) const;
  // Scrolls slot k into view (with the lines above and below it).
  void ZeigeImBild(int slot);
  void ZeigeAnfang();  // scrolled to slot 1

  // A digit typed into slot k's list, added to those typed there since it took the
  // focus (a fifth starts over): the item they point to while typing, or -1.
  int TippeZiffer(int slot, QChar ziffer);
  // The digits typed into slot k's list and not yet taken; empty when none.
  QString Getippt(int slot) const { return slot == m_GetipptSlot ? m_Getippt : QString(); }
  void VergissGetippte() { m_Getippt.clear(); }
  // The item of the list the digits name exactly, or -1.
  int GenauGetippt(const QString& getippt) const;

  // Slot k's time field takes the focus: its Zeittext becomes digits under the mask,
  // all selected. A field still in digit form is checked first (false: refused).
  bool Betrete(int slot, TMeldungen& meldungen, bool mitStunden);
  // Leaves slot k's time field: a valid time is stored in `meldungen` and shown as
  // Zeittext; false when it was refused (the message shown, the focus back).
  bool Verlasse(int slot, TMeldungen& meldungen, bool mitStunden);
  // The field in digit form, if any, as if it were left.
  bool PruefeOffenes(TMeldungen& meldungen, bool mitStunden);
  // Slot k's field shows `zeittext` without the mask, whatever it held.
  void BeendeZiffernform(int slot, const QString& zeittext);
  int OffenerSlot() const { return m_Zeitslot; }  // 0: none in digit form
  // A refused time is reported once, until the user types again.
  void ZeitGeaendert() { m_ZeitAbgelehnt = false; }

  QScrollArea* Box = nullptr;
  QFrame* Anker = nullptr;  // invisible, above slot 1
  std::array<QLabel*, 20> Label{};
  std::array<QComboBox*, 20> ComboWk{};
  std::array<QLineEdit*, 20> MaskEdit{};
  std::array<QPlainTextEdit*, 20> Memo{};
  std::array<QFrame*, 20> Bevel{};

 private:
  void BaueSlot(int slot, QWidget* inhalt);

  QStandardItemModel* m_Liste = nullptr;
  int m_Meldezahl = 0;
  int m_Zeitslot = 0;            // the slot whose time field holds digits under the mask
  bool m_ZeitAbgelehnt = false;  // a time was refused in the event being handled
  int m_GetipptSlot = 0;         // the list the digits in m_Getippt were typed into
  QString m_Getippt;
};
