#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

class Dokumentablage;

// A text document built line by line in Windows-1252, every line ended by CR LF.
// Schliesse hands the complete document to its place under its name; a document
// given up before, by an error, goes nowhere. A character Windows-1252 cannot hold
// is a DateiFehler naming the document.
class Textausgabe {
 public:
  Textausgabe(Dokumentablage& ablage, QString name) : m_Ablage(ablage), m_Name(std::move(name)) {}
  Textausgabe(const Textausgabe&) = delete;
  Textausgabe& operator=(const Textausgabe&) = delete;

  void Zeile(QStringView text) { Zeile(text, {}); }
  // The line `anfang` + `rest`, without joining the two first.
  void Zeile(QStringView anfang, QStringView rest);
  // Whole lines already in Windows-1252, each ended by CR LF.
  void Roh(const QByteArray& zeilen) { m_Inhalt.append(zeilen); }
  // Hands the document over.
  void Schliesse();

 private:
  Dokumentablage& m_Ablage;
  QString m_Name;
  QByteArray m_Inhalt;
};
