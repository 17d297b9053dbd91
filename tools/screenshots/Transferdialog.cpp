// The transfer dialog, as shown (no declaration ticked) and ready for OK.
#include <QCheckBox>
#include <QFileInfo>
#include <QTimer>

#include "Aufnahme.h"
#include "kern/data/Bemerkungen.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/export/TTransferDialog.h"

namespace {

TTransferDialog* Transferdialog() {
  // The demo folder has no remarks (or only the empty file of the start-up): show some.
  if (QFileInfo(Aufnahme::Demo().Pfade().Bemerk).size() == 0)
    Bemerkungen::Schreibe(Aufnahme::Demo().Pfade().Bemerk,
                          {QStringLiteral("Anreise am Vorabend, 12 Personen."),
                           QStringLiteral("Kampfrichterin Erika Muster nur am Samstag.")});
  auto* dialog = new TTransferDialog(Aufnahme::Demo());
  dialog->Scalieren();
  dialog->SetzeSprache();
  return dialog;
}

const Aufnahme leer("transfer-1-leer", [] { return Transferdialog(); });
const Aufnahme bereit("transfer-2-bereit", [] {
  TTransferDialog* dialog = Transferdialog();
  // Showing the dialog clears the boxes, so they are ticked once it is up.
  QTimer::singleShot(0, dialog, [dialog] {
    for (int k = 0; k < 5; ++k)
      dialog->findChild<QCheckBox*>(QStringLiteral("CheckVersicherung%1").arg(k))->setChecked(true);
  });
  return dialog;
});

}  // namespace
