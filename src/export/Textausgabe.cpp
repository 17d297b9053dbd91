/*
 * Writes a text file line by line, converted through Cp1252 and ended with CR LF; failures to
 * create, convert, write or flush are raised as DateiFehler with the file's path.
 */
#include "export/Textausgabe.h"

#include <stdexcept>

#include "common/Cp1252.h"
#include "data/DateiFehler.h"

using Op = DateiFehler::Operation;

Textausgabe::Textausgabe(const QString& pfad) : m_Datei(pfad) {
  if (!m_Datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw DateiFehler(pfad, Op::Erzeugen, m_Datei.errorString());
}

Textausgabe::~Textausgabe() { m_Datei.close(); }

void Textausgabe::Zeile(const QString& text) {
  QByteArray bytes;
  try {
    bytes = Cp1252::ZuAnsi(text);
  } catch (const std::invalid_argument& e) {
    throw DateiFehler(m_Datei.fileName(), Op::Schreiben, QString::fromStdString(e.what()));
  }
  bytes.append("\r\n");
  if (m_Datei.write(bytes) != bytes.size()) throw DateiFehler(m_Datei.fileName(), Op::Schreiben, m_Datei.errorString());
}

void Textausgabe::Schliesse() {
  // Flushed separately because QFile::close() ignores flush errors, so a full disk would go
  // unnoticed.
  if (!m_Datei.flush()) throw DateiFehler(m_Datei.fileName(), Op::Schreiben, m_Datei.errorString());
  m_Datei.close();
}
