#pragma once
#include <QString>
#include <utility>

class QLocale;

namespace Programm {
extern char Sprache;  // 'D', 'E', 'F'; 0 until the first flag click
}  // namespace Programm

// The current language, English while none is chosen yet.
char Sprachkennung();

// A text in German, English and French (UTF-8 where given as bytes).
struct Sprachtext {
  QString D, E, F;
  Sprachtext() = default;
  Sprachtext(const char* d, const char* e, const char* f)
      : D(QString::fromUtf8(d)), E(QString::fromUtf8(e)), F(QString::fromUtf8(f)) {}
  Sprachtext(QString d, QString e, QString f) : D(std::move(d)), E(std::move(e)), F(std::move(f)) {}
  // The wordings with the same numbers put in for %1, %2, ...
  template <class... Zahlen>
  static Sprachtext Aus(const char* d, const char* e, const char* f, Zahlen... zahlen) {
    auto fuelle = [&](const char* muster) {
      QString text = QString::fromUtf8(muster);
      ((text = text.arg(zahlen)), ...);
      return text;
    };
    return {fuelle(d), fuelle(e), fuelle(f)};
  }
  // The text of `sprache` 'D', 'E' or 'F'; English for any other.
  const QString& In(char sprache) const;
  // The text of the current language; English where no language is chosen yet.
  const QString& Text() const;
};

// Shorthands of Sprachtext{d, e, f}.Text() and .In(sprache).
QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch);
QString NachSprache(char sprache, const char* deutsch, const char* englisch, const char* franzoesisch);

// A locale's language as one of ours: 'D' or 'F' for German or French, else 'E'.
char SpracheDesOrts(const QLocale& ort);
// The desktop's language (the system locale's): it speaks until a flag is clicked.
char Systemsprache();

// Qt's own dialogs (file chooser, print dialog, preview) speak `sprache` from now on.
void LadeQtUebersetzung(char sprache);
