/*
 * Turns the stored results of a swimmer into proposed entry times and writes them into the slots
 * of an entry record. FuelleMeldezeiten drives this: for a used slot, SchlageVor reads the event's
 * title and asks the store, and Vorschlagszeit brings the answer into the form of the time field.
 * The pool length comes in from the caller; BahnlaengeDesOrdners can supply it from the kept meet
 * definition. Vorschlagstext and Vorschlagsmarken put a proposal into words for display.
 */
#include "kern/dsv/Bestzeitvorschlag.h"

#include <QFileInfo>

#include "kern/common/Schwimmzeit.h"
#include "kern/common/Sprache.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/dsv/DsvListe.h"

QString BahnlaengeDesOrdners(const QString& ordner) {
  for (const char* name : {Wettkampfordner::Datei::AusschreibungDsv8, Wettkampfordner::Datei::AusschreibungDsv7}) {
    const QString kopie = FindeDatei(ordner, QString::fromLatin1(name));
    // The first copy that exists decides, format 8 before format 7: if it has no VERANSTALTUNG
    // line the length is empty, and the other copy is not looked at.
    if (!QFileInfo(kopie).isFile()) continue;
    try {
      const DsvListe liste = DsvListe::LeseDatei(kopie);
      const DsvElement* v = liste.Erstes(u"VERANSTALTUNG");
      return v ? v->Attribut(3).toUpper() : QString();
    } catch (const DateiFehler&) {
      return {};  // the check names the unreadable copy
    }
  }
  return {};
}

std::optional<Bestzeitvorschlag> SchlageVor(const Bestzeitenspeicher& speicher, const Schwimmerkennung& schwimmer,
                                            const TWettkampf& w, const QString& bahn) {
  const Strecke lauf = StreckeAusTitel(w.BezeichnungD);
  if (lauf.Starter != 1 || lauf.Meter <= 0 || lauf.Technik == QLatin1Char('X') ||
      QChar(QLatin1Char(w.Geschlecht)).isLower())
    return std::nullopt;
  return speicher.Bestes(schwimmer, lauf, bahn);
}

std::optional<QString> Vorschlagszeit(const Bestzeitvorschlag& v, bool mitStunden) {
  return Schwimmzeit(v.Zeit.Hundertstel).Feldtext(mitStunden);
}

namespace {

QString Bahntext(const Einzelergebnis& e, char sprache) {
  return e.Bahn == QLatin1String("FW") ? NachSprache(sprache, "Freiwasser", "open water", "eau libre")
         : e.Bahn.isEmpty() || e.Bahn == QLatin1String("X") ? QStringLiteral("?")
                                                            : e.Bahn + QStringLiteral(" m");
}

QString NameMarke(char sprache) { return NachSprache(sprache, "nach Name", "by name", "par le nom"); }

}  // namespace

QString Vorschlagstext(const Bestzeitvorschlag& v, bool mitStunden, char sprache) {
  const Einzelergebnis& e = v.Zeit;
  // A time that does not fit the field (an hour or more without hours) is still shown, in the
  // Dsv() form. The three-argument arg() fills its places in one pass, so a "%1" inside a meet's
  // name stays as it is.
  QString text = Vorschlagszeit(v, mitStunden).value_or(Schwimmzeit(e.Hundertstel).Dsv()).trimmed() +
                 QStringLiteral(" (%1) %2 %3")
                     .arg(Bahntext(e, sprache), e.Datum.toString(QStringLiteral("dd.MM.yyyy")), e.Veranstaltung);
  if (v.AndereBahn) text += NachSprache(sprache, " · andere Bahn", " · other pool", " · autre bassin");
  if (v.NurName) text += QStringLiteral(" · ") + NameMarke(sprache);
  return text;
}

QStringList Vorschlagsmarken(const Bestzeitvorschlag& v, char sprache) {
  QStringList marken;
  if (v.AndereBahn) marken << Bahntext(v.Zeit, sprache);
  if (v.NurName) marken << NameMarke(sprache);
  return marken;
}

QList<Slotfuellung> FuelleMeldezeiten(TEinzelmeldung& schwimmer, const QList<TWettkampf>& wettkaempfe,
                                      const Bestzeitenspeicher& speicher, const QString& bahn, bool mitStunden,
                                      bool ueberschreiben) {
  QList<Slotfuellung> fuellungen;
  for (int k = 0; k < AnzahlMeldungen; ++k) {
    TMeldung& slot = schwimmer.Meldungen[k];
    // WkIndex indexes the list directly and 0 marks an unused slot, so entry 0 is never an event
    // here. Skipped slots get no line in the result.
    if (slot.WkIndex <= 0 || slot.WkIndex >= wettkaempfe.size()) continue;
    Slotfuellung f;
    f.Slot = k;
    f.Alt = ZeitAusSatz(slot.Meldezeit, mitStunden);
    f.Vorschlag = SchlageVor(speicher, Schwimmerkennung::Von(schwimmer), wettkaempfe[slot.WkIndex], bahn);
    const std::optional<QString> neu = f.Vorschlag ? Vorschlagszeit(*f.Vorschlag, mitStunden) : std::nullopt;
    const bool leer = f.Alt == NullZeittext(mitStunden);
    if (!neu) {
      f.Ausgang = leer ? Slotfuellung::Art::Ohne : Slotfuellung::Art::Behalten;
      // There may be a proposal whose time does not fit the field. An empty slot keeps it in its
      // line, for display; a slot with a typed time drops it.
      if (!leer) f.Vorschlag.reset();
    } else if (leer || (ueberschreiben && *neu != f.Alt)) {
      f.Ausgang = leer ? Slotfuellung::Art::Gefuellt : Slotfuellung::Art::Ersetzt;
      f.Neu = *neu;
      slot.Meldezeit = ZeitInSatz(*neu, mitStunden);
    } else {
      f.Ausgang = Slotfuellung::Art::Behalten;
    }
    fuellungen.append(f);
  }
  return fuellungen;
}
