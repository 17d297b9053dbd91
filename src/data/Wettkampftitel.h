#pragma once
#include <QChar>
#include <QString>

// An event's title and what it stands for: distance, stroke and form, for
// individual events and relays. The titles the program writes ("100 m Freistil",
// "4x50 m Lagen", "25 m Schmetterling Beine") read back to the same values.
struct Strecke {
  int Starter = 1;   // swimmers per relay team; 1 individual
  int Meter = 0;     // per swimmer; 0 other
  QChar Technik = QLatin1Char('X');             // F R B S L X, the federation's letters
  QString Ausuebung = QStringLiteral("GL");     // GL BE AR ST WE GB X KB KR
  bool operator==(const Strecke&) const = default;
};

// The title in the language 'D', 'E' or 'F' (English otherwise).
QString Wettkampftitel(const Strecke& strecke, char sprache);

// Reads a German title: "4x50" before " m " gives 4 swimmers of 50 m, the stroke is
// the first stroke word behind it, the form the words after that. Unknown words give
// X; a title without " m " gives distance 0.
Strecke StreckeAusTitel(const QString& titel);
