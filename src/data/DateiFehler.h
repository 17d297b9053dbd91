#pragma once
#include <QString>
#include <exception>
#include <string>

// The one error of the file layer: which file, what was being done, and why.
// Caught at the event loop, shown to the user in plain words.
class DateiFehler : public std::exception {
 public:
  enum class Operation { Oeffnen, Lesen, Schreiben, Erzeugen, Loeschen, Umbenennen, Beschaedigt };

  DateiFehler(QString datei, Operation operation, QString grund);

  const QString& Datei() const { return m_Datei; }
  Operation Vorgang() const { return m_Operation; }
  const QString& Grund() const { return m_Grund; }
  // Plain-language text in the language 'D', 'E' or 'F' (English otherwise).
  QString Meldung(char sprache) const;
  const char* what() const noexcept override { return m_Text.c_str(); }

 private:
  QString m_Datei;
  Operation m_Operation;
  QString m_Grund;
  std::string m_Text;
};
