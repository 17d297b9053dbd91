#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "kern/data/Saetze.h"
#include "fenster/entries/Meldefenster.h"
#include "kern/entries/Meldungssatz.h"
#include "kern/entries/Meldungsspeicher.h"

// What differs between the entry dialog's two modes: its texts, its person fields,
// its entry file and working record (load, save, delete, sort). The dialog asks
// the mode of its Einzelmodus and never spells out either; the mode works the
// dialog through Meldefenster.
class Meldemodus {
 public:
  static std::unique_ptr<Meldemodus> Fuer(bool einzeln, Meldefenster& fenster);
  virtual ~Meldemodus() = default;

  virtual bool Einzeln() const = 0;
  virtual QString Titel() const = 0;
  virtual QStringList Geschlechter() const = 0;
  virtual QString Hilfethema() const = 0;
  // The person fields of the mode (shown with their captions), and the one focused after loading.
  virtual QList<Personenfeld> Personenfelder() const = 0;
  virtual Personenfeld ErstesFeld() const = 0;
  // On activation: the individual slot limit, the relay age classes.
  virtual void Vorbereiten() = 0;

  virtual TMeldungen& Meldungen() = 0;
  // Record `position` (0: the template) into the working record and the fields;
  // its record number (0 for a new one).
  virtual qint16 Lade(qint64 position) = 0;
  // The fields as far as the slots need them (besides the sex).
  virtual bool Vollstaendig() const = 0;
  // The record built from the fields and `listen`, compared, asked about and written.
  virtual Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) = 0;
  // The delete question; on Yes the working record's position is marked deleted.
  virtual bool Loesche() = 0;
  virtual void Sortiere() = 0;
  // The relay team's legs in the events of `listen` (the slot lists), chosen through
  // the window; false for a mode without legs or a cancelled choice.
  virtual bool WaehleBeine(const Slotwettkaempfe& /*listen*/) { return false; }

 protected:
  explicit Meldemodus(Meldefenster& fenster) : d(fenster) {}
  Meldefenster& d;
};
