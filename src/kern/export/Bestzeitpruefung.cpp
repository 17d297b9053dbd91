/*
 * Warns of entry times that look mistyped because they beat the swimmer's stored best time by more
 * than a tenth. The best-time store is loaded first, and an empty one ends the check at once.
 * After that each used slot of each swimmer is measured against the best time proposed for that
 * swimmer, event and course. A failed read turns into a warning of its own, so the caller gets a
 * list either way.
 */
#include "kern/export/Bestzeitpruefung.h"

#include <QFileInfo>

#include "kern/common/Schwimmzeit.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"
#include "kern/output/Wettkampfmodell.h"
#include "kern/dsv/Bestzeitvorschlag.h"
#include "kern/export/Meldungsnamen.h"

QList<Befund> PruefeBestzeiten(const Wettkampfmodell& modell, char sprache, const QString& speicherpfad) {
  QList<Befund> befunde;
  try {
    const Bestzeitenspeicher speicher = Bestzeitenspeicher::Lade(speicherpfad);
    if (speicher.Ergebnisse().isEmpty()) return befunde;
    const QList<TWettkampf>& wettkaempfe = modell.Wettkaempfe();
    const bool mitStunden = modell.Kopf().ZeitMitStunden;
    const QList<TEinzelmeldung>& schwimmer = modell.Schwimmer();
    const QString bahn = modell.Bahnlaenge();
    // Record 0 holds no swimmer; `i` is later reported as the record number.
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& s = schwimmer[i];
      if (IstVorlagekopie(s)) continue;
      for (const TMeldung& slot : s.Meldungen) {
        if (slot.WkIndex <= 0 || slot.WkIndex >= wettkaempfe.size()) continue;  // the main check tells these
        // An unreadable time becomes zero hundredths and is then treated like a slot without a
        // time.
        const qint64 zeit = Schwimmzeit::AusSatz(slot.Meldezeit, mitStunden).value_or(Schwimmzeit()).Hundertstel();
        const TWettkampf& w = wettkaempfe[slot.WkIndex];
        // The store is asked only for a positive time; `v` stays empty when there is none or the
        // store has nothing to propose.
        const auto v = zeit > 0 ? SchlageVor(speicher, Schwimmerkennung::Von(s), w, bahn) : std::nullopt;
        // Whole-number form of "faster than 90 % of the best time", free of rounding. With a best
        // time of 60,00 (6000, so 54000 on the right) an entry of 54,00 gives 54000 and passes,
        // 53,99 gives 53990 and warns.
        if (!v || zeit * 10 >= v->Zeit.Hundertstel * 9) continue;
        befunde.append(
            {Befund::Art::Warnung, QString::fromLatin1(Wettkampfordner::Datei::EMeldung), i, SchwimmerName(s),
             NachSprache(
                 sprache,
                 "Wettkampf %1: die Meldezeit %2 ist mehr als 10 % schneller als die Bestzeit %3. Bitte die Meldezeit prüfen.",
                 "Event %1: the entry time %2 is more than 10 % faster than the best time %3. Please check the entry time.",
                 "Épreuve %1 : le temps d'engagement %2 est plus de 10 % plus rapide que le meilleur temps %3. Veuillez vérifier le temps d'engagement.")
                 .arg(EntferneLeerzeichen(w.WkNr), EntferneLeerzeichen(ZeitAusSatz(slot.Meldezeit, mitStunden)),
                      Vorschlagstext(*v, mitStunden, sprache))});
      }
    }
  } catch (const DateiFehler& f) {
    // The record is -1 because the finding concerns the store as a whole, not a swimmer.
    befunde.append(
        {Befund::Art::Warnung, QFileInfo(speicherpfad).fileName(), -1, speicherpfad,
         NachSprache(
             sprache, "Die Bestzeiten lassen sich nicht lesen, die Meldezeiten werden nicht mit ihnen verglichen: %1",
             "The best times cannot be read, so the entry times are not compared with them: %1",
             "Les meilleurs temps ne peuvent pas être lus, les temps d'engagement ne leur sont pas comparés : %1")
             .arg(f.Grund(sprache))});
  }
  return befunde;
}
