/*
 * Sets up the printer or PDF output and runs a drawing function as one document between the
 * painter's begin and end. Druckauftrag adds the PDF file name and a turn of the event loop, and
 * passes the rest to Druckdokument, which turns a failed begin or end into a DruckFehler.
 */
#include "druck/Druckauftrag.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

#include "kern/output/Druckfehler.h"
#include "druck/Druckwerkzeug.h"

void RichtePdfEin(QPrinter& drucker) {
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  // Converts layout units of 1/300 inch into points of 1/72 inch: 50 * 72 / 300 = 12.
  const qreal rand = PdfRand * 72.0 / 300.0;
  drucker.setPageMargins(QMarginsF(rand, rand, rand, rand), QPageLayout::Point);
}

bool DruckerEingerichtet() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// If printers are installed but none is the default, the printer object stays as it was handed in.
void WaehleStandarddrucker(QPrinter& drucker) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!DruckerEingerichtet())
    RichtePdfEin(drucker);
  else if (!standard.isNull())
    drucker.setPrinterName(standard.printerName());
}

// "Meldebogen  (1/2)" becomes "Meldebogen  (1_2).pdf"; control characters are replaced as well.
QString PdfDatei(const QString& ordner, const QString& titel) {
  QString name = titel;
  for (QChar& c : name)
    if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

// The patterns repeat the job titles as PdfDatei writes them, with two blanks and the slash as
// "_". A changed title has to be changed here too, or old files stay behind.
void EntfernePdfDateien(const QString& ordner) {
  const QDir dir(ordner);
  for (const QString& name :
       dir.entryList({QStringLiteral("Meldebogen  (*_*).pdf"), QStringLiteral("Meldeliste  (*_*).pdf")}, QDir::Files))
    QFile::remove(dir.filePath(name));
}

void Druckdokument(QPrinter& drucker, const QString& titel, const std::function<void(Druckkontext&)>& zeichne) {
  const bool pdf = drucker.outputFormat() == QPrinter::PdfFormat;
  QString ziel = pdf ? drucker.outputFileName() : drucker.printerName();
  // The target only names the printer or file in error messages; an empty printer name is replaced
  // by that of the default printer.
  if (!pdf && ziel.isEmpty()) ziel = QPrinterInfo::defaultPrinterName();
  drucker.setDocName(titel);

  QPainter maler;
  if (!maler.begin(&drucker)) throw DruckFehler(titel, ziel, pdf, DruckFehler::Schritt::Beginnen);
  // Covers an exception out of the drawing function: the job is aborted before the painter ends,
  // so that a half-drawn document is not finished like a complete one. The exception then travels
  // on to the caller.
  auto abbrechen = qScopeGuard([&] {
    drucker.abort();
    maler.end();
  });
  Druckkontext kontext(maler, titel, ziel, pdf);
  zeichne(kontext);
  abbrechen.dismiss();
  // The printer's state is checked after the painter has ended, since a job can still fail while
  // it is being closed.
  const bool beendet = maler.end();
  if (!beendet || drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted)
    throw DruckFehler(titel, ziel, pdf, DruckFehler::Schritt::Beenden);
}

void Druckauftrag(QPrinter& drucker, const QString& titel, const QString& pdfOrdner,
                  const std::function<void(Druckkontext&)>& zeichne) {
  // Must come before Druckdokument, which reads the file name for its messages and opens the
  // output when the painter begins.
  if (drucker.outputFormat() == QPrinter::PdfFormat) drucker.setOutputFileName(PdfDatei(pdfOrdner, titel));
  Druckdokument(drucker, titel, [&](Druckkontext& k) {
    zeichne(k);
    // the spooler and the screen get their turn before the job ends (not in the
    // preview, whose widget draws its pages from inside its own events)
    QCoreApplication::processEvents();
  });
}
