// The entry dialog in both modes, a swimmer and a relay team of the demo competition chosen.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "Aufnahme.h"
#include "kern/dsv/Bestzeiten.h"
#include "fenster/entries/TMeldeDialog.h"

namespace {

// The chooser's line that begins with `name`, else line 1 (the first swimmer or team
// in the chooser's order).
QWidget* MitGewaehltem(bool einzelmodus, const QString& name = {}) {
  auto* dialog = new TMeldeDialog(Aufnahme::Demo());
  dialog->Einzelmodus = einzelmodus;
  dialog->Scalieren();
  // chosen once shown, when the chooser is filled
  QTimer::singleShot(0, dialog, [dialog, name] {
    int zeile = 1;
    for (int i = 1; i < dialog->findChild<Namenswahl*>("ComboAktiver")->count() && !name.isEmpty(); ++i)
      if (dialog->findChild<Namenswahl*>("ComboAktiver")->itemText(i).startsWith(name)) zeile = i;
    dialog->findChild<Namenswahl*>("ComboAktiver")->setCurrentIndex(zeile);
    dialog->ComboAktiverChange(zeile);
  });
  return dialog;
}

// Best times of the demo club's Anna Meier in the store of the run's own data folder.
void LegeBestzeitenAn() {
  const QString pfad = Bestzeitenspeicher::Standardpfad();
  QDir().mkpath(QFileInfo(pfad).path());
  QFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return;
  datei.write(
      "QEL-Transfer Bestzeiten 1\n"
      "123456\tMeier\tAnna\t2008\tW\t200\tL\tGL\t50\t14.06.2026\t00:02:33,10\tBezirksmeisterschaften\tDuisburg\t5\tE\tSG Neptun D\xc3\xbcsseldorf\t2345\n"
      "123456\tMeier\tAnna\t2008\tW\t50\tF\tGL\t50\t14.06.2026\t00:00:30,12\tBezirksmeisterschaften\tDuisburg\t9\tE\tSG Neptun D\xc3\xbcsseldorf\t2345\n"
      "123456\tMeier\tAnna\t2008\tW\t200\tF\tGL\t25\t22.11.2025\t00:02:10,55\tHerbstpokal\tKrefeld\t3\tE\tSG Neptun D\xc3\xbcsseldorf\t2345\n");
}

const Aufnahme einzel("melde-einzel", [] { return MitGewaehltem(true); });
const Aufnahme staffel("melde-staffel", [] { return MitGewaehltem(false); });
const Aufnahme bestzeiten("melde-einzel-bestzeiten", [] {
  LegeBestzeitenAn();
  return MitGewaehltem(true, QStringLiteral(" Meier, Anna"));
});

}  // namespace
