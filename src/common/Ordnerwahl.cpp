/*
 * Asks for a folder or file through Qt's dialogs, unless an OrdnerwahlNaht is alive and answers
 * from its list instead.
 */
#include "common/Ordnerwahl.h"

#include <QFileDialog>

namespace {
OrdnerwahlNaht* g_Naht = nullptr;
}  // namespace

QString NaechsteAntwort(const QString& start, bool& genaeht) {
  // Tells an empty answer of the seam, which the callers return as it is, from no seam at all,
  // which opens the real dialog.
  genaeht = g_Naht != nullptr;
  if (!g_Naht) return {};
  g_Naht->m_Starts.append(start);
  return g_Naht->m_Antworten.isEmpty() ? QString() : g_Naht->m_Antworten.takeFirst();
}

OrdnerwahlNaht::OrdnerwahlNaht(QStringList antworten) : m_Antworten(std::move(antworten)), m_Vorher(g_Naht) {
  g_Naht = this;
}

// Seams must end in reverse order of their creation, or g_Naht would point to a destroyed one.
OrdnerwahlNaht::~OrdnerwahlNaht() { g_Naht = m_Vorher; }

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
