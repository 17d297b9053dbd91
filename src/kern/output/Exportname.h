#pragma once
#include <QString>

// The base name of one run's files and the club part of the document names.
struct Exportbasis {
  QString Exportname;   // letters A-Z a-z, digits, "-", "." and "_" only, at most 150 characters
  QString Vereinsteil;  // Exportname after its first "-Me-"
};

// From the date of the last event ("dd.mm.yyyy"), the venue and the entering
// club's name: "yymmdd-Venue-Me-Club" with blanks dropped, umlauts and "ß"
// spelt out, and every other unsafe character replaced by "_", so the names
// always stay inside the Export folder.
Exportbasis BildeExportname(const QString& datum, const QString& ort, const QString& vereinsname);

// The final names of the documents, as the archive holds them.
QString DsvName(const QString& exportname);
QString ArchivName(const QString& exportname);
QString MeldebogenName(const QString& vereinsteil);
QString ListenName(const QString& vereinsteil, int seite);  // seite 1.. as three digits

// The club entries' Lenex file takes the lists' name with ".lxf".
inline constexpr int Lenexformat = 3;
// The federation's name of a club entry list of `format` (7, 8, or Lenexformat): "JJJJ-MM-TT-Ort-Verein-Me.DSV8"
// from the last section's date ("dd.mm.yyyy"), the place cut to 8 and the club to 16
// characters after umlauts and "ß" are spelt out and every character but A-Z, a-z, 0-9 dropped.
QString BildeListenname(const QString& datum, const QString& ort, const QString& vereinsname, int format);

// Whether `name`, in any case of letters, is one that a run gives a document (the
// .DSV, a club entry list, the entry form, a list page) or its archive.
bool IstDokumentname(const QString& name);
bool IstArchivname(const QString& name);
