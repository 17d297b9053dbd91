/*
 * Writes a text file through one reused line buffer and turns a failed opening, encoding or
 * writing into a DateiFehler. The destructor closes without reporting, so a caller who must know
 * that the file is complete has to call Schliesse.
 */
#include "output/Textausgabe.h"

#include <stdexcept>

#include "common/Cp1252.h"
#include "data/DateiFehler.h"

using Op = DateiFehler::Operation;

Textausgabe::Textausgabe(const QString& pfad) : m_Datei(pfad) {
  if (!m_Datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw DateiFehler(pfad, Op::Erzeugen, m_Datei.errorString());
}

Textausgabe::~Textausgabe() { m_Datei.close(); }

void Textausgabe::Zeile(QStringView anfang, QStringView rest) {
  m_Zeile.resize(0);  // keeps the capacity: one allocation for all lines
  try {
    Cp1252::HaengeAnsiAn(m_Zeile, anfang);
    Cp1252::HaengeAnsiAn(m_Zeile, rest);
  } catch (const std::invalid_argument& e) {
    throw DateiFehler(m_Datei.fileName(), Op::Schreiben, QString::fromStdString(e.what()));
  }
  m_Zeile.append("\r\n", 2);
  if (m_Datei.write(m_Zeile) != m_Zeile.size()) throw DateiFehler(m_Datei.fileName(), Op::Schreiben, m_Datei.errorString());
}

void Textausgabe::Schliesse() {
  // QFile buffers its output, so an error such as a full disk may first show here.
  if (!m_Datei.flush()) throw DateiFehler(m_Datei.fileName(), Op::Schreiben, m_Datei.errorString());
  m_Datei.close();
}
