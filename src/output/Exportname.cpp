/*
 * Forms the file names of a creation run from date, venue and club, using only letters, digits,
 * "-", "." and "_". BildeExportname makes the base name and cuts the club part out of it; the
 * other functions add the fixed parts of each document's name.
 */
#include "output/Exportname.h"

#include "common/Texthilfen.h"

namespace {

constexpr int MaxLaenge = 150;

// Drops blanks and spells out umlauts: "Köln Süd" becomes "KoelnSued". Since this can lengthen the
// text, the limit is applied again at the end.
QString Umschreiben(const QString& roh) {
  QString s;
  for (const QChar c : roh) {
    switch (c.unicode()) {
      case ' ': break;
      case 0xC4: s += QStringLiteral("Ae"); break;
      case 0xD6: s += QStringLiteral("Oe"); break;
      case 0xDC: s += QStringLiteral("Ue"); break;
      case 0xE4: s += QStringLiteral("ae"); break;
      case 0xF6: s += QStringLiteral("oe"); break;
      case 0xFC: s += QStringLiteral("ue"); break;
      case 0xDF: s += QStringLiteral("ss"); break;
      default: s += c;
    }
  }
  return s.left(MaxLaenge);
}

bool Erlaubt(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
         u == '_';
}

}  // namespace

Exportbasis BildeExportname(const QString& datum, const QString& ort, const QString& vereinsname) {
  // Expects dd.mm.yyyy and yields yymmdd, so names sort by date.
  const QString praefix = datum.mid(8, 2) + datum.mid(3, 2) + datum.mid(0, 2);
  const QString roh = (praefix + QLatin1Char('-') + EntferneLeerzeichen(ort) + QStringLiteral("-Me-") +
                       EntferneLeerzeichen(vereinsname))
                          .left(MaxLaenge);
  // Must precede the replacement below, which would turn each umlaut into "_".
  QString name = Umschreiben(roh);
  for (QChar& c : name)
    if (!Erlaubt(c)) c = QLatin1Char('_');

  Exportbasis b;
  b.Exportname = name;
  // The first "-Me-" counts; the club starts 4 characters after it.
  const qsizetype me = name.indexOf(QStringLiteral("-Me-"));
  // A venue so long that the club was cut off leaves no "-Me-": the whole name
  // then stands for the club, so the document names still tell runs apart.
  b.Vereinsteil = me < 0 ? name : name.mid(me + 4);
  return b;
}

QString DsvName(const QString& exportname) { return exportname + QStringLiteral(".DSV"); }

QString MeldebogenName(const QString& vereinsteil) { return QStringLiteral("Meldebogen_-_") + vereinsteil + ".rtf"; }

// The page has at least three digits: page 3 ends in "(003).rtf".
QString ListenName(const QString& vereinsteil, int seite) {
  return QStringLiteral("Liste_der_Meldungen_-_%1(%2).rtf").arg(vereinsteil).arg(seite, 3, 10, QLatin1Char('0'));
}
