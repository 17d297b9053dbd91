#pragma once
#include <QFile>
#include <QByteArray>
#include <QString>
#include <QStringView>

// A text file written line by line in Windows-1252, every line ended by CR LF.
// Created anew (an existing file is overwritten); every failure is a DateiFehler
// naming the file. What was written before a failure stays in the file.
class Textausgabe {
 public:
  explicit Textausgabe(const QString& pfad);
  ~Textausgabe();
  Textausgabe(const Textausgabe&) = delete;
  Textausgabe& operator=(const Textausgabe&) = delete;

  void Zeile(QStringView text) { Zeile(text, {}); }
  // The line `anfang` + `rest`, without joining the two first.
  void Zeile(QStringView anfang, QStringView rest);
  // Writes everything out and closes the file.
  void Schliesse();

 private:
  QFile m_Datei;
  QByteArray m_Zeile;
};
