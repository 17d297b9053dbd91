/*
 * Translates the one-byte sex between the records, the items of a selector, words and the letters
 * of the file formats. The byte strings below tie these together: a byte's place in the string is
 * the item's index, so their order and the order in Auswahl must stay the same. The mode,
 * individual or team, decides which string applies.
 */
#include "kern/common/Geschlechtsangabe.h"

#include <QByteArrayView>

#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"

namespace {

// The selector's bytes by item, and an event's: upper case for individual events, lower for relays.
// D (diverse) is last, offered only where the folder has such events.
QByteArrayView Auswahlbytes(bool einzelmodus) { return einzelmodus ? QByteArrayView("MWD") : QByteArrayView("MWXD"); }
QByteArrayView Ereignisbytes(bool einzelmodus) { return einzelmodus ? QByteArrayView("MWD") : QByteArrayView("mwxd"); }
// The events of the opposite mode, told apart by their case; GeforderterIndex uses them to
// recognise an event that can't be offered.
QByteArrayView FremdeEreignisbytes(bool einzelmodus) {
  return einzelmodus ? QByteArrayView("mwxd") : QByteArrayView("MWXD");
}

// Created at the first call, so the text exists no matter when that call comes.
const Sprachtext& Maennlich() {
  static const Sprachtext t("männlich", "male", "masculin");
  return t;
}
const Sprachtext& Weiblich() {
  static const Sprachtext t("weiblich", "female", "féminin");
  return t;
}
const Sprachtext& Divers() {
  static const Sprachtext t("divers", "diverse", "divers");
  return t;
}
const QString Mixed = QStringLiteral("mixed");

}  // namespace

Geschlechtsangabe Geschlechtsangabe::AusIndex(int index, bool einzelmodus) {
  const QByteArrayView b = Auswahlbytes(einzelmodus);
  // Index 2 is D for individuals but X for teams; an index outside the string gives the byte 0.
  return Geschlechtsangabe(index >= 0 && index < b.size() ? b[index] : 0);
}

Geschlechtsangabe Geschlechtsangabe::AusWort(const QString& wort) {
  const QString w = EntferneLeerzeichen(wort).toLower();
  static const QStringList maennlich = {"m", "male", "männlich", "homme"};
  static const QStringList weiblich = {"w", "f", "female", "weiblich", "femme"};
  if (maennlich.contains(w)) return Geschlechtsangabe('M');
  if (weiblich.contains(w)) return Geschlechtsangabe('W');
  return Geschlechtsangabe();
}

int Geschlechtsangabe::Index(bool einzelmodus) const {
  return m_Byte == 0 ? -1 : int(Auswahlbytes(einzelmodus).indexOf(m_Byte));
}

// In team mode 'x' gives 2 and 'M' gives -2. For individuals 'X' stands in neither string and
// gives -1, so any sex may enter.
int Geschlechtsangabe::GeforderterIndex(bool einzelmodus) const {
  if (m_Byte == 0) return -1;
  if (const qsizetype i = Ereignisbytes(einzelmodus).indexOf(m_Byte); i >= 0) return int(i);
  return FremdeEreignisbytes(einzelmodus).contains(m_Byte) ? -2 : -1;
}

QStringList Geschlechtsangabe::Auswahl(bool einzelmodus, char sprache, bool divers) {
  QStringList items{QLatin1Char(' ') + Maennlich().In(sprache), QLatin1Char(' ') + Weiblich().In(sprache)};
  // Mixed stands before diverse as in "MWXD". Since diverse is last, leaving it out shifts no
  // other index.
  if (!einzelmodus) items << QLatin1Char(' ') + Mixed;
  if (divers) items << QLatin1Char(' ') + Divers().In(sprache);
  return items;
}

QString Geschlechtsangabe::Wort(char sprache) const {
  switch (m_Byte) {
    case 'M':
    case 'm': return Maennlich().In(sprache);
    case 'W':
    case 'w': return Weiblich().In(sprache);
    case 'D':
    case 'd': return Divers().In(sprache);
    default: return Mixed;
  }
}

QChar Geschlechtsangabe::Buchstabe(int format) const {
  const QChar c = QChar::fromLatin1(m_Byte).toUpper();
  // The comparison follows the change to upper case, so both 'd' and 'D' become X in format 7.
  return format == 7 && c == QLatin1Char('D') ? QLatin1Char('X') : c;
}
