/*
 * Moves entry times between three text layouts by inserting and deleting characters at fixed
 * places, without calculating the time itself. With hours, the stored form packs them into one
 * character of code 64 + hours, so both variants take 8 characters. The handler for syntax
 * messages sits in a function-local static, which is created at its first use.
 */
#include "kern/common/Zeiten.h"

#include <span>

#include "kern/common/Cp1252.h"
#include "kern/common/Texthilfen.h"

namespace {

Syntaxmeldung& AktuelleSyntaxmeldung() {
  static Syntaxmeldung meldung;
  return meldung;
}

QString Zeichen(int code) { return QString(Cp1252::Zeichen(static_cast<unsigned char>(code))); }

}  // namespace

QString NullZeittext(bool mitStunden) {
  return mitStunden ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00");
}

QString NullSatzzeit(bool mitStunden) { return ZeitInSatz(NullZeittext(mitStunden), mitStunden); }

void ZeitZuZiffern(QString& t, bool mitStunden) {
  // Positions are 1-based in the layout: delete 9, 6, 3 (or 6, 3).
  static constexpr int kMitStunden[] = {9, 6, 3};
  static constexpr int kOhneStunden[] = {6, 3};
  // Deleting from the back keeps the earlier positions valid: " 1:23,45" loses places 6 and 3,
  // then its blank, and becomes "12345".
  for (int pos : mitStunden ? std::span<const int>(kMitStunden) : std::span<const int>(kOhneStunden))
    if (t.size() >= pos) t.remove(pos - 1, 1);
  if (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
}

bool ZiffernZuZeit(QString& t, bool mitStunden) {
  const int pflicht = mitStunden ? 7 : 5;
  if (t.size() > pflicht && t.at(pflicht) == QLatin1Char(' ')) t.remove(pflicht, 1);
  // The separators need a full set of places: "12345" becomes " 12345" here and " 1:23,45" after
  // the inserts.
  if (t.size() < pflicht + 1) t.insert(0, QLatin1Char(' '));
  if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
  auto setze = [&t](int pos, char c) { t.insert(qMin<qsizetype>(pos - 1, t.size()), QLatin1Char(c)); };
  setze(3, ':');
  if (mitStunden) {
    setze(6, ':');
    setze(9, ',');
  } else {
    setze(6, ',');
  }
  auto stelle = [&t](int pos) { return pos <= t.size() ? t.at(pos - 1) : QLatin1Char(' '); };
  const bool gueltig =
      mitStunden ? !(stelle(4) > QLatin1Char('5') || stelle(7) > QLatin1Char('5')) : stelle(4) < QLatin1Char('6');
  if (!gueltig && AktuelleSyntaxmeldung()) AktuelleSyntaxmeldung()(QStringLiteral("Syntax-Error !\n\n\"%1\"").arg(t));
  return gueltig;
}

QString ZeitInSatz(const QString& t, bool mitStunden) {
  if (!mitStunden) return t;
  bool zahl = false;
  const int stunden = EntferneLeerzeichen(t.left(2)).toInt(&zahl);
  // The code has to fit into one byte, so 191 hours is the limit. " 1:02:03,45" has 1 hour, code
  // 65, and becomes "A0203,45".
  if (!zahl || stunden < 0 || 64 + stunden > 255)
    throw ZeitFehler(QStringLiteral("\"%1\" does not begin with a number of hours").arg(t).toStdString());
  return Zeichen(64 + stunden) + t.mid(3, 2) + t.mid(6, 5);
}

QString ZeitAusSatz(const QString& s, bool mitStunden) {
  if (!mitStunden || s.isEmpty()) return s;
  QString h = QString::number(Cp1252::Code(s.at(0)) - 64);
  if (h.size() < 2) h.prepend(QLatin1Char(' '));
  QString t = h + s.mid(1, 7);
  // The first colon moves the rest by one, hence place 5 for the second: " 10203,45" becomes "
  // 1:0203,45", then " 1:02:03,45".
  t.insert(2, QLatin1Char(':'));
  t.insert(5, QLatin1Char(':'));
  return t;
}

QString Zeitmaske(bool mitStunden) { return mitStunden ? QStringLiteral("99999990;_") : QStringLiteral("999990;_"); }

void SetzeSyntaxmeldung(Syntaxmeldung meldung) { AktuelleSyntaxmeldung() = std::move(meldung); }
