// The entry dialog in both modes, a swimmer and a relay team of the demo competition chosen.
#include <QComboBox>
#include <QTimer>

#include "Aufnahme.h"
#include "entries/TMeldeDialog.h"

namespace {

// Line 1 is the first swimmer or team in the chooser's order.
QWidget* MitErstemGewaehlt(bool einzelmodus) {
  auto* dialog = new TMeldeDialog(Aufnahme::Demo());
  dialog->Einzelmodus = einzelmodus;
  dialog->Scalieren();
  // chosen once shown, when the chooser is filled
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->ComboAktiver->setCurrentIndex(1);
    dialog->ComboAktiverChange(1);
  });
  return dialog;
}

const Aufnahme einzel("melde-einzel", [] { return MitErstemGewaehlt(true); });
const Aufnahme staffel("melde-staffel", [] { return MitErstemGewaehlt(false); });

}  // namespace
