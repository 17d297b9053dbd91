/*
 * Shows an HTML report in a text browser, with buttons to print it, save it as PDF or close the
 * dialog. Both ways of output end in Drucke, which sends the browser's document to a QPrinter and
 * judges success by the printer's state. The click handlers turn a failure into a message through
 * Fehler. The language given to the constructor decides the labels and the messages alike, so it
 * is kept for the dialog's life.
 */
#include "fenster/export/TBerichtDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopfwoerter.h"
#include "kern/common/Sprache.h"

TBerichtDialog::TBerichtDialog(const QString& titel, const QString& html, char sprache, QWidget* parent)
    : QDialog(parent), m_Sprache(sprache) {
  setWindowTitle(titel);
  // a window does not inherit its parent's font: take the program's
  if (parent) setFont(parent->font());
  auto t = [sprache](const char* d, const char* e, const char* f) { return NachSprache(sprache, d, e, f); };
  Bericht = new QTextBrowser(this);
  Bericht->setObjectName(QStringLiteral("Bericht"));
  Bericht->setHtml(html);
  SchalterDrucken = new QPushButton(t("Drucken …", "Print …", "Imprimer …"), this);
  SchalterDrucken->setObjectName(QStringLiteral("SchalterDrucken"));
  SchalterPdf = new QPushButton(t("Als PDF speichern …", "Save as PDF …", "Enregistrer en PDF …"), this);
  SchalterPdf->setObjectName(QStringLiteral("SchalterPdf"));
  SchalterSchliessen = new QPushButton(Knopfwort::Schliessen.In(sprache), this);
  SchalterSchliessen->setObjectName(QStringLiteral("SchalterSchliessen"));
  SchalterSchliessen->setDefault(true);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(SchalterDrucken);
  knoepfe->addWidget(SchalterPdf);
  knoepfe->addStretch();
  knoepfe->addWidget(SchalterSchliessen);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Bericht);
  spalte->addLayout(knoepfe);

  connect(SchalterDrucken, &QPushButton::clicked, this, &TBerichtDialog::SchalterDruckenClick);
  connect(SchalterPdf, &QPushButton::clicked, this, &TBerichtDialog::SchalterPdfClick);
  connect(SchalterSchliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void TBerichtDialog::showEvent(QShowEvent* e) {
  // Four fifths of the parent's top-level window: 1000 x 800 gives 800 x 640. The size is set
  // before the centring, so that the final size is what gets centred.
  if (parentWidget()) resize(parentWidget()->window()->size() * 0.8);
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// QTextDocument::print tells nothing: the printer's state does.
bool TBerichtDialog::Drucke(QPrinter& drucker) {
  drucker.setDocName(windowTitle());
  Bericht->document()->print(&drucker);
  return drucker.printerState() != QPrinter::Error && drucker.printerState() != QPrinter::Aborted;
}

void TBerichtDialog::SchalterDruckenClick() {
  QPrinter drucker(QPrinter::HighResolution);
  QPrintDialog auswahl(&drucker, this);
  // A cancelled dialog and a successful print both end here; only a failed print goes on to the
  // message.
  if (auswahl.exec() != QDialog::Accepted || Drucke(drucker)) return;
  // The print dialog can switch the output to a PDF file; then the file is named, not a printer.
  Fehler(drucker.outputFormat() == QPrinter::PdfFormat ? drucker.outputFileName() : drucker.printerName());
}

bool TBerichtDialog::SpeichereAlsPdf(const QString& pfad) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(pfad);
  // The printer's state alone does not prove a file: QFileInfo::size() is 0 for a missing file as
  // well as for an empty one.
  return Drucke(drucker) && QFileInfo(pfad).size() > 0;
}

void TBerichtDialog::SchalterPdfClick() {
  const QString pfad = QFileDialog::getSaveFileName(this, SchalterPdf->text(), windowTitle() + QStringLiteral(".pdf"),
                                                    QStringLiteral("PDF (*.pdf)"));
  // An empty path means that the user cancelled the file dialog, which is no error.
  if (!pfad.isEmpty() && !SpeichereAlsPdf(pfad)) Fehler(pfad);
}

void TBerichtDialog::Fehler(const QString& ziel) {
  ZeigeFehler(NachSprache(m_Sprache, "„%1“ konnte nicht gedruckt oder geschrieben werden.",
                          "\"%1\" could not be printed or written.", "« %1 » n'a pas pu être imprimé ou écrit.")
                  .arg(ziel));
}
