/*
 * Judges relay legs by sex, year of birth, double use and the age sum of a masters class.
 * PruefeBeine reports the faults of a team as it stands, while Kandidaten applies the same rules
 * beforehand to offer swimmers for one leg. Both look legs up with Finde, test the single swimmer
 * with Passt and take the bounds of the sum from AlterssummeDer, so a changed rule has to hold in
 * both.
 */
#include "kern/entries/Staffeleignung.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

#include "kern/data/Jahrgangsbereich.h"
#include "kern/data/Wettkampftitel.h"

namespace {

// The pointer leads into `alle` and holds only while that list is unchanged; nullptr means the
// leg's swimmer is not in it.
const TEinzelmeldung* Finde(const QList<TEinzelmeldung>& alle, const Beinschwimmer& b) {
  for (const TEinzelmeldung& s : alle)
    if (Beinschwimmer::Von(s) == b) return &s;
  return nullptr;
}

bool GeschlechtPasst(char team, char schwimmer) { return team == 'X' || team == schwimmer; }

// Counted by calendar year, not by birthday: born 1990, event in 2024 gives 34.
int Alter(const TWettkampf& w, const QString& jahrgang) { return Wertungsjahr(w) - jahrgang.toInt(); }

bool Passt(const Staffelrahmen& r, const TEinzelmeldung& s) {
  return GeschlechtPasst(r.Team.Geschlecht, s.Geschlecht) && Jahrgangsbereich::Von(r.Wettkampf).Umfasst(s.Jahrgang);
}

}  // namespace

int Teamgroesse(const TWettkampf& w) { return std::max(1, StreckeAusTitel(w.BezeichnungD).Starter); }

int Wertungsjahr(const TWettkampf& w) {
  const QDate tag = QDate::fromString(w.Datum, QStringLiteral("dd.MM.yyyy"));
  return tag.isValid() ? tag.year() : QDate::currentDate().year();
}

Alterssumme AlterssummeDer(const QString& altersklasse, const QStringList& klassen) {
  static const QRegularExpression plus(QStringLiteral("(\\d+)\\s*\\+"));
  const QRegularExpressionMatch m = plus.match(altersklasse);
  if (!m.hasMatch()) return {};
  Alterssumme a{m.captured(1).toInt(), 0, true};
  for (const QString& k : klassen) {
    const QRegularExpressionMatch n = plus.match(k);
    if (!n.hasMatch()) continue;
    const int von = n.captured(1).toInt();
    // Takes the nearest higher class whatever the order of `klassen`. For "120+" among "200+",
    // "120+" and "160+", Bis becomes 199, then 159; the class itself is passed over. The highest
    // class keeps Bis 0.
    if (von > a.Von && (a.Bis == 0 || von - 1 < a.Bis)) a.Bis = von - 1;
  }
  return a;
}

QList<Beinbefund> PruefeBeine(const Staffelrahmen& r, const QList<Beinschwimmer>& beine,
                              const QList<TEinzelmeldung>& schwimmer) {
  QList<Beinbefund> befunde;
  QList<Beinschwimmer> gesehen;
  int maenner = 0, frauen = 0, summe = 0, besetzt = 0;
  bool ganz = true;
  for (qsizetype i = 0; i < beine.size(); ++i) {
    const Beinschwimmer& b = beine[i];
    const int position = static_cast<int>(i) + 1;
    if (b.Leer()) continue;
    const TEinzelmeldung* s = Finde(schwimmer, b);
    if (!s) {
      befunde.append({Beinfehler::Geloescht, position, b});
      // Without a record there is no year of birth, so the sum of ages cannot be judged.
      ganz = false;
      continue;
    }
    ++besetzt;
    if (gesehen.contains(b)) befunde.append({Beinfehler::Doppelt, position, b});
    gesehen.append(b);
    if (!Passt(r, *s)) befunde.append({Beinfehler::Unpassend, position, b});
    (s->Geschlecht == 'M' ? maenner : frauen) += 1;
    summe += Alter(r.Wettkampf, s->Jahrgang);
  }
  // Findings about the whole team carry position 0, since legs count from 1.
  if (r.Team.Geschlecht == 'X' && std::max(maenner, frauen) > r.HoechstensJeGeschlecht())
    befunde.append({Beinfehler::ZuVieleEinesGeschlechts, 0, {}});
  const Alterssumme a = AlterssummeDer(r.Team.Altersklasse, r.Klassen);
  // Judged only with every leg filled, as a partial sum would look too low. For 160 to 199, ages
  // 38, 40, 41 and 39 give 158 and a finding.
  if (a.Gilt && ganz && besetzt == Teamgroesse(r.Wettkampf) && (summe < a.Von || (a.Bis > 0 && summe > a.Bis)))
    befunde.append({Beinfehler::Alterssumme, 0, {}});
  return befunde;
}

QList<TEinzelmeldung> Kandidaten(const Staffelrahmen& r, const QList<Beinschwimmer>& beine, int position,
                                 const QList<TEinzelmeldung>& alle) {
  const int groesse = Teamgroesse(r.Wettkampf);
  int maenner = 0, frauen = 0, summe = 0, besetzt = 0;
  QList<Beinschwimmer> andere;
  for (qsizetype i = 0; i < beine.size(); ++i) {
    // The leg being chosen is left out, so its present swimmer neither counts against the limits
    // nor is barred as a duplicate.
    if (i + 1 == position || beine[i].Leer()) continue;
    const TEinzelmeldung* s = Finde(alle, beine[i]);
    if (!s) continue;
    andere.append(beine[i]);
    (s->Geschlecht == 'M' ? maenner : frauen) += 1;
    summe += Alter(r.Wettkampf, s->Jahrgang);
    ++besetzt;
  }
  const Alterssumme a = AlterssummeDer(r.Team.Altersklasse, r.Klassen);
  QList<TEinzelmeldung> passend;
  for (const TEinzelmeldung& s : alle) {
    if (!Passt(r, s) || andere.contains(Beinschwimmer::Von(s))) continue;
    if (r.Team.Geschlecht == 'X' && (s.Geschlecht == 'M' ? maenner : frauen) >= r.HoechstensJeGeschlecht()) continue;
    if (a.Gilt) {
      const int mit = summe + Alter(r.Wettkampf, s.Jahrgang);
      if (a.Bis > 0 && mit > a.Bis) continue;
      // The lower bound matters only when this swimmer completes the team; before that, later legs
      // can still raise the sum. If three others sum to 125 in a class from 160 to 199, the fourth
      // must be 35 to 74.
      if (besetzt + 1 == groesse && mit < a.Von) continue;
    }
    passend.append(s);
  }
  return passend;
}
