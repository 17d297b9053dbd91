/*
 * Turns what the entry dialog holds into records that can be saved and compared. The Setze
 * functions change one slot of the working record while the user edits; on saving, the Baue
 * functions take that record, the person fields and the shown lists and return a new one. Both
 * builders end in SlotsAusListen, which sorts, so that GleicherInhalt may compare slots by
 * position. PruefeZeitziffern stands apart: it judges typed digits before SetzeSlotZeit may store
 * a time.
 */
#include "kern/entries/Meldungssatz.h"

#include <algorithm>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/entries/Personenangaben.h"

namespace {

// Bounds the surname, WkPass and the joined suffix, "#" and first name; the two capacity functions
// below must subtract from the same number.
constexpr int NamenKapazitaet = 25;
constexpr int ZusatzKapazitaet = 10;

// Trimmed before the cut, so outer blanks take no room, and after it.
QString Feld(const QString& text, int kapazitaet) {
  // With capacity 5, "Anna Maria" is cut to "Anna " and the second trim leaves "Anna".
  return EntferneLeerzeichen(EntferneLeerzeichen(text).left(kapazitaet));
}

// listen[k] and arbeitsslots[k] must mean the same slot: event and time are paired by index, so
// the sort has to come last.
TMeldungen SlotsAusListen(const TMeldungen& arbeitsslots, const Slotwettkaempfe& listen, bool mitStunden) {
  TMeldungen m;
  for (int k = 0; k < 20; ++k) {
    m[k].WkIndex = static_cast<qint16>(listen[k]);
    // An entry dropped from its list still has its time in the working record.
    m[k].Meldezeit = listen[k] == 0 ? NullSatzzeit(mitStunden) : arbeitsslots[k].Meldezeit;
  }
  SortiereSlots(m);
  return m;
}

// Compares position by position: the same entries in another order count as different, so both
// sides must be sorted.
bool GleicheSlots(const TMeldungen& a, const TMeldungen& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const TMeldung& x, const TMeldung& y) {
    return x.WkIndex == y.WkIndex && x.Meldezeit == y.Meldezeit;
  });
}

}  // namespace

void SetzeSlotWettkampf(TMeldungen& meldungen, int slot, int wkIndex, bool mitStunden) {
  TMeldung& m = meldungen.at(slot - 1);
  m.WkIndex = static_cast<qint16>(wkIndex);
  if (wkIndex == 0) m.Meldezeit = NullSatzzeit(mitStunden);
}

void SetzeSlotZeit(TMeldungen& meldungen, int slot, const QString& zeittext, bool mitStunden) {
  meldungen.at(slot - 1).Meldezeit = ZeitInSatz(zeittext, mitStunden).left(8);
}

void SortiereSlots(TMeldungen& meldungen) {
  // Empty slots get the largest qint16 as key, otherwise their 0 would put them first: 5, 0, 2
  // becomes 2, 5, 0.
  auto schluessel = [](const TMeldung& m) { return m.WkIndex == 0 ? 32767 : m.WkIndex; };
  std::stable_sort(meldungen.begin(), meldungen.end(),
                   [&](const TMeldung& a, const TMeldung& b) { return schluessel(a) < schluessel(b); });
}

TEinzelmeldung BaueEinzelsatz(const TEinzelmeldung& arbeitssatz, const Schwimmerfelder& f,
                              const Slotwettkaempfe& listen, bool mitStunden) {
  TEinzelmeldung s;
  s.Satznummer = arbeitssatz.Satznummer;
  const QString zusatz = EntferneLeerzeichen(f.Namenzusatz);
  const QString vorname = EntferneLeerzeichen(f.Vorname);
  // Suffix "von" and first name "Anna" become "von#Anna"; when the whole is too long, the cut
  // takes the end of the first name.
  s.Vorname = Feld(zusatz.isEmpty() ? vorname : zusatz + QLatin1Char('#') + vorname, NamenKapazitaet);
  s.Familienname = Feld(f.Familienname, NamenKapazitaet);
  s.Jahrgang = EntferneLeerzeichen(f.Jahrgang).isEmpty() ? arbeitssatz.Jahrgang : f.Jahrgang.left(4);
  // any item but the first and the diverse one is female
  s.Geschlecht = Geschlechtsangabe::AusIndex(f.Geschlecht == 0 || f.Geschlecht == 2 ? f.Geschlecht : 1, true).Byte();
  s.WkPass = Feld(f.WkPass, NamenKapazitaet);
  s.Meldungen = SlotsAusListen(arbeitssatz.Meldungen, listen, mitStunden);
  return s;
}

TStaffelmeldung BaueStaffelsatz(const TStaffelmeldung& arbeitssatz, const Staffelfelder& f,
                                const Slotwettkaempfe& listen, bool mitStunden) {
  TStaffelmeldung s;
  s.Satznummer = arbeitssatz.Satznummer;
  // 0 becomes 1 and 120 becomes 99, so the cast cannot wrap.
  s.StaffelNummer = static_cast<quint8>(std::clamp(f.StaffelNummer, 1, 99));
  const QString klasse = Feld(f.Altersklasse, 20);
  s.Altersklasse = klasse.isEmpty() ? arbeitssatz.Altersklasse : klasse;
  const char geschlecht = Geschlechtsangabe::AusIndex(f.Geschlecht, false).Byte();
  s.Geschlecht = geschlecht ? geschlecht : arbeitssatz.Geschlecht;
  s.Meldungen = SlotsAusListen(arbeitssatz.Meldungen, listen, mitStunden);
  return s;
}

// A changed WkPass alone must be saved, yet it does not make another person, so GleicheIdentitaet
// leaves it out.
bool GleicherInhalt(const TEinzelmeldung& a, const TEinzelmeldung& b) {
  return GleicheIdentitaet(a, b) && a.WkPass == b.WkPass && GleicheSlots(a.Meldungen, b.Meldungen);
}

bool GleicherInhalt(const TStaffelmeldung& a, const TStaffelmeldung& b) {
  return GleicheIdentitaet(a, b) && GleicheSlots(a.Meldungen, b.Meldungen);
}

bool GleicheIdentitaet(const TEinzelmeldung& a, const TEinzelmeldung& b) {
  return a.Familienname == b.Familienname && a.Vorname == b.Vorname && a.Jahrgang == b.Jahrgang &&
         a.Geschlecht == b.Geschlecht;
}

bool GleicheIdentitaet(const TStaffelmeldung& a, const TStaffelmeldung& b) {
  return a.StaffelNummer == b.StaffelNummer && a.Altersklasse == b.Altersklasse && a.Geschlecht == b.Geschlecht;
}

int VornameKapazitaet(const QString& namenzusatz) {
  const qsizetype zusatz = EntferneLeerzeichen(namenzusatz).size();
  // Suffix "von" leaves 25 - 1 - 3 = 21; a suffix longer than 24 characters gives 0, not a
  // negative length.
  return zusatz == 0 ? NamenKapazitaet : static_cast<int>(qMax<qsizetype>(0, NamenKapazitaet - 1 - zusatz));
}

int NamenzusatzKapazitaet(const QString& vorname) {
  // A first name of 20 characters leaves 4; one of 10 would leave 14 and is held at 10; one of 25
  // leaves 0.
  return static_cast<int>(
      std::clamp<qsizetype>(NamenKapazitaet - 1 - EntferneLeerzeichen(vorname).size(), 0, ZusatzKapazitaet));
}

Zeitpruefung PruefeZeitziffern(const QString& ziffern, bool mitStunden) {
  const int pflicht = mitStunden ? 7 : 5;
  QString t = ziffern;
  if (t.size() == pflicht + 1 && t.endsWith(QLatin1Char(' '))) t.chop(1);  // the optional place left blank
  qsizetype letzte = t.size() - 1;
  while (letzte >= 0 && (t[letzte] < u'0' || t[letzte] > u'9')) --letzte;
  const qsizetype luecke = t.indexOf(QLatin1Char(' '));
  // In "12 45" the blank at index 2 stands before the last digit, so Stelle is 3. Blanks after the
  // last digit are merely missing places and go on to the length check.
  if (luecke >= 0 && luecke < letzte) return {Zeitbefund::Luecke, {}, static_cast<int>(luecke) + 1};
  const bool nurZiffern = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!nurZiffern || t.size() < pflicht || t.size() > pflicht + 1) return {};
  const bool gueltig = ZiffernZuZeit(t, mitStunden);
  return {gueltig ? Zeitbefund::Gueltig : Zeitbefund::Ungueltig, t};
}
