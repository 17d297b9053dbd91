// The entry-file operations on any file: a few places and marks, then the sort. A
// damaged file is refused with DateiFehler; otherwise a placed record is found at its
// number, a marked one carries -1, and the sort leaves the template and every live
// record once, numbered 1..n (their order is for the unit tests). The chooser read
// again after each step shows what a fresh one shows, or refuses the file as a fresh
// one does. The input is a head of Kopf bytes (the kind of file, the steps, each a
// place or a mark at a position) and the file.
#include <algorithm>
#include <type_traits>

#include "Fuzzhilfe.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Auswahlmodell.h"

namespace {

constexpr size_t MaxSchritte = 7;
constexpr size_t Kopf = 1 + 2 * MaxSchritte;

template <class T>
QByteArray OhneNummer(T satz) {
  satz.Satznummer = 0;
  return satz.zuBytes();
}

template <class T>
void VergleicheAuswahl(Auswahlmodell& modell, const QString& pfad) {
  Auswahlmodell frisch(std::is_same_v<T, TEinzelmeldung>);
  bool frischGelesen = true, modellGelesen = true;
  try {
    frisch.Lies(pfad);
  } catch (const DateiFehler&) {
    frischGelesen = false;
  }
  try {
    modell.Lies(pfad);
  } catch (const DateiFehler&) {
    modellGelesen = false;
  }
  Fuzz::Verlange(frischGelesen == modellGelesen, "the chooser read again refuses what a fresh one refuses");
  if (!frischGelesen) return;
  const QList<Auswahlzeile>& a = modell.Zeilen();
  const QList<Auswahlzeile>& b = frisch.Zeilen();
  Fuzz::Verlange(
      std::equal(a.begin(), a.end(), b.begin(), b.end(),
                 [](const auto& x, const auto& y) { return x.Zeile == y.Zeile && x.Position == y.Position; }),
      "the chooser read again shows what a fresh one shows");
}

template <class T>
void Arbeite(const uint8_t* kopf, const QString& pfad, const QString& tmpPfad) {
  const Meldedatei<T> datei(pfad);
  Auswahlmodell auswahl(std::is_same_v<T, TEinzelmeldung>);
  VergleicheAuswahl<T>(auswahl, pfad);
  const size_t schritte = (kopf[0] >> 1) % (MaxSchritte + 1);
  for (size_t i = 0; i < schritte; ++i) {
    const uint8_t* schritt = kopf + 1 + 2 * i;
    if (schritt[0] & 1) {
      T satz = datei.LeseVorlage();
      const qint64 position = datei.PlatziereNeu(satz);
      Fuzz::Verlange(datei.Lese(position).Satznummer == position, "a placed record carries its position");
    } else {
      // any position up to the count, where the mark appends
      const qint64 position = ((schritt[0] >> 1) << 8 | schritt[1]) % (datei.Anzahl() + 1);
      datei.MarkiereGeloescht(position);
      Fuzz::Verlange(datei.Lese(position).Satznummer == -1, "a marked record carries -1");
    }
    VergleicheAuswahl<T>(auswahl, pfad);
  }
  const QList<T> vorher = LeseAlleSaetze<T>(pfad);
  qint64 lebend = 0;
  for (qsizetype p = 1; p < vorher.size(); ++p) lebend += vorher[p].Satznummer >= 1;
  if constexpr (std::is_same_v<T, TEinzelmeldung>)
    SortiereEinzelmeldungen(pfad, tmpPfad);
  else
    SortiereStaffelmeldungen(pfad, tmpPfad);
  VergleicheAuswahl<T>(auswahl, pfad);
  const QList<T> nachher = LeseAlleSaetze<T>(pfad);
  if (vorher.isEmpty()) {  // no template to keep: the file stays as it is
    Fuzz::Verlange(nachher.isEmpty(), "the sort leaves an empty file empty");
    return;
  }
  Fuzz::Verlange(nachher.size() == lebend + 1, "the sort keeps the template and the live records");
  Fuzz::Verlange(nachher[0].zuBytes() == vorher[0].zuBytes(), "the sort keeps the template");
  // the same records, none lost and none twice, each numbered by its new position
  QList<QByteArray> lebende, sortierte;
  for (qsizetype p = 1; p < vorher.size(); ++p)
    if (vorher[p].Satznummer >= 1) lebende.append(OhneNummer(vorher[p]));
  for (qsizetype p = 1; p < nachher.size(); ++p) {
    Fuzz::Verlange(nachher[p].Satznummer == p, "a sorted record carries its position");
    sortierte.append(OhneNummer(nachher[p]));
  }
  std::sort(lebende.begin(), lebende.end());
  std::sort(sortierte.begin(), sortierte.end());
  Fuzz::Verlange(lebende == sortierte, "the sort keeps every live record once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < Kopf) return 0;
  const bool einzel = !(daten[0] & 1);
  const QString ordner = Fuzz::LeererOrdner();
  const QString pfad = ordner + (einzel ? QStringLiteral("/EMeldung.Dat") : QStringLiteral("/SMeldung.Dat"));
  const QString tmpPfad = ordner + (einzel ? QStringLiteral("/EMeldung.tmp") : QStringLiteral("/SMeldung.tmp"));
  Fuzz::SchreibeDatei(pfad, Fuzz::Bytes(daten + Kopf, groesse - Kopf));
  try {
    if (einzel)
      Arbeite<TEinzelmeldung>(daten, pfad, tmpPfad);
    else
      Arbeite<TStaffelmeldung>(daten, pfad, tmpPfad);
  } catch (const DateiFehler&) {
  }
  return 0;
}
