#pragma once
#include <QString>
#include <functional>

class Druckkontext;
class QPrinter;

// Whether the system has at least one printer installed.
bool DruckerEingerichtet();
// The system's default printer; where no printer is installed, PDF output.
void WaehleStandarddrucker(QPrinter& drucker);
// PDF output on A4 with margins of PdfRand: each job of a run becomes a PDF file.
void RichtePdfEin(QPrinter& drucker);

// The PDF file a job titled `titel` is written to in `ordner`: the title with the
// characters that are unsafe in file names replaced by "_", and ".pdf".
QString PdfDatei(const QString& ordner, const QString& titel);
// Removes the PDF files of the form and the list that an earlier run left in `ordner`
// (other copy counts would stand beside the new ones). What cannot be removed stays:
// the printing, and with it the run, goes on.
void EntfernePdfDateien(const QString& ordner);

// Margins of the PDF page around the printable area, in layout units (12 points).
inline constexpr int PdfRand = 50;

// One document titled `titel` on `drucker` as it is set up: begins it, lets
// `zeichne` draw its pages, ends it. A document the printer does not take, a page
// it refuses or an end it does not reach is a DruckFehler; a document left by any
// other exception is aborted.
void Druckdokument(QPrinter& drucker, const QString& titel, const std::function<void(Druckkontext&)>& zeichne);

// One print job of a creation run: a document on `drucker`, or, where it writes
// PDF, the file PdfDatei(pdfOrdner, titel).
void Druckauftrag(QPrinter& drucker, const QString& titel, const QString& pdfOrdner,
                  const std::function<void(Druckkontext&)>& zeichne);
