/*
 * Writes event titles from a Strecke and reads them back, both directions sharing the tables
 * Techniken and Ausuebungen. Writing picks one of three languages, while reading compares with the
 * German words. Lies does the reading: StreckeAusTitel hands on the course it finds and
 * UngeleseneWorte the words left over, so both judge a title by the same rules.
 */
#include "kern/data/Wettkampftitel.h"

#include <QRegularExpression>
#include <optional>

#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"

namespace {

struct Wort {
  const char* Kennung;
  const char *D, *E, *F;
};

// Sonderstil must stay at index 5, where Wettkampftitel takes its fallback from.
const Wort Techniken[] = {
    {"F", "Freistil", "Freestyle", "Nage libre"}, {"R", "Rücken", "Backstroke", "Dos"},
    {"B", "Brust", "Breaststroke", "Brasse"},     {"S", "Schmetterling", "Butterfly", "Papillon"},
    {"L", "Lagen", "Medley", "Quatre nages"},     {"X", "Sonderstil", "Other stroke", "Autre nage"},
};

// Whole stroke (GL) has no word. The longer German forms come first, so that
// "Beine Rückenlage" is not read as "Beine".
const Wort Ausuebungen[] = {
    {"KB", "Beine Bauchlage", "Kick prone", "Jambes ventral"},
    {"KR", "Beine Rückenlage", "Kick supine", "Jambes dorsal"},
    {"BE", "Beine", "Kick", "Jambes"},
    {"AR", "Arme", "Arms", "Bras"},
    {"ST", "Start", "Start", "Départ"},
    {"WE", "Wende", "Turn", "Virage"},
    {"GB", "Gleiten", "Glide", "Coulée"},
    {"X", "Sonderform", "Other form", "Autre forme"},
};

QString Text(const Wort& w, char sprache) { return NachSprache(sprache, w.D, w.E, w.F); }

// A stroke word anywhere in the title, for titles that do not name the stroke right
// behind the distance ("4x100 m Lagenstaffel"); this order decides one that holds two.
QChar GesuchteTechnik(const QString& titel) {
  // Parts of longer words count here, so "Lagenstaffel" gives L. X needs no search, being the
  // answer when nothing is found.
  for (char kennung : {'F', 'B', 'R', 'S', 'L'})
    for (const Wort& w : Techniken)
      if (w.Kennung[0] == kennung && titel.contains(QString::fromUtf8(w.D))) return QLatin1Char(kennung);
  return QLatin1Char('X');
}

}  // namespace

QString Wettkampftitel(const Strecke& s, char sprache) {
  QString titel =
      s.Starter > 1 ? QStringLiteral("%1x%2 m ").arg(s.Starter).arg(s.Meter) : QStringLiteral("%1 m ").arg(s.Meter);
  // A letter that is not in the table is written as Sonderstil.
  const Wort* technik = &Techniken[5];
  for (const Wort& w : Techniken)
    if (s.Technik == QLatin1Char(w.Kennung[0])) technik = &w;
  titel += Text(*technik, sprache);
  // GL is not in the table and so adds nothing: 4 starters, 50 m, L and GL give "4x50 m Lagen" in
  // German, and BE instead of GL appends " Beine".
  for (const Wort& w : Ausuebungen)
    if (s.Ausuebung == QLatin1String(w.Kennung)) titel += QLatin1Char(' ') + Text(w, sprache);
  return titel;
}

QString StreckenteilDesTitels(const QString& titel) {
  const qsizetype m = titel.indexOf(QStringLiteral(" m "));
  return m < 0 ? QString() : EntferneLeerzeichen(titel.left(m));
}

namespace {

Strecke Lies(const QString& titel, QString& ungelesen) {
  Strecke s;
  const qsizetype m = titel.indexOf(QStringLiteral(" m "));
  // Anchored at both ends: "4x50" gives 4 and 50, "100" leaves the first group empty and means one
  // starter. Other text before " m " leaves the defaults, 1 starter and 0 m.
  static const QRegularExpression laenge(QStringLiteral("^\\s*(?:([0-9]+)\\s*[xX×]\\s*)?([0-9]+)\\s*$"));
  const QRegularExpressionMatch treffer = laenge.match(StreckenteilDesTitels(titel));
  if (m >= 0 && treffer.hasMatch()) {
    s.Starter = treffer.captured(1).isEmpty() ? 1 : treffer.captured(1).toInt();
    s.Meter = treffer.captured(2).toInt();
  }
  const QString rest = m < 0 ? QString() : titel.mid(m + 3).trimmed();
  std::optional<QString> form;  // set when a whole stroke word follows " m "
  for (const Wort& w : Techniken) {
    const QString wort = QString::fromUtf8(w.D);
    // The word must end here, at a blank or the end of the title; otherwise "Lagenstaffel" would
    // pass as Lagen with "staffel" as its form.
    if (rest.startsWith(wort) && (rest.size() == wort.size() || rest.at(wort.size()) == QLatin1Char(' '))) {
      s.Technik = QLatin1Char(w.Kennung[0]);
      form = rest.mid(wort.size()).trimmed();
      break;
    }
  }
  // An empty form is still a hit ("100 m Freistil"), so only an unset one leads to the search
  // through the whole title. On this path no words are reported as unread.
  if (!form) {
    s.Technik = GesuchteTechnik(titel);
    return s;
  }
  static const QRegularExpression staffel(QStringLiteral("\\s*\\b(Staffel|Relay|Relais)\\b\\s*"),
                                          QRegularExpression::CaseInsensitiveOption);
  // The pattern takes the blanks around the word with it, so one blank goes back in to keep the
  // neighbours apart: "Beine Staffel Rückenlage" becomes "Beine Rückenlage".
  const QString worte = QString(*form).replace(staffel, QStringLiteral(" ")).trimmed();
  if (worte.isEmpty()) return s;
  // The whole remainder must equal a form. "Beine Einladung" equals none, so Ausuebung stays GL
  // and both words go to `ungelesen`.
  for (const Wort& w : Ausuebungen)
    if (worte == QString::fromUtf8(w.D)) {
      s.Ausuebung = QString::fromLatin1(w.Kennung);
      return s;
    }
  ungelesen = worte;
  return s;
}

}  // namespace

Strecke StreckeAusTitel(const QString& titel) {
  QString ungelesen;
  return Lies(titel, ungelesen);
}

QString UngeleseneWorte(const QString& titel) {
  QString ungelesen;
  Lies(titel, ungelesen);
  return ungelesen;
}
