#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/output/Textausgabe.h"

// The pieces both RTF documents are made of. Texts handed to the pieces are
// RTF already: data texts go through RtfText first.

// A data text for RTF: "\", "{" and "}" become control symbols, so that a club
// name or remark holding them cannot break the document.
QString RtfText(const QString& text);

// One paragraph of a cell: its font size (in half points) for the opener, and the
// run written as `anfang` + `weiter` when another paragraph of the cell follows
// (ending with "\par", which leaves a run open), or + `zuletzt` at the end of the cell.
struct Absatz {
  int fs = 18;
  QString anfang;
  QString weiter = QStringLiteral("\\par");
  QString zuletzt = QStringLiteral("}");
  int sa = -1;  // space after; -1: 0 inside the cell, the cell's value at its end
};
Absatz Normal(const QString& rtf);
Absatz Fett(const QString& rtf);
Absatz Klein(const QString& rtf);
Absatz Leer();
// 8 pt, closed after the text: the declarations of the entry form.
Absatz KleinGeschlossen(const QString& rtf, bool fett);
// Three 9-pt blanks, then an 8-pt note.
Absatz Einrueckung(const QString& rtf);

namespace Rand {
enum : unsigned { Oben = 1, Links = 2, Unten = 4, Rechts = 8, Alle = 15 };
}
enum class Verbund { Keiner, ErsteWaagrecht, WeiterWaagrecht, ErsteSenkrecht, WeiterSenkrecht };
enum class Ausrichtung { Links, Mitte, Rechts };

struct Zelle {
  int rechts = 0;  // right edge in twips
  unsigned raender = 0;
  bool schattiert = true;
  Verbund verbund = Verbund::Keiner;
  bool senkrechtMittig = false;
  Ausrichtung ausrichtung = Ausrichtung::Links;
  int sa = 0;                // space after the cell's last paragraph
  QList<Absatz> absaetze{};  // none: one empty paragraph
};

// An RTF document being written. It knows whether the last run was left open
// by "\par", and then starts the next opener, row or run with the "}" that closes it.
class RtfAusgabe {
 public:
  // The document `name`, handed to `ablage` by Schliesse.
  RtfAusgabe(Dokumentablage& ablage, QString name) : m_Datei(ablage, std::move(name)) {}

  // The document header with the font table of the entry form or of the list.
  void Kopf(bool liste);
  void Listenebenen();
  // The logo, and the centred paragraph of the title after it. On the form the logo
  // and the title stay one paragraph: LibreOffice takes a "\pard" after a shape for a
  // new paragraph and so gave the logo a line of its own.
  void Logo(bool liste);
  // A line that neither opens nor closes a run.
  void Zeile(const QString& text) { m_Datei.Zeile(text); }
  // Lines made before by a document of the same state (no run left open).
  void Roh(const QByteArray& zeilen) { m_Datei.Roh(zeilen); }
  // A paragraph opener or row start.
  void Oeffner(const QString& text);
  // A text run; `offen` when it ends with "\par".
  void Lauf(const QString& text, bool offen = true);
  void LeeresLauf() { Lauf(QStringLiteral("{\\plain \\fs18 \\f1\\fs18 \\par")); }
  void Tabellenzeile(int abstand, const QList<Zelle>& zellen);
  // The empty paragraph between two tables.
  void Zwischenraum();
  void Schliesse() { m_Datei.Schliesse(); }

 private:
  Textausgabe m_Datei;
  bool m_LaufOffen = false;
};
