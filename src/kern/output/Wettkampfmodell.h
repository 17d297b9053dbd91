#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "kern/data/Dateipfade.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzbestand.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/dsv/Wettkampfdefinition.h"
#include "kern/lenex/LenexDatei.h"
#include "kern/lenex/Lenex.h"
#include "kern/output/Listenangaben.h"

// The competition of one folder as it was read, once: the organiser's files, the
// club's entries, officials and remarks, the kept meet definition and the list
// facts. The check, the run's preparation, every writer and both programs read it
// and never the files; a dialog or command that changes a file does so through the
// save functions here, or has the model read again. A record file that could not be
// read raises its DateiFehler when asked, as reading it would have.
class Wettkampfmodell {
 public:
  // The meet definition the folder was made from, kept as Ausschreibung.dsv8 or .dsv7.
  struct Ausschreibung {
    QString Pfad;
    bool Lesbar = false;      // the file could be read
    bool Fehlerfrei = false;  // ... and holds no error
    Wettkampfdefinition Definition;
  };
  // The Lenex invitation the folder was made from, kept as Ausschreibung.lef: its first
  // MEET as read and the time standards, and beside them the same as a meet definition
  // (what the check and the club entry lists read, as of a DSV one).
  struct LenexAusschreibung : Ausschreibung {
    LenexVeranstaltung Veranstaltung;
    QList<LenexPflichtzeitliste> Pflichtzeitlisten;
    std::optional<LenexDatei> Datei;  // as read, for the entries file that copies its meet
  };

  Wettkampfmodell() = default;
  // Reads every file of the folder `ordner` once; raises nothing.
  static Wettkampfmodell Lies(const QString& ordner);
  // The same with the paths the folder object has bound.
  static Wettkampfmodell Lies(const Wettkampfordner& ordner);

  const QString& Ordner() const { return m_Ordner; }
  const Dateipfade& Pfade() const { return m_Pfade; }

  // The record files.
  Satzbestand<TVeranstaltung> Veranstaltungsdatei;  // Veranst.Tit
  Satzbestand<TWettkampf> Wettkampfdatei;           // WkTitel.Dat
  Satzbestand<TMeldegeld> Meldegelddatei;           // MeldGeld.Dat
  Satzbestand<TVerein> Vereinsdatei;                // m_Verein.dat: 0 the organiser, 1 the entering club
  Satzbestand<TEinzelmeldung> Einzeldatei;          // EMeldung.Dat
  Satzbestand<TStaffelmeldung> Staffeldatei;        // SMeldung.Dat
  Satzbestand<TKampfrichter> Kampfrichterdatei;     // Kari.Dat

  // What the writers ask of them.
  TVeranstaltung Kopf() const { return Veranstaltungsdatei.Satz(0); }
  const QList<TWettkampf>& Wettkaempfe() const { return Wettkampfdatei.Alle(); }  // with record 0
  TVerein Ausrichter() const { return Vereinsdatei.Satz(0); }
  TVerein Verein() const { return Vereinsdatei.Satz(1); }
  const QList<TEinzelmeldung>& Schwimmer() const { return Einzeldatei.AlleFallsDa(); }
  const QList<TStaffelmeldung>& Staffeln() const { return Staffeldatei.AlleFallsDa(); }
  const QList<TKampfrichter>& Kampfrichter() const { return Kampfrichterdatei.AlleFallsDa(); }

  // Bemerk.Dat's lines; none when there is none. One that cannot be read raises its DateiFehler.
  const QStringList& Bemerkungen() const;
  // The relay legs of Staffelpersonen.txt; none when there is none. One that cannot be
  // read raises its DateiFehler.
  const QList<Staffelperson>& Beine() const;
  // The stored list facts and the kept definition.
  const Listenangaben& Angaben() const { return m_Angaben; }
  const QString& Angabendatei() const { return m_Angabendatei; }  // where they are kept
  const std::optional<Ausschreibung>& Kopie() const { return m_Kopie; }
  const std::optional<LenexAusschreibung>& LenexKopie() const { return m_LenexKopie; }
  // What a club entry list is made of: the kept definition (DSV before Lenex) where it
  // is readable and without error, else the stored facts.
  const Listengrundlage& Grundlage() const { return m_Grundlage; }
  // The pool length the kept definition (DSV before Lenex) gives; empty without a readable one.
  QString Bahnlaenge() const;
  // The lists of the folder's own format (the kept definition's, Lenex for a kept Lenex invitation, else format 5), and
  // those the club chose for it, else its own.
  int EigeneListen() const;
  int GewaehlteListen() const;

  // Save functions: the file replaced as its writer does, then the model.
  void SpeichereAngaben(const Listenangaben& angaben);
  void SpeichereBemerkungen(const QStringList& zeilen);
  // EMeldung.Dat replaced as a whole (through EMeldung.tmp) by `schwimmer`, template first.
  void SpeichereSchwimmer(const QList<TEinzelmeldung>& schwimmer);

  // For models built in memory: the folder's name and paths, the facts and the copy.
  void SetzeOrdner(const QString& ordner);
  void SetzeBemerkungen(const QStringList& zeilen);
  void SetzeBeine(const QList<Staffelperson>& beine);
  void SetzeAngaben(const Listenangaben& angaben);
  void SetzeKopie(std::optional<Ausschreibung> kopie);
  void SetzeLenexKopie(std::optional<LenexAusschreibung> kopie);

 private:
  void BildeGrundlage();

  QString m_Ordner;
  Dateipfade m_Pfade;
  QStringList m_Bemerkungen;
  std::optional<DateiFehler> m_Bemerkungsfehler;
  QList<Staffelperson> m_Beine;
  std::optional<DateiFehler> m_Beinfehler;
  Listenangaben m_Angaben;
  QString m_Angabendatei;
  std::optional<Ausschreibung> m_Kopie;            // the first of .dsv8 and .dsv7 that is a file
  std::optional<Ausschreibung> m_Gueltig;          // the first of them readable and without error
  std::optional<LenexAusschreibung> m_LenexKopie;  // Ausschreibung.lef, when it is a file
  Listengrundlage m_Grundlage;
};
