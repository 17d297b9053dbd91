#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

// A text file written line by line in Windows-1252, every line ended by CR LF.
// The file appears under its name only when Schliesse has written it completely
// (replacing a file of that name); a file given up before, by an error or a
// killed program, leaves nothing behind. Every failure is a DateiFehler naming the file.
class Textausgabe {
 public:
  explicit Textausgabe(const QString& pfad);
  Textausgabe(const Textausgabe&) = delete;
  Textausgabe& operator=(const Textausgabe&) = delete;

  void Zeile(QStringView text) { Zeile(text, {}); }
  // The line `anfang` + `rest`, without joining the two first.
  void Zeile(QStringView anfang, QStringView rest);
  // Writes everything out and gives the file its name.
  void Schliesse();

 private:
  QSaveFile m_Datei;
  QByteArray m_Zeile;
};
