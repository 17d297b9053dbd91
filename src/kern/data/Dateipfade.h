#pragma once
#include <QString>

// The paths of all data files in the program folder, bound once at start-up.
// Names are looked up without regard to case: a file that is there in any
// spelling is the one used; otherwise the path has the spelling given here.
struct Dateipfade {
  QString Veranstaltung;                         // Veranst.Tit
  QString Wettkampf;                             // WkTitel.Dat
  QString Meldegeld;                             // MeldGeld.Dat
  QString Verein;                                // m_Verein.dat
  QString EMeldung, EMeldungTmp;                 // EMeldung.Dat, EMeldung.tmp
  QString SMeldung, SMeldungTmp;                 // SMeldung.Dat, SMeldung.tmp
  QString Kari, KariNeu;                         // Kari.Dat, Kari.Neu
  QString Bemerk;                                // Bemerk.Dat
  QString Staffelpersonen;                       // Staffelpersonen.txt, the relay legs
  QString Export;                                // the Export folder
  QString Mailerlog;                             // MAILER.LOG, the shipping's status log
  QString AusschreibungDsv8, AusschreibungDsv7;  // the kept meet definition
  QString AusschreibungLenex;                    // or the kept Lenex invitation

  static Dateipfade Binde(const QString& programmordner);
};

// `ordner` + "/" + the existing entry whose name equals `name` without regard to
// case, or + `name` itself when there is none.
QString FindeDatei(const QString& ordner, const QString& name);
