/*
 * Finds the birth years or ages a relay team's class stands for. The meet definition is asked
 * first, then the wording of the class name, and last the answer the user gave for that name. Each
 * stage gets only what the one before could not settle, and Erkannt tells a class found open from
 * one not understood. The search for unreadable classes runs the same stages without the user's
 * answers.
 */
#include "kern/output/Staffelklassen.h"

#include <QRegularExpression>

#include "kern/common/Texthilfen.h"
#include "kern/data/Jahrgangsbereich.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"

namespace {

std::optional<Staffelklasse> AusDefinition(const QString& name, const Wettkampfdefinition& d,
                                           const QList<int>& wettkaempfe) {
  for (const Wettkampfdefinition::Wertung& w : d.Wertungen) {
    // The import cut the WERTUNG names to the 20 characters a team's class holds.
    if (!wettkaempfe.contains(w.Wettkampf) || w.Name.left(20).trimmed().compare(name, Qt::CaseInsensitive) != 0)
      continue;
    Staffelklasse k;
    k.Typ = w.Bereich.Altersklasse ? QStringLiteral("AK") : QStringLiteral("JG");
    // No lower bound means open, and no upper bound repeats the lower: "2008" and "" give 2008 to
    // 2008, two empty ones give 0 to 0.
    k.Von = w.Bereich.Von.isEmpty() ? QStringLiteral("0") : w.Bereich.Von;
    k.Bis = w.Bereich.Bis.isEmpty() ? k.Von : w.Bereich.Bis;
    k.Erkannt = true;
    k.Name = w.Name.trimmed();
    return k;
  }
  return std::nullopt;
}

Staffelklasse AusText(const QString& name) {
  Staffelklasse k;
  k.Erkannt = true;
  static const QRegularExpression offen(QStringLiteral("^(offene?( klasse)?|open( class)?|ouverte?|alle|all|tous)?$"),
                                        QRegularExpression::CaseInsensitiveOption);
  // The pattern's group is optional, so an empty name is an open class too, with the bounds "0"
  // and "0".
  if (offen.match(name).hasMatch()) return k;
  static const QRegularExpression summe(QStringLiteral("\\b([0-9]{2,3}\\+)"));
  // Has to come before the AK branch: "AK 100+" gives "100+" for both bounds and keeps the plus
  // sign. A four-digit year with a plus does not match.
  if (const auto m = summe.match(name); m.hasMatch()) {
    k.Typ = QStringLiteral("AK");
    k.Von = k.Bis = m.captured(1);
    return k;
  }
  static const QRegularExpression masters(QStringLiteral("\\b(AK|Masters)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  const bool ak = masters.match(name).hasMatch();
  // Without AK or Masters in the name, numbers below 1900 are not taken for years of birth.
  if (const auto g = LeseKlassengrenzen(name, ak ? 2 : 4); g && (ak || g->Unten >= 1900)) {
    // Younger is a later year but a lower age.
    using R = Klassengrenzen::Richtung;
    // With Unten 2010 and UndJuenger a year class runs from 2010 to "0"; with Unten 20 and
    // UndAelter an age class runs from 20 to "0".
    const bool spaeterOffen = g->Art == (ak ? R::UndAelter : R::UndJuenger);
    const bool frueherOffen = g->Art == (ak ? R::UndJuenger : R::UndAelter);
    k.Typ = ak ? QStringLiteral("AK") : QStringLiteral("JG");
    k.Von = frueherOffen ? QStringLiteral("0") : QString::number(g->Unten);
    k.Bis = spaeterOffen ? QStringLiteral("0") : QString::number(g->Oben);
    return k;
  }
  static const QRegularExpression jugend(QStringLiteral("^(?:Jugend|Youth|Jeunesse|AK)?\\s*([A-EJ])$"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (const auto m = jugend.match(name); m.hasMatch()) {
    k.Typ = QStringLiteral("AK");
    k.Von = k.Bis = m.captured(1).toUpper();
    return k;
  }
  return Staffelklasse{};
}

}  // namespace

Staffelklasse KlasseAusText(const QString& typVonBis) {
  static const QRegularExpression jgak(QStringLiteral("^([0-9]{1,4}|[0-9]{2,3}\\+|[ABCDEJ])$"));
  const QStringList t = typVonBis.split(QLatin1Char(';'));
  Staffelklasse k;
  if (t.size() != 3 || (t[0] != QLatin1String("JG") && t[0] != QLatin1String("AK")) || !jgak.match(t[1]).hasMatch() ||
      !jgak.match(t[2]).hasMatch())
    return k;
  k = {t[0], t[1], t[2], true, {}};
  return k;
}

Staffelklasse KlasseDerStaffel(const QString& altersklasse, const std::optional<Wettkampfdefinition>& definition,
                               const QList<int>& wettkaempfe, const QMap<QString, QString>& erzaehlt) {
  const QString name = altersklasse.trimmed();
  if (definition)
    if (const auto k = AusDefinition(name, *definition, wettkaempfe)) return *k;
  const Staffelklasse k = AusText(name);
  if (k.Erkannt || !erzaehlt.contains(name)) return k;
  return KlasseAusText(erzaehlt.value(name));
}

QList<int> Wettkampfnummern(const TStaffelmeldung& staffel, const QList<TWettkampf>& wettkaempfe) {
  QList<int> nummern;
  for (const TMeldung& slot : staffel.Meldungen)
    if (slot.WkIndex > 0 && slot.WkIndex < wettkaempfe.size())
      nummern << EntferneLeerzeichen(wettkaempfe[slot.WkIndex].WkNr).toInt();
  return nummern;
}

QStringList UnlesbareKlassen(const QList<TStaffelmeldung>& staffeln, const QList<TWettkampf>& wettkaempfe,
                             const std::optional<Wettkampfdefinition>& definition) {
  QStringList klassen;
  for (qsizetype i = 1; i < staffeln.size(); ++i) {
    const TStaffelmeldung& st = staffeln[i];
    if (IstVorlagekopie(st)) continue;
    const QList<int> nummern = Wettkampfnummern(st, wettkaempfe);
    const QString name = st.Altersklasse.trimmed();
    // Called without the user's answers, so a class stays in this list even after they told its
    // bounds.
    if (!KlasseDerStaffel(name, definition, nummern).Erkannt && !klassen.contains(name)) klassen << name;
  }
  return klassen;
}
