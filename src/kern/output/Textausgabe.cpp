/*
 * Collects a text document in memory and hands it over in one piece at the end.
 */
#include "kern/output/Textausgabe.h"

#include <stdexcept>

#include "kern/common/Cp1252.h"
#include "kern/data/DateiFehler.h"
#include "kern/output/Dokumentablage.h"

void Textausgabe::Zeile(QStringView anfang, QStringView rest) {
  // If `rest` fails, `anfang` is already appended; cutting back to this length leaves no half
  // line.
  const qsizetype vorher = m_Inhalt.size();
  try {
    Cp1252::HaengeAnsiAn(m_Inhalt, anfang);
    Cp1252::HaengeAnsiAn(m_Inhalt, rest);
  } catch (const std::invalid_argument& e) {
    m_Inhalt.truncate(vorher);
    throw DateiFehler(m_Name, DateiFehler::Operation::Schreiben, QString::fromStdString(e.what()));
  }
  m_Inhalt.append("\r\n", 2);
}

void Textausgabe::Schliesse() { m_Ablage.Lege(m_Name, std::move(m_Inhalt)); }
