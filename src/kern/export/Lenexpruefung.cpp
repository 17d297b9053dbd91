/*
 * Tests the folder for what the Lenex entries cannot express and returns the findings in the
 * language of `s`. A folder without a kept Lenex invitation gives one warning, and then the
 * swimmers are gone through for sex and year of birth. A swimmer who fails both tests gets two
 * errors. A DateiFehler while the swimmers are read ends the loop, and the findings gathered until
 * then are still returned.
 */
#include "kern/export/Lenexpruefung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Wettkampfmodell.h"

QList<Befund> PruefeLenex(const Wettkampfmodell& modell, char s, int listen) {
  if (!(listen & Listen::Lenex)) return {};
  QList<Befund> befunde;
  const auto text = [s](const char* d, const char* e, const char* f) { return NachSprache(s, d, e, f); };
  // The warning concerns the folder as a whole, so its record number is -1.
  if (!modell.LenexKopie())
    befunde.append(
        {Befund::Art::Warnung, QFileInfo(modell.Pfade().Wettkampf).fileName(), -1, QStringLiteral("Lenex"),
         text("Der Ordner stammt aus keiner Lenex-Ausschreibung: Die Lenex-Meldung nennt die Wettkämpfe mit "
              "ihren Nummern als Kennung (eventid). Bitte beim Ausrichter nachfragen, ob er sie so annimmt.",
              "The folder was not made from a Lenex invitation: the Lenex entries name the events by their "
              "numbers as ids (eventid). Please ask the organiser whether they take them so.",
              "Le dossier n'est pas créé d'une invitation Lenex : l'inscription Lenex désigne les épreuves par "
              "leur numéro comme identifiant (eventid). Veuillez demander à l'organisateur s'il l'accepte.")});
  try {
    // Exactly four digits pass: "2011" does, "11" and an empty year do not.
    static const QRegularExpression jahr(QStringLiteral("^[0-9]{4}$"));
    const QList<TEinzelmeldung>& schwimmer = modell.Schwimmer();
    const QString datei = QFileInfo(modell.Einzeldatei.Pfad()).fileName();
    // The loop starts at 1, and the index goes into the finding as the record number.
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& sw = schwimmer[i];
      if (IstVorlagekopie(sw)) continue;
      const QChar g = Geschlechtsangabe(sw.Geschlecht).Buchstabe(8);
      // The two accepted letters are named, so every other result of Buchstabe is an error, not D
      // alone.
      if (g != QLatin1Char('M') && g != QLatin1Char('W'))
        befunde.append({Befund::Art::Fehler, datei, i, SchwimmerVollname(sw),
                        text("Lenex kennt bei Schwimmern nur männlich und weiblich; bitte nur DSV senden.",
                             "Lenex knows only male and female swimmers; please send DSV only.",
                             "Lenex ne connaît que des nageurs masculins et féminins ; veuillez n'envoyer que DSV.")});
      if (!jahr.match(EntferneLeerzeichen(sw.Jahrgang)).hasMatch())
        befunde.append({Befund::Art::Fehler, datei, i, SchwimmerVollname(sw),
                        text("Lenex braucht den Jahrgang.", "Lenex needs the year of birth.",
                             "Lenex exige l'année de naissance.")});
    }
  } catch (const DateiFehler&) {
    // the rest of the check names the damaged file
  }
  return befunde;
}
