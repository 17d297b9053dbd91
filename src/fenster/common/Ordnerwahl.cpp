/*
 * Asks the user for a folder or file through Qt's dialogs, unless a seam is active. Each chooser
 * first asks NaechsteAntwort and opens its dialog only if no seam answered. An empty string means
 * nothing was chosen.
 */
#include "fenster/common/Ordnerwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString NaechsteAntwort(const QString& start, bool& genaeht) {
  OrdnerwahlNaht* naht = OrdnerwahlNaht::Aktive();
  // Reported separately because an empty answer from a seam is valid and must not open the real
  // dialog.
  genaeht = naht != nullptr;
  if (!naht) return {};
  naht->m_Starts.append(start);
  // An exhausted queue acts like a cancelled dialog.
  return naht->m_Antworten.isEmpty() ? QString() : naht->m_Antworten.takeFirst();
}

QString WaehleOrdner(QWidget* eltern, const QString& titel, const QString& start) {
  bool genaeht = false;
  const QString antwort = NaechsteAntwort(start, genaeht);
  if (genaeht) return antwort;
  return QFileDialog::getExistingDirectory(eltern, titel, start, QFileDialog::ShowDirsOnly);
}

QString WaehleDatei(QWidget* eltern, const QString& titel, const QString& start, const QString& filter) {
  bool genaeht = false;
  const QString antwort = NaechsteAntwort(start, genaeht);
  if (genaeht) return antwort;
  return QFileDialog::getOpenFileName(eltern, titel, start, filter);
}

QString WaehleNeuenOrdner(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& knopf) {
  bool genaeht = false;
  const QString antwort = NaechsteAntwort(vorschlag, genaeht);
  if (genaeht) return antwort;
  // Splits the proposal: "/a/b/Neu" opens the dialog in "/a/b" with "Neu" as the name.
  const QFileInfo ziel(vorschlag);
  QFileDialog wahl(eltern, titel, ziel.absolutePath());
  wahl.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile also accepts a name that does not exist yet.
  wahl.setFileMode(QFileDialog::AnyFile);
  wahl.setOption(QFileDialog::DontConfirmOverwrite);
  wahl.setLabelText(QFileDialog::Accept, knopf);
  wahl.selectFile(ziel.fileName());
  if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return {};
  return QDir::cleanPath(wahl.selectedFiles().first());
}
