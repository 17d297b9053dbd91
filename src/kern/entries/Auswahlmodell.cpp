/*
 * Holds the sorted lines of an entry file and brings them up to date at each Lies. The file is
 * read whole and compared with the bytes of the last reading; only changed records are decoded,
 * unless path, language or the number of changes calls for a full rebuild. New lines are made
 * aside and replace the old ones at the end, so an exception leaves the model untouched.
 */
#include "kern/entries/Auswahlmodell.h"

#include <QCollator>
#include <algorithm>
#include <cstring>
#include <optional>

#include "kern/common/Sortierung.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"

namespace {

// More changed records than this are sorted anew rather than put in one by one.
constexpr qsizetype MaxEinzelnEingeordnet = 256;

// The line of the record at `p` of the file's block, none for a record that is not live.
template <class T>
std::optional<Auswahlzeile> ZeileAn(const QString& pfad, const QByteArray& alles, qsizetype p,
                                    QString (*zeile)(const T&, qint64)) {
  // fromRawData only borrows the bytes of `alles`, which spares a copy for each record.
  const T satz = Satzdatei::Entschluesseln<T>(
      pfad, QByteArray::fromRawData(alles.constData() + p * T::Groesse, T::Groesse), p, &T::ohneMeldungenAusBytes);
  // Must come before the comparison with the position: a record that is not live would otherwise
  // be reported as damage.
  if (satz.Satznummer < 1) return std::nullopt;
  if (satz.Satznummer != p)
    throw DateiFehler(
        pfad, DateiFehler::Operation::Beschaedigt,
        DateiFehler::Grundtext::Aus("Der Satz an Position %1 trägt die Nummer %2.",
                                    "The record at position %1 carries the number %2.",
                                    "L'enregistrement à la position %1 porte le numéro %2.", p, satz.Satznummer));
  return Auswahlzeile{zeile(satz, p), p};
}

template <class T>
QList<Auswahlzeile> AlleZeilen(const QString& pfad, const QByteArray& alles, QString (*zeile)(const T&, qint64)) {
  QList<Auswahlzeile> zeilen;
  zeilen.reserve(alles.size() / T::Groesse);
  for (qsizetype p = 1; p < alles.size() / T::Groesse; ++p)
    if (auto z = ZeileAn(pfad, alles, p, zeile)) zeilen.append(std::move(*z));
  SortiereKollationiert(zeilen, [](const Auswahlzeile& z) -> const QString& { return z.Zeile; });
  // Added after sorting, so it stays on top in every locale.
  zeilen.prepend({NeuerNameZeile(), 0});
  return zeilen;
}

// The positions, ascending, whose bytes differ between the two blocks, records past
// either end included; nullopt when there are more than MaxEinzelnEingeordnet.
std::optional<QList<qsizetype>> Geaendert(const QByteArray& alt, const QByteArray& neu, int groesse) {
  QList<qsizetype> positionen;
  // The longer block sets the end: if a file grows from 5 to 7 records, 5 and 6 count as changed,
  // and likewise if it shrinks from 7 to 5.
  const qsizetype ende = std::max(alt.size(), neu.size()) / groesse;
  for (qsizetype p = 1; p < ende; ++p) {
    const qsizetype o = p * groesse;
    if (o + groesse <= alt.size() && o + groesse <= neu.size() &&
        std::memcmp(alt.constData() + o, neu.constData() + o, size_t(groesse)) == 0)
      continue;
    // Exactly 256 changes are still returned; the 257th gives up.
    if (positionen.size() == MaxEinzelnEingeordnet) return std::nullopt;
    positionen.append(p);
  }
  return positionen;
}

// The lines `alt` with the records at `positionen` read anew from `neu`, each put in
// its place in the order the full sort gives.
template <class T>
QList<Auswahlzeile> Eingeordnet(const QString& pfad, const QByteArray& neu, const QList<Auswahlzeile>& alt,
                                const QList<qsizetype>& positionen, QString (*zeile)(const T&, qint64)) {
  // A position past the new end adds no line here, but its old line is still removed below.
  QList<Auswahlzeile> dazu;
  for (const qsizetype p : positionen)
    if (p < neu.size() / T::Groesse)
      if (auto z = ZeileAn(pfad, neu, p, zeile)) dazu.append(std::move(*z));
  QList<Auswahlzeile> zeilen = alt;
  // The binary search needs the ascending order Geaendert delivers. The test for Position > 0
  // keeps the new-name line.
  zeilen.removeIf([&](const Auswahlzeile& z) {
    return z.Position > 0 && std::binary_search(positionen.begin(), positionen.end(), z.Position);
  });
  // Has to compare as the full sort does, or the search below would run over lines not ordered by
  // its own rule.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  for (Auswahlzeile& z : dazu) {
    // Starts behind the new-name line. The place is sought afresh for each line, as an insert can
    // invalidate iterators.
    const auto stelle = std::upper_bound(zeilen.begin() + 1, zeilen.end(), z, [&](const auto& a, const auto& b) {
      return collator.compare(a.Zeile, b.Zeile) < 0;
    });
    zeilen.insert(stelle, std::move(z));
  }
  return zeilen;
}

bool Gleich(const QList<Auswahlzeile>& a, const QList<Auswahlzeile>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.Position == y.Position && x.Zeile == y.Zeile; });
}

// Picks the cheapest way that is still right: the old lines for equal bytes, single inserts for a
// few changes, else a full rebuild.
template <class T>
QList<Auswahlzeile> Neu(const QString& pfad, const QByteArray& neu, const QByteArray& alt, bool nochmal,
                        const QList<Auswahlzeile>& zeilen, QString (*zeile)(const T&, qint64)) {
  if (nochmal) return AlleZeilen(pfad, neu, zeile);
  const auto positionen = Geaendert(alt, neu, T::Groesse);
  if (!positionen) return AlleZeilen(pfad, neu, zeile);
  if (positionen->isEmpty()) return zeilen;
  return Eingeordnet(pfad, neu, zeilen, *positionen, zeile);
}

}  // namespace

Auswahlmodell::Auswahlmodell(bool einzel, QObject* eltern) : QAbstractListModel(eltern), m_Einzel(einzel) {}

void Auswahlmodell::Lies(const QString& pfad) {
  const int groesse = m_Einzel ? TEinzelmeldung::Groesse : TStaffelmeldung::Groesse;
  const QByteArray neu = Satzdatei::LeseAlleAmStueck(pfad, groesse);
  // the lines name the language (the new-name line, a team's sex)
  const bool nochmal = pfad != m_Pfad || Sprachkennung() != m_Sprache || m_Zeilen.isEmpty();
  // May throw on a damaged record, so no member is touched before this is done.
  QList<Auswahlzeile> zeilen = m_Einzel ? Neu(pfad, neu, m_Bytes, nochmal, m_Zeilen, &ZeileEinzel)
                                        : Neu(pfad, neu, m_Bytes, nochmal, m_Zeilen, &ZeileStaffel);
  // Kept even when no line changed, because the next reading must be compared with the latest
  // bytes.
  m_Pfad = pfad;
  m_Sprache = Sprachkennung();
  m_Bytes = neu;
  // Bytes can change without altering a line; returning here spares the view a reset, which would
  // lose its selection.
  if (Gleich(zeilen, m_Zeilen)) return;
  beginResetModel();
  m_Zeilen = std::move(zeilen);
  endResetModel();
}

int Auswahlmodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(m_Zeilen.size()); }

QVariant Auswahlmodell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || index.row() >= m_Zeilen.size()) return {};
  const QString& zeile = m_Zeilen[index.row()].Zeile;
  if (rolle == Qt::DisplayRole) return SichtbareZeile(zeile);
  if (rolle == ZeileRolle) return zeile;
  return {};
}
