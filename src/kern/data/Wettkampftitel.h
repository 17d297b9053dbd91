#pragma once
#include <QChar>
#include <QString>

// An event's title and what it stands for: distance, stroke and form, for
// individual events and relays. The titles the program writes ("100 m Freistil",
// "4x50 m Lagen", "25 m Schmetterling Beine") read back to the same values.
struct Strecke {
  int Starter = 1;                           // swimmers per relay team; 1 individual
  int Meter = 0;                             // per swimmer; 0 other
  QChar Technik = QLatin1Char('X');          // F R B S L X, the federation's letters
  QString Ausuebung = QStringLiteral("GL");  // GL BE AR ST WE GB X KB KR
  bool operator==(const Strecke&) const = default;
};

// The title in the language 'D', 'E' or 'F' (English otherwise).
QString Wettkampftitel(const Strecke& strecke, char sprache);

// Reads a German title, for every list and file that needs the event's course:
// "4x50" before " m " gives 4 swimmers of 50 m; the stroke word right behind " m "
// gives the stroke, the words after it the form ("50 m Schmetterling Beine
// Rückenlage" is butterfly, kick supine); words after the stroke that name no form
// leave the whole stroke ("Staffel", "Relay", "Relais" name the kind of event and
// are read). Where no whole stroke word stands there,
// the first of Freistil, Brust, Rücken, Schmetterling, Lagen found anywhere in the
// title gives the stroke, in that order, with the whole stroke ("4x100 m
// Lagenstaffel" is medley); none gives X. A title without " m " gives distance 0.
Strecke StreckeAusTitel(const QString& titel);

// The distance as the title writes it: the text before " m ", trimmed ("4x50");
// empty for a title without " m ".
QString StreckenteilDesTitels(const QString& titel);

// The words after the stroke word that StreckeAusTitel reads as no form, as the
// title has them ("100 m Freistil Einladung": "Einladung"); empty when it read all.
QString UngeleseneWorte(const QString& titel);
