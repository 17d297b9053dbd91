#pragma once
#include <QString>
#include <exception>
#include <string>

#include "kern/common/Sprache.h"

class QFileDevice;

// The one error of the file layer: which file, what was being done, and why.
// Caught at the event loop, shown to the user in plain words.
class DateiFehler : public std::exception {
 public:
  enum class Operation { Oeffnen, Lesen, Schreiben, Erzeugen, Loeschen, Umbenennen, Beschaedigt };
  // A reason the file layer words itself, in German, English and French.
  using Grundtext = Sprachtext;

  // `grund` is the system's text, shown as it is in every language.
  DateiFehler(QString datei, Operation operation, QString grund);
  DateiFehler(QString datei, Operation operation, Grundtext grund);
  // The same error about a folder: the message calls it a folder.
  static DateiFehler Ordner(QString ordner, Operation operation, Grundtext grund);

  // The reason of a failed system call: the common causes (no permission, no
  // space, not there, a folder in the place of the file, a write-protected or
  // failing disk) in plain words, any other in the system's text `systemtext`.
  // `fehlernummer` is errno right after the call; 0 after a write that wrote
  // less than it was given means the disk is full.
  static Grundtext Systemgrund(int fehlernummer, const QString& systemtext, Operation operation);
  // The reason why an operation on `datei` just failed, from errno and the device.
  static Grundtext GrundVon(const QFileDevice& datei, Operation operation);

  const QString& Datei() const { return m_Datei; }
  Operation Vorgang() const { return m_Operation; }
  const QString& Grund() const { return m_Grund.E; }
  QString Grund(char sprache) const;
  // Plain-language text in the language 'D', 'E' or 'F' (English otherwise).
  QString Meldung(char sprache) const;
  const char* what() const noexcept override { return m_Text.c_str(); }

 private:
  QString m_Datei;
  Operation m_Operation;
  Grundtext m_Grund;
  bool m_Ordner = false;
  std::string m_Text;
};
