#pragma once
#include <QString>

#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

// The template records (record 0) of the entry files; `mitStunden` selects the zero time.
// Their names are VorlageName, their year of birth and age class VorlageJahr; no
// writer exports them.
inline constexpr char VorlageName[] = "???";
inline constexpr char VorlageJahr[] = "????";
TEinzelmeldung VorlageEinzel(bool mitStunden);
TStaffelmeldung VorlageStaffel(bool mitStunden);
// A copy of the template (a deleted or never-saved record), which the entry file skips.
bool IstVorlagekopie(const TEinzelmeldung& s);
bool IstVorlagekopie(const TStaffelmeldung& s);

// EMeldung.Dat or SMeldung.Dat: T is TEinzelmeldung or TStaffelmeldung.
template <class T>
class Meldedatei {
 public:
  explicit Meldedatei(QString pfad) : m_Pfad(std::move(pfad)) {}

  const QString& Pfad() const { return m_Pfad; }
  qint64 Anzahl() const { return SatzAnzahl<T>(m_Pfad); }
  T Lese(qint64 position) const { return LeseSatz<T>(m_Pfad, position); }
  // Record 0, the initial values of a new swimmer or team. A template marked by
  // deleting an unsaved record carries Satznummer -1; it is read as 0.
  T LeseVorlage() const {
    T vorlage = Lese(0);
    vorlage.Satznummer = 0;
    return vorlage;
  }
  // Replaces the record at `position`, or appends when it equals the count.
  void Schreibe(qint64 position, const T& satz) const { SchreibeSatz(m_Pfad, position, satz); }

  // Puts a new record at the first free position from 1 up (Satznummer < 1),
  // appending when there is none; sets and returns its Satznummer.
  qint64 PlatziereNeu(T& satz) const {
    const qint64 anzahl = Anzahl();
    qint64 i = 1;
    while (i < anzahl && Lese(i).Satznummer >= 1) ++i;
    if (i > MaxPosition) throw Voll(m_Pfad);
    satz.Satznummer = static_cast<qint16>(i);
    Schreibe(i, satz);
    return i;
  }

  // Writes the template, marked with Satznummer -1, at `position`. Position 0
  // (a record never saved) marks the template itself and keeps its content.
  void MarkiereGeloescht(qint64 position) const {
    T vorlage = Lese(0);
    vorlage.Satznummer = -1;
    Schreibe(position, vorlage);
  }

  static constexpr qint64 MaxPosition = 32767;  // Satznummer is 16-bit
  // The error of a file that holds MaxPosition records besides the template.
  static DateiFehler Voll(const QString& pfad) {
    return DateiFehler(
        pfad, DateiFehler::Operation::Schreiben,
        DateiFehler::Grundtext::Aus("Die Datei enthält schon die größte mögliche Zahl von Sätzen (%1).",
                                    "The file already holds the most records it can (%1).",
                                    "Le fichier contient déjà le nombre maximal d'enregistrements (%1).", MaxPosition));
  }

 private:
  QString m_Pfad;
};

using Einzelmeldedatei = Meldedatei<TEinzelmeldung>;
using Staffelmeldedatei = Meldedatei<TStaffelmeldung>;

// Sort keys, compared like the entries of a sorted list box.
QString SortierSchluessel(const TEinzelmeldung& m, qint64 position);
QString SortierSchluessel(const TStaffelmeldung& m, qint64 position);

// The template followed by the live records in key order, numbered 1..n.
QList<TEinzelmeldung> SortierteEinzelmeldungen(const QList<TEinzelmeldung>& alle);
// Rewrites the file so, through the temporary file `tmpPfad`.
void SortiereEinzelmeldungen(const QString& pfad, const QString& tmpPfad);
void SortiereStaffelmeldungen(const QString& pfad, const QString& tmpPfad);
