// The entering-club dialog with the demo club, and the nation-code dialog with a code half typed.
#include <QLineEdit>
#include <QTimer>

#include "Aufnahme.h"
#include "fenster/club/TSchwimmverband.h"
#include "fenster/club/TmeldenderVerein.h"

namespace {

const Aufnahme verein("verein-1-club", [] {
  auto* dialog = new TmeldenderVerein(Aufnahme::Demo());
  dialog->Scalieren();
  dialog->SetzeSprache();
  dialog->FormActivate();
  return dialog;
});

const Aufnahme nationencode("verein-2-nationencode", [] {
  auto* dialog = new TSchwimmverband;
  dialog->Scalieren();
  dialog->findChild<QLineEdit*>("EditFina")->setText(QStringLiteral("us"));
  // the focus arrives on showing and puts the cursor first
  QTimer::singleShot(0, dialog, [dialog] { dialog->findChild<QLineEdit*>("EditFina")->setCursorPosition(2); });
  return dialog;
});

}  // namespace
