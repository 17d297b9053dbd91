#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <memory>

#include "fenster/common/Hinweis.h"
#include "kern/data/Saetze.h"
#include "fenster/entries/Meldefenster.h"
#include "fenster/entries/Meldeslots.h"
#include "kern/entries/Meldungssatz.h"
#include "kern/entries/Meldungsspeicher.h"
#include "fenster/entries/Namenswahl.h"
#include "kern/entries/Wettkampfeignung.h"

class Bestzeitbindung;
class DateiFehler;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QKeyEvent;
class Auswahlmodell;
class QWheelEvent;
class Meldemodus;
class Wettkampfordner;

// The entry dialog: one swimmer (individual mode) or relay team (relay mode) at a
// time with up to 20 entries, kept in EMeldung.Dat or SMeldung.Dat. The main screen
// creates it anew for each use, sets Einzelmodus, calls Scalieren() and exec().
class TMeldeDialog : public QDialog, private Meldefenster {
  Q_OBJECT

 public:
  explicit TMeldeDialog(const Wettkampfordner& ordner, QWidget* parent = nullptr);
  ~TMeldeDialog() override;
  // The entries of the record on screen, as the next save writes them.
  TMeldungen& Meldungen();

  // How a save attempt ended, as the chooser, OK and closing use it.
  using Speicherergebnis = ::Speicherergebnis;

  void Scalieren();
  void SetzeSprache();
  // Runs once, when the dialog is first shown.
  void FormActivate();
  void LeereBildschirm();
  void FuelleComboAktiver();
  void ComboAktiverChange(int index);
  // False when it had something to say (entries that no longer fit, a file error).
  bool ZeigeScrollBox();
  bool SetzeScrollBox();
  // False when the year was refused (the focus is back in the field).
  bool JahrgangExit();
  void NamenzusatzExit();
  void SchalterHilfeClick();
  // OK: save the record on screen, then start over with nothing chosen.
  void SchalterOKClick();
  void NeuBeginnen();
  // Individual mode: saves the swimmer on screen, then takes swimmers from an
  // earlier competition or a member list (TSchwimmerImport) into the chooser.
  void SchalterUebernehmenClick();

  // Which events fit, for the slot lists.
  void SetzeMoeglicheWkNummern();
  // False when entries no longer fit: one message names their events.
  bool MarkiereMeldeWKs();
  // Selects slot k's event; false when the lists no longer offer it (the slot shows
  // "   0", the working record keeps the entry until it is saved).
  bool MarkiereMeldeWK(int slot);
  void PruefeDoppelteMeldung();
  void ErlaubeMeldezahl(int anzahl) override;
  // WkIndex of a slot list text; leaves the event in Wettkampfpuffer.
  int SucheWkNrNum(const QString& text);

  // Slot k (1..20): memo and time field from the working record.
  void SetzeMeldeangaben(int slot);
  // Slot k's event into the working record (its time stays, "   0" empties it).
  void SetzeRecord(int slot);
  void ComboWkEnter(int slot);
  void ComboWkChange(int slot);
  void MaskEditEnter(int slot);
  // False when the time was refused: the focus is back in the field.
  bool MaskEditExit(int slot);
  // Enter moves to the next visible slot's list.
  void MaskEditKeyDown(int slot);
  // Digits typed into slot k's list point to the event they begin; Return takes them
  // and moves on to the slot's time (past an empty slot, to the next list). True when
  // it used the key.
  bool ListenTaste(int slot, QKeyEvent* taste);
  // The digits typed into slot k's list as it is left: an offered number becomes the
  // slot's event; any other keeps what the slot had, with the beep and why the
  // number is not open. False when refused.
  bool NimmGetippte(int slot);

  // Checks the time field being edited, builds the record and saves it. (Virtual
  // for the tests of the chooser switch.)
  virtual Speicherergebnis SpeichereAktiven();
  void SchalterLoeschenClick();
  // Saves the record on screen and sorts the file; false keeps the dialog open.
  bool FormClose();

  bool Einzelmodus = true;
  // -1 nothing chosen, 0 a new swimmer or team, n >= 1 record n on screen.
  int AktiverSatz = -1;
  TEinzelmeldung Einzelsatz;    // working record, individual mode
  TStaffelmeldung Staffelsatz;  // working record, relay mode
  TWettkampf Wettkampfpuffer;   // the event last found by SucheWkNrNum
  // The messages of this dialog's checks in the language (set by SetzeSprache); the
  // questions of saving and deleting belong to the write path.
  QString TextJahrgang, TextMeldungGeloescht;

 private:
  QGroupBox* GruppeAktiver;
  QLabel* LabelNamenwahl;
  Namenswahl* ComboAktiver;
  QPushButton* SchalterUebernehmen;
  QFrame* Bevel1;
  QLabel *Familientext, *StaffelNummerText, *VornameText, *AltersklasseText, *NamenzusatzText;
  QLabel *JahrgangText, *GeschlechtText, *WkPassText;
  QLineEdit* Familienname;
  QSpinBox* StaffelNummer;
  QLineEdit* Vorname;
  QComboBox* Altersklasse;
  QLineEdit* Namenzusatz;
  QLineEdit* Jahrgang;
  QComboBox* Geschlecht;
  QLineEdit* WkPass;
  QLabel *LabelWk, *LabelMeldezeit;
  // The 20 slots and their scroll box; slot k is element k - 1 of each array.
  Meldeslots Slots;
  QScrollArea* ScrollBox1 = nullptr;
  std::array<QLabel*, 20>& Label = Slots.Label;
  std::array<QComboBox*, 20>& ComboWk = Slots.ComboWk;
  std::array<QLineEdit*, 20>& MaskEdit = Slots.MaskEdit;
  std::array<QPlainTextEdit*, 20>& Memo = Slots.Memo;
  std::array<QFrame*, 20>& Bevel = Slots.Bevel;
  QFrame* Hinweis;
  QPlainTextEdit* Hinweis1;
  QPushButton *SchalterOK, *SchalterLoeschen, *SchalterHilfe, *SchalterEnde;
  QPushButton* SchalterStaffelschwimmer;  // relay mode: the legs' swimmers

 public slots:
  // The End button, Escape while Delete is hidden, and the window manager end here.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  Meldemodus& Modus();
  // What the mode object works with.
  const Wettkampfordner& Ordner() const override { return m_Wettkampfordner; }
  TEinzelmeldung& Schwimmersatz() override { return Einzelsatz; }
  TStaffelmeldung& Mannschaftssatz() override { return Staffelsatz; }
  Schwimmerfelder Schwimmerangaben() const override;
  void ZeigeSchwimmer(const Schwimmerfelder& felder) override;
  Staffelfelder Mannschaftsangaben() const override;
  void ZeigeMannschaft(const Staffelfelder& felder) override;
  void SetzeAltersklassen(const QStringList& klassen) override;
  bool WaehleBeine(QList<Beinwahl>& wahl, const QList<TEinzelmeldung>& schwimmer) override;
  void SchalterStaffelschwimmerClick();
  // A person field and its caption.
  QWidget* Feld(Personenfeld feld) const;
  QLabel* Feldtext(Personenfeld feld) const;
  const Wettkampfordner& m_Wettkampfordner;
  Meldender Person() const;
  // The chooser's line `gewaehlt` on screen, after the record before it was saved.
  void WechsleZu(const QString& gewaehlt);
  // A file error while the record on screen was being built: it is dropped unsaved
  // (the file keeps it as stored) and nothing is chosen any more.
  void Verwirf(const DateiFehler& f);
  // The item of slot lists that shows this entry's event; -1 when they do not offer it.
  int Listenplatz(const TMeldung& meldung) const;
  void ZeigePersonenfelder();
  // On a screen taller than the design the slot box takes the free height.
  void NutzeFreieHoehe();
  void LadeSatz(qint64 position);
  bool PersonVollstaendig() const;
  int ZeileVon(qint64 position) const;
  // Runs the exit check of the person field that has the focus, as if it were left;
  // false when it refused (the focus is back in the field).
  bool PruefeFokusfeld();
  Slotwettkaempfe Slotlisten();
  void Melde(const QString& text, Hinweisart art = Hinweisart::Fehler) override;
  // The year's check: true when it refused the year (message shown, focus back).
  bool JahrgangAbgelehnt();
  // The check of a person field being left; false when it had something to say.
  bool FeldVerlassen(QObject* feld);
  bool MausVerlaesstFeld(const QPoint& position);
  // The wheel over a watched widget without the focus: scrolls the slots, changes nothing.
  bool RadOhneFokus(QObject* objekt, QWheelEvent* rad);

  std::unique_ptr<Meldemodus> m_Modus;
  Auswahlmodell* m_Auswahl = nullptr;  // the chooser's lines, made at the first filling
  QList<TWettkampf> m_Wettkaempfe;     // WkTitel.Dat as read at the last rebuild
  QStringList m_Unpassend;             // the entries last named as no longer fitting
  QObject* m_MausGeprueft = nullptr;   // the field a mouse press has just checked
  bool m_Skaliert = false;
  bool m_Aktiviert = false;
  Bestzeitbindung* m_Bestzeiten;  // proposals beside the slots, individual mode
};
