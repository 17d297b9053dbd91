#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/Hinweis.h"
#include "data/Saetze.h"
#include "entries/Meldungssatz.h"
#include "entries/Meldungsspeicher.h"

class QWidget;
class TMeldeDialog;
class Wettkampfordner;

// What differs between the entry dialog's two modes: its texts, its person fields,
// its entry file and working record (load, save, delete, sort). The dialog asks
// the mode of its Einzelmodus and never spells out either.
class Meldemodus {
 public:
  static std::unique_ptr<Meldemodus> Fuer(TMeldeDialog& dialog);
  virtual ~Meldemodus() = default;

  virtual bool Einzeln() const = 0;
  virtual QString Titel() const = 0;
  virtual QStringList Geschlechter() const = 0;
  virtual QString Hilfethema() const = 0;
  // The person fields of the mode with their captions, and the one focused after loading.
  virtual QList<QWidget*> Personenfelder() const = 0;
  virtual QWidget* ErstesFeld() const = 0;
  // On activation: the individual slot limit, the relay age classes.
  virtual void Vorbereiten() = 0;

  virtual TMeldungen& Meldungen() = 0;
  // Record `position` (0: the template) into the working record and the fields.
  virtual void Lade(qint64 position) = 0;
  // The fields as far as the slots need them (besides the sex).
  virtual bool Vollstaendig() const = 0;
  // The record built from the fields and `listen`, compared, asked about and written.
  virtual Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) = 0;
  // The delete question; on Yes the working record's position is marked deleted.
  virtual bool Loesche() = 0;
  virtual void Sortiere() = 0;

 protected:
  explicit Meldemodus(TMeldeDialog& dialog) : d(dialog) {}
  void Melde(const QString& text, Hinweisart art);
  const Wettkampfordner& Ordner() const;
  TMeldeDialog& d;
};
