#pragma once
#include <QString>
#include <QStringList>

#include "kern/data/Dateipfade.h"
#include "kern/data/Saetze.h"

// The competition folder a club works in: its files' names and paths, the header
// read once, and the rule a folder must pass before either program works in it.
// Start-up and the command line make one and hand it on by reference.
class Wettkampfordner {
 public:
  // The names of the folder's files, in the spelling a new folder gets.
  struct Datei {
    // The organiser's four.
    static constexpr char Veranstaltung[] = "Veranst.Tit";
    static constexpr char Wettkampf[] = "WkTitel.Dat";
    static constexpr char Meldegeld[] = "MeldGeld.Dat";
    static constexpr char Verein[] = "m_Verein.dat";
    // The club's own.
    static constexpr char EMeldung[] = "EMeldung.Dat";
    static constexpr char SMeldung[] = "SMeldung.Dat";
    static constexpr char Kari[] = "Kari.Dat";
    static constexpr char Bemerk[] = "Bemerk.Dat";
    static constexpr char Staffelpersonen[] = "Staffelpersonen.txt";
    // Where a file is written before it takes the place of the one above.
    static constexpr char EMeldungTmp[] = "EMeldung.tmp";
    static constexpr char SMeldungTmp[] = "SMeldung.tmp";
    static constexpr char KariNeu[] = "Kari.Neu";
    static constexpr char Export[] = "Export";
    static constexpr char Mailerlog[] = "MAILER.LOG";
    // The federation's meet definition a folder was made from, kept unpacked.
    static constexpr char AusschreibungDsv7[] = "Ausschreibung.dsv7";
    static constexpr char AusschreibungDsv8[] = "Ausschreibung.dsv8";
    // A Lenex invitation the folder was made from, kept unpacked.
    static constexpr char AusschreibungLenex[] = "Ausschreibung.lef";
  };

  // Whether the system refuses the absolute folder path `ordner`: a part longer than a
  // file name may be, or no room left below it for Export and a file of the longest name.
  static bool PfadZuLang(const QString& ordner);
  // The organiser's files missing in `ordner` (found there in any spelling), in the
  // order they are tested: m_Verein.dat, MeldGeld.Dat, Veranst.Tit, WkTitel.Dat.
  static QStringList FehlendeDateien(const QString& ordner);

  Wettkampfordner() = default;
  // Binds the paths of `ordner`'s files (the header is read by LeseKopf).
  explicit Wettkampfordner(const QString& ordner);

  // Takes `ordner` (a trailing "/" dropped) and binds its files' paths.
  void Oeffne(const QString& ordner);
  // Reads record 0 of Veranst.Tit; a damaged file raises DateiFehler.
  void LeseKopf();
  void SetzeKopf(const TVeranstaltung& kopf) { m_Kopf = kopf; }

  const QString& Ordner() const { return m_Ordner; }  // no trailing "/"
  const Dateipfade& Pfade() const { return m_Pfade; }
  const TVeranstaltung& Kopf() const { return m_Kopf; }
  bool MitStunden() const { return m_Kopf.ZeitMitStunden; }

 private:
  QString m_Ordner;
  Dateipfade m_Pfade;
  TVeranstaltung m_Kopf;
};
