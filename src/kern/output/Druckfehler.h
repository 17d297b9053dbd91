#pragma once
#include <QString>
#include <exception>
#include <string>

// A print job that could not be made: the printer refused to start, to begin a
// page or to finish, or the PDF file written in its place could not be written.
// The creation run reports it and goes on to the archive.
class DruckFehler : public std::exception {
 public:
  enum class Schritt { Beginnen, NeueSeite, Beenden };
  // `ziel` is the printer's name, or the PDF file's path when `pdf` is set.
  DruckFehler(QString titel, QString ziel, bool pdf, Schritt schritt);

  const QString& Titel() const { return m_Titel; }
  const QString& Ziel() const { return m_Ziel; }
  // Plain-language text in the language 'D', 'E' or 'F' (English otherwise).
  QString Meldung(char sprache) const;
  // The same, told at the end of a creation run that went on without the rest of its printouts.
  QString MeldungImLauf(char sprache) const;
  const char* what() const noexcept override { return m_Text.c_str(); }

 private:
  QString m_Titel, m_Ziel;
  bool m_Pdf;
  Schritt m_Schritt;
  std::string m_Text;
};
