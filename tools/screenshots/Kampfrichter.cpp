// The officials dialog with an official of the demo competition chosen.
#include <QComboBox>
#include <QTimer>

#include "Aufnahme.h"
#include "fenster/officials/TKampfrichterDlg.h"

namespace {

const Aufnahme kampfrichter("kampfrichter", [] {
  auto* dialog = new TKampfrichterDlg(Aufnahme::Demo());
  dialog->Scalieren();
  // chosen once shown, when the section list is there
  QTimer::singleShot(0, dialog, [dialog] {
    const int i = dialog->findChild<QComboBox*>("ComboKampfrichter")->findText(QStringLiteral("Ursula Weiß"));
    dialog->findChild<QComboBox*>("ComboKampfrichter")->setCurrentIndex(i);
    dialog->ComboKampfrichterChange();
  });
  return dialog;
});

}  // namespace
