#include "output/Textausgabe.h"

#include <cerrno>
#include <stdexcept>

#include "common/Cp1252.h"
#include "data/DateiFehler.h"

using Op = DateiFehler::Operation;

Textausgabe::Textausgabe(const QString& pfad) : m_Datei(pfad) {
  errno = 0;
  if (!m_Datei.open(QIODevice::WriteOnly)) throw DateiFehler(pfad, Op::Erzeugen, DateiFehler::GrundVon(m_Datei, Op::Erzeugen));
}

void Textausgabe::Zeile(QStringView anfang, QStringView rest) {
  m_Zeile.resize(0);  // keeps the capacity: one allocation for all lines
  try {
    Cp1252::HaengeAnsiAn(m_Zeile, anfang);
    Cp1252::HaengeAnsiAn(m_Zeile, rest);
  } catch (const std::invalid_argument& e) {
    throw DateiFehler(m_Datei.fileName(), Op::Schreiben, QString::fromStdString(e.what()));
  }
  m_Zeile.append("\r\n", 2);
  errno = 0;
  if (m_Datei.write(m_Zeile) != m_Zeile.size())
    throw DateiFehler(m_Datei.fileName(), Op::Schreiben, DateiFehler::GrundVon(m_Datei, Op::Schreiben));
}

void Textausgabe::Schliesse() {
  errno = 0;
  if (!m_Datei.commit())
    throw DateiFehler(m_Datei.fileName(), Op::Schreiben, DateiFehler::GrundVon(m_Datei, Op::Schreiben));
}
