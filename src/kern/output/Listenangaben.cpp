/*
 * Keeps the facts a club entry list needs beyond the organiser's files, and merges them with a
 * kept meet definition. Lies and Schreibe move them between a folder's text file and a
 * Listenangaben; Listengrundlage::Aus then lays the definition's valid values over them. Fehlend
 * reports what is still open after that merge, and MitVorschlaegen fills such gaps with guesses.
 * The same Ist... checks decide at each of these steps whether a value counts as known.
 */
#include "kern/output/Listenangaben.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"

namespace {

// The comparison is exact, including case: "fw" is no pool length.
bool Unter(const QString& wert, const char* const* werte, int anzahl) {
  for (int i = 0; i < anzahl; ++i)
    if (wert == QLatin1String(werte[i])) return true;
  return false;
}

// Unknown words are ignored and repeated ones do no harm, since bits are only set: "5, 8,L" gives
// 1 + 4 + 8 = 13.
int ListenAusText(const QString& text) {
  int listen = 0;
  for (const QString& wort : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (wort.trimmed() == QLatin1String("5")) listen |= Listen::Dsv5;
    if (wort.trimmed() == QLatin1String("7")) listen |= Listen::Dsv7;
    if (wort.trimmed() == QLatin1String("8")) listen |= Listen::Dsv8;
    if (wort.trimmed() == QLatin1String("L")) listen |= Listen::Lenex;
  }
  return listen;
}

// The reverse of ListenAusText: 13 becomes "5,8,L". No bits give an empty text, which reads back
// as 0, none chosen.
QString ListenAlsText(int listen) {
  QStringList w;
  if (listen & Listen::Dsv5) w << QStringLiteral("5");
  if (listen & Listen::Dsv7) w << QStringLiteral("7");
  if (listen & Listen::Dsv8) w << QStringLiteral("8");
  if (listen & Listen::Lenex) w << QStringLiteral("L");
  return w.join(QLatin1Char(','));
}

}  // namespace

bool IstBahnlaenge(const QString& wert) { return Unter(wert, Bahnlaengen, int(std::size(Bahnlaengen))); }
bool IstZeitmessung(const QString& wert) { return Unter(wert, Zeitmessungen, int(std::size(Zeitmessungen))); }
// Both hour digits are required, so "9:00" is refused, as is "24:00".
bool IstUhrzeit(const QString& wert) {
  static const QRegularExpression form(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
  return form.match(wert).hasMatch();
}

// A plain "key=value" file in UTF-8, so that a user can read what was told.
QString Listenangaben::Datei(const QString& ordner) {
  return FindeDatei(ordner, QString::fromLatin1(ListenangabenDatei));
}

Listenangaben Listenangaben::Lies(const QString& ordner) { return LiesDatei(Datei(ordner)); }

Listenangaben Listenangaben::LiesDatei(const QString& pfad) {
  Listenangaben a;
  QFile f(pfad);
  // A file that can't be opened counts as nothing told yet, not as an error.
  if (!f.open(QIODevice::ReadOnly)) return a;
  for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0) continue;
    // Trimming also removes the "\r" of a file saved with Windows line ends, which would otherwise
    // make the values fail their checks.
    const QString schluessel = zeile.left(gleich).trimmed(), wert = zeile.mid(gleich + 1).trimmed();
    // A refused value leaves the field empty, so Fehlend lists it as missing instead of a list
    // carrying it.
    if (schluessel == QLatin1String("Bahnlaenge") && IstBahnlaenge(wert)) a.Bahnlaenge = wert;
    if (schluessel == QLatin1String("Zeitmessung") && IstZeitmessung(wert)) a.Zeitmessung = wert;
    // Only "J" or "N" counts as an answer; anything else leaves the question open, with
    // Lastschrift false.
    if (schluessel == QLatin1String("Lastschrift") && (wert == QLatin1String("J") || wert == QLatin1String("N"))) {
      a.Lastschrift = wert == QLatin1String("J");
      a.LastschriftGesagt = true;
    }
    if (schluessel == QLatin1String("Listen")) a.Gewaehlt = ListenAusText(wert);
    if (schluessel == QLatin1String("Klasse")) {
      // "name;JG;2008;2010": the name is all before the last three values
      const QStringList teile = wert.split(QLatin1Char(';'));
      // Counting from the end lets a class name contain semicolons: "A;B;JG;2008;2010" is stored
      // under "A;B" with "JG;2008;2010". With fewer than four parts there is no name and the line
      // is dropped.
      if (teile.size() >= 4)
        a.Klassen.insert(teile.mid(0, teile.size() - 3).join(QLatin1Char(';')),
                         teile.mid(teile.size() - 3).join(QLatin1Char(';')));
    }
    if (schluessel.startsWith(QLatin1String("Abschnitt")) && IstUhrzeit(wert)) {
      bool zahl = false;
      // 9 is the length of "Abschnitt", so "Abschnitt2" gives 2. A rest that is no number, or a
      // number below 1, is dropped.
      const int nummer = schluessel.mid(9).toInt(&zahl);
      if (zahl && nummer > 0) a.Anfangszeiten.insert(nummer, wert);
    }
  }
  return a;
}

// Writes the keys that LiesDatei reads, so both must change together. Unknown pool length or
// timing is written as an empty value, which reads back as unknown. The whole text is built anew,
// so lines a user added under other keys are lost.
void Listenangaben::Schreibe(const QString& ordner) const {
  QString text = QStringLiteral("Listen=") + ListenAlsText(Gewaehlt) + QStringLiteral("\nBahnlaenge=") + Bahnlaenge +
                 QStringLiteral("\nZeitmessung=") + Zeitmessung + QLatin1Char('\n');
  // Only an answer is kept: a question not yet answered is asked.
  if (LastschriftGesagt)
    text +=
        QStringLiteral("Lastschrift=") + (Lastschrift ? QStringLiteral("J") : QStringLiteral("N")) + QLatin1Char('\n');
  for (auto it = Anfangszeiten.cbegin(); it != Anfangszeiten.cend(); ++it)
    text += QStringLiteral("Abschnitt%1=%2\n").arg(it.key()).arg(it.value());
  for (auto it = Klassen.cbegin(); it != Klassen.cend(); ++it)
    text += QStringLiteral("Klasse=") + it.key() + QLatin1Char(';') + it.value() + QLatin1Char('\n');
  // Written like the records: protected the same way, on disk once this returns.
  Satzdatei::ErsetzeInhalt(Datei(ordner), Datei(ordner) + QStringLiteral(".neu"), text.toUtf8());
}

QList<Listenabschnitt> AbschnitteAus(const QList<TWettkampf>& wettkaempfe) {
  QList<Listenabschnitt> abschnitte;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    const TWettkampf& w = wettkaempfe[i];
    // A section keeps the date of its first event; later events of the same number add nothing.
    // Events in sections 1, 1, 2, 1 give 1, 2.
    const bool schon = std::any_of(abschnitte.cbegin(), abschnitte.cend(),
                                   [&w](const Listenabschnitt& a) { return a.Nummer == w.Abschnitt; });
    if (!schon) abschnitte.append({w.Abschnitt, w.Datum.trimmed()});
  }
  return abschnitte;
}

Listenangaben MitVorschlaegen(Listenangaben a, const QList<Listenabschnitt>& abschnitte) {
  if (!IstBahnlaenge(a.Bahnlaenge)) a.Bahnlaenge = QStringLiteral("25");
  if (!IstZeitmessung(a.Zeitmessung)) a.Zeitmessung = QStringLiteral("AUTOMATISCH");
  static const char* const zeiten[] = {"09:00", "14:00", "18:00"};
  QMap<QString, int> amTag;  // sections seen per date
  for (const Listenabschnitt& s : abschnitte) {
    // Counted even when the start time is known, so a guess follows the section's place in the
    // day: with the first at 10:00, the second still gets 14:00. From the third on, each gets
    // 18:00.
    const int n = amTag[s.Datum]++;
    if (!IstUhrzeit(a.Anfangszeiten.value(s.Nummer)))
      a.Anfangszeiten.insert(s.Nummer, QLatin1String(zeiten[qMin(n, 2)]));
  }
  return a;
}

Listengrundlage Listengrundlage::Aus(const Listenangaben& angaben, std::optional<Wettkampfdefinition> definition) {
  Listengrundlage g;
  g.Angaben = angaben;
  // Must be stored before the Gibt... calls below, which look at g's own definition.
  g.Definition = std::move(definition);
  if (g.Definition) {
    // A value the standard does not allow is asked for as where there is no definition.
    const Wettkampfdefinition& d = *g.Definition;
    if (g.GibtBahnlaenge()) g.Angaben.Bahnlaenge = d.Bahnlaenge;
    // Stored in capitals because the list of allowed values is matched exactly.
    if (g.GibtZeitmessung()) g.Angaben.Zeitmessung = d.Zeitmessung.toUpper();
    g.Angaben.Lastschrift = g.Angaben.Lastschrift && d.Lastschrift;  // the club's yes, where the meet offers it
    // Start times from the definition replace stored ones of the same number; sections it gives no
    // valid time for keep theirs.
    for (const Wettkampfdefinition::Abschnitt& a : d.Abschnitte)
      if (g.GibtAnfangszeit(a.Nummer)) g.Angaben.Anfangszeiten.insert(a.Nummer, a.Anfangszeit);
  }
  return g;
}

bool Listengrundlage::GibtBahnlaenge() const { return Definition && IstBahnlaenge(Definition->Bahnlaenge); }
bool Listengrundlage::GibtZeitmessung() const {
  // Any case is accepted here, which is why Aus converts the value as well.
  return Definition && IstZeitmessung(Definition->Zeitmessung.toUpper());
}
bool Listengrundlage::GibtAnfangszeit(int abschnitt) const {
  // Without a definition the pointer stays null and the answer is no.
  const Wettkampfdefinition::Abschnitt* a = Definition ? Definition->SucheAbschnitt(abschnitt) : nullptr;
  return a && IstUhrzeit(a->Anfangszeit);
}

QList<Listenabschnitt> Listengrundlage::Abschnitte(const QList<TWettkampf>& wettkaempfe) const {
  if (!Definition) return AbschnitteAus(wettkaempfe);
  QList<Listenabschnitt> abschnitte;
  for (const Wettkampfdefinition::Abschnitt& a : Definition->Abschnitte)
    abschnitte.append({a.Nummer, a.Datum.toString(QStringLiteral("dd.MM.yyyy"))});
  return abschnitte;
}

// Looks only at Angaben, into which Aus has already merged the definition. A section without an
// entry yields an empty text, which is no time of day.
Fehlangaben Listengrundlage::Fehlend(const QList<Listenabschnitt>& abschnitte) const {
  Fehlangaben f;
  f.Bahnlaenge = !IstBahnlaenge(Angaben.Bahnlaenge);
  f.Zeitmessung = !IstZeitmessung(Angaben.Zeitmessung);
  for (const Listenabschnitt& a : abschnitte)
    if (!IstUhrzeit(Angaben.Anfangszeiten.value(a.Nummer))) f.Abschnitte.append(a.Nummer);
  return f;
}

QList<int> Listenformate(int listen) {
  QList<int> formate;
  if (listen & Listen::Dsv5) formate << 5;
  if (listen & Listen::Dsv7) formate << 7;
  if (listen & Listen::Dsv8) formate << 8;
  return formate;
}
