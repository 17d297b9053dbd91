/*
 * Turns entry file records into swimmers and merges new swimmers into the file.
 * FuegeSchwimmerHinzu reads all records, lets PlatziereSchwimmer fill them in memory and writes
 * them back sorted. Whether a swimmer is already there rests on Identitaet alone, built from the
 * trimmed fields that AngabenAusSatz yields. Record 0 is the template, so the loops over the
 * records start at 1, and a Satznummer below 1 marks a free position.
 */
#include "kern/entries/Schwimmerbestand.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"

Schwimmerangaben AngabenAusSatz(const TEinzelmeldung& satz) {
  Schwimmerangaben s;
  s.Familienname = EntferneLeerzeichen(satz.Familienname);
  const qsizetype raute = satz.Vorname.lastIndexOf(QLatin1Char('#'));
  // "von#Hans" gives suffix "von" and first name "Hans". With several "#" the last one splits and
  // the others are dropped from the suffix, so "a#b#Hans" gives "ab" and "Hans".
  if (raute >= 0) {
    s.Namenzusatz = EntferneLeerzeichen(satz.Vorname.left(raute).remove(QLatin1Char('#')));
    s.Vorname = EntferneLeerzeichen(satz.Vorname.mid(raute + 1));
  } else {
    s.Vorname = EntferneLeerzeichen(satz.Vorname);
  }
  s.Jahrgang = EntferneLeerzeichen(satz.Jahrgang);
  s.WkPass = EntferneLeerzeichen(satz.WkPass);
  s.Geschlecht = satz.Geschlecht == 'W' || satz.Geschlecht == 'D' ? satz.Geschlecht : 'M';
  return s;
}

// The separator keeps field borders apart: without it "Ab" + "c" and "A" + "bc" would be one
// swimmer. WkPass is left out, so a swimmer who differs only there counts as present and the
// stored pass stays as it is. Case matters.
QString Identitaet(const Schwimmerangaben& s) {
  const QChar trenner(0x1f);  // no name can hold it: names refuse control characters
  return EntferneLeerzeichen(s.Familienname) + trenner + EntferneLeerzeichen(s.Vorname) + trenner +
         EntferneLeerzeichen(s.Namenzusatz) + trenner + EntferneLeerzeichen(s.Jahrgang) + trenner +
         QLatin1Char(s.Geschlecht);
}

QString GespeicherterVorname(const Schwimmerangaben& s) {
  return s.Namenzusatz.isEmpty() ? s.Vorname : s.Namenzusatz + QLatin1Char('#') + s.Vorname;
}

QString Anzeigename(const Schwimmerangaben& s) {
  QString text = s.Familienname + QStringLiteral(", ") + s.Vorname;
  if (!s.Namenzusatz.isEmpty()) text += QStringLiteral(", ") + s.Namenzusatz;
  return text;
}

QString Auswahltext(const Schwimmerangaben& s) { return QLatin1Char(' ') + Anzeigename(s); }

void SortiereWieAuswahl(QList<Schwimmerangaben>& liste) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Each sort key is built once and paired with its index, so the sort moves small pairs and the
  // swimmers are copied in order afterwards. Equal names keep their earlier order.
  QList<std::pair<QCollatorSortKey, qsizetype>> schluessel;
  schluessel.reserve(liste.size());
  for (qsizetype i = 0; i < liste.size(); ++i) schluessel.append({collator.sortKey(Auswahltext(liste[i])), i});
  std::stable_sort(schluessel.begin(), schluessel.end(),
                   [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
  QList<Schwimmerangaben> sortiert;
  sortiert.reserve(liste.size());
  for (const auto& [k, i] : schluessel) sortiert.append(liste[i]);
  liste = std::move(sortiert);
}

QList<Schwimmerangaben> LeseSchwimmer(const QString& emeldungPfad) {
  const QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(emeldungPfad);
  QList<Schwimmerangaben> liste;
  for (qsizetype p = 1; p < alle.size(); ++p)
    if (alle[p].Satznummer >= 1) liste.append(AngabenAusSatz(alle[p]));
  return liste;
}

QList<bool> PlatziereSchwimmer(QList<TEinzelmeldung>& alle, const QList<Schwimmerangaben>& neue, const QString& pfad) {
  if (alle.isEmpty())
    throw DateiFehler(pfad, DateiFehler::Operation::Beschaedigt,
                      DateiFehler::Grundtext::Aus("Die Datei enthält keine Vorlage (Satz 0).",
                                                  "The file holds no template (record 0).",
                                                  "Le fichier ne contient pas de modèle (enregistrement 0)."));
  QSet<QString> vorhanden;
  for (qsizetype p = 1; p < alle.size(); ++p)
    if (alle[p].Satznummer >= 1) vorhanden.insert(Identitaet(AngabenAusSatz(alle[p])));

  TEinzelmeldung vorlage = alle.at(0);
  vorlage.Satznummer = 0;
  QList<bool> hinzugefuegt;
  hinzugefuegt.reserve(neue.size());
  qint64 frei = 1;  // positions below it are live: placing only ever fills them
  // With Satznummer 0, 1, 0, 3 in the list, two new swimmers go to position 2 and, appended, to
  // position 4. `frei` never passes the end of the list, so an appended record's index equals its
  // Satznummer.
  for (const Schwimmerangaben& s : neue) {
    const QString id = Identitaet(s);
    const bool neu = !vorhanden.contains(id);
    hinzugefuegt.append(neu);
    if (!neu) continue;
    // Entered at once, so that a second copy of the swimmer later in `neue` is reported as not
    // added.
    vorhanden.insert(id);
    TEinzelmeldung satz = vorlage;
    satz.Familienname = EntferneLeerzeichen(s.Familienname);
    satz.Vorname = GespeicherterVorname(s);
    satz.Jahrgang = EntferneLeerzeichen(s.Jahrgang);
    satz.WkPass = EntferneLeerzeichen(s.WkPass);
    satz.Geschlecht = s.Geschlecht;
    while (frei < alle.size() && alle[frei].Satznummer >= 1) ++frei;
    // Must precede the cast to qint16 below. Swimmers placed before the throw stay in `alle`, so a
    // caller should discard the list then.
    if (frei > Einzelmeldedatei::MaxPosition) throw Einzelmeldedatei::Voll(pfad);
    satz.Satznummer = static_cast<qint16>(frei);
    if (frei < alle.size())
      alle[frei] = satz;
    else
      alle.append(satz);
  }
  return hinzugefuegt;
}

QList<bool> FuegeSchwimmerHinzu(const QString& emeldungPfad, const QString& tmpPfad,
                                const QList<Schwimmerangaben>& neue, bool schreiben) {
  // Placing works on this local list, so a full file raises its error before anything is written,
  // even when `schreiben` is false. If no swimmer is new, the file is neither rewritten nor
  // sorted.
  QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(emeldungPfad);
  const QList<bool> hinzugefuegt = PlatziereSchwimmer(alle, neue, emeldungPfad);
  // Sorted before the one replacement: whole or not at all.
  if (schreiben && hinzugefuegt.contains(true)) ErsetzeDatei(emeldungPfad, tmpPfad, SortierteEinzelmeldungen(alle));
  return hinzugefuegt;
}
