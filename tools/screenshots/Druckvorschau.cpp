// The preview of the transfer dialog: the entry form and the entry list of the demo.
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "Aufnahme.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/common/Sprache.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckvorschau.h"
#include "kern/export/Versicherungen.h"
#include "kern/output/Laufvorbereitung.h"

namespace {

const Aufnahme vorschau("transfer-3-vorschau", [] {
  auto* dialog = new QPrintPreviewDialog;
  RichtePdfEin(*dialog->printer());
  dialog->setWindowTitle(NachSprache("Vorschau", "Preview", "Aperçu"));
  dialog->resize(800, 700);
  // Computed once per built window, in the language Programm::Sprache holds at that moment;
  // repainting reuses the result instead of reading the folder again.
  const Exportdaten daten = BereiteLaufVor(Wettkampfmodell::Lies(Aufnahme::Demo().Ordner()),
                                           {QStringLiteral("Anreise am Vorabend, 12 Personen.")},
                                           Versicherungstexte(Programm::Sprache), Programm::Sprache);
  // The lambda holds its own copy of `daten`, since painting comes after this function has
  // returned and its locals are gone. With the dialog as context the connection ends when the
  // dialog is deleted.
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [daten](QPrinter* drucker) { ZeichneVorschau(*drucker, daten); });
  return dialog;
});

}  // namespace
