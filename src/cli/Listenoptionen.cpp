/*
 * Turns the options about entry lists into a checked choice and applies it to a competition. A
 * command adds the options of Listenoptionsliste to its parser, lets LeseListenoptionen check
 * their values into a Listenoptionen, and passes that to BereiteListenVor with the model. The
 * first two steps touch no competition; the last one stores the given facts and then asks which
 * are still missing. Usage errors come back as one text, missing facts as a list of lines.
 */
#include "cli/Listenoptionen.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "kern/common/Sprache.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Wettkampfmodell.h"

// An option with a value name takes a value; "lenex" has none and is a plain flag.
// LeseListenoptionen asks for the options by these same names, so a name has to be changed in both
// places.
QList<QCommandLineOption> Listenoptionsliste() {
  return {
      QCommandLineOption(QStringLiteral("dsv"), QString(), QStringLiteral("5|7|8|all")),
      QCommandLineOption(QStringLiteral("lenex")),
      QCommandLineOption(QStringLiteral("pool-length"), QString(), QStringLiteral("16|20|25|33|50|FW|X")),
      QCommandLineOption(QStringLiteral("timing"), QString(), QStringLiteral("HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH")),
      QCommandLineOption(QStringLiteral("section-start"), QString(), QStringLiteral("N=HH:MM")),
      QCommandLineOption(QStringLiteral("direct-debit"), QString(), QStringLiteral("yes|no"))};
}

std::optional<QString> LeseListenoptionen(const QCommandLineParser& parser, char s, Listenoptionen& o) {
  // Without --dsv the 0 stays and BereiteListenVor chooses. "all" means formats 5 and 8; 7 is made
  // only when asked for by itself.
  if (parser.isSet(QStringLiteral("dsv"))) {
    const QString wert = parser.value(QStringLiteral("dsv"));
    if (wert == QLatin1String("5"))
      o.Listen = Listen::Dsv5;
    else if (wert == QLatin1String("7"))
      o.Listen = Listen::Dsv7;
    else if (wert == QLatin1String("8"))
      o.Listen = Listen::Dsv8;
    else if (wert == QLatin1String("all"))
      o.Listen = Listen::Dsv5 | Listen::Dsv8;
    else
      return NachSprache(s, "--dsv muss 5, 7, 8 oder all sein, nicht \"%1\"",
                         "--dsv must be 5, 7, 8 or all, not \"%1\"", "--dsv doit être 5, 7, 8 ou all, pas « %1 »")
          .arg(wert);
  }
  o.Lenex = parser.isSet(QStringLiteral("lenex"));
  if (parser.isSet(QStringLiteral("pool-length"))) {
    // Small letters are accepted, so "fw" is stored as "FW", while the refusal shows the value as
    // it was typed.
    const QString wert = parser.value(QStringLiteral("pool-length")).toUpper();
    if (!IstBahnlaenge(wert))
      return NachSprache(s, "--pool-length muss 16, 20, 25, 33, 50, FW oder X sein, nicht \"%1\"",
                         "--pool-length must be 16, 20, 25, 33, 50, FW or X, not \"%1\"",
                         "--pool-length doit être 16, 20, 25, 33, 50, FW ou X, pas « %1 »")
          .arg(parser.value(QStringLiteral("pool-length")));
    o.Bahnlaenge = wert;
  }
  if (parser.isSet(QStringLiteral("timing"))) {
    const QString wert = parser.value(QStringLiteral("timing")).toUpper();
    if (!IstZeitmessung(wert))
      return NachSprache(s, "--timing muss HANDZEIT, AUTOMATISCH oder HALBAUTOMATISCH sein, nicht \"%1\"",
                         "--timing must be HANDZEIT, AUTOMATISCH or HALBAUTOMATISCH, not \"%1\"",
                         "--timing doit être HANDZEIT, AUTOMATISCH ou HALBAUTOMATISCH, pas « %1 »")
          .arg(parser.value(QStringLiteral("timing")));
    o.Zeitmessung = wert;
  }
  // Checks the shape only: "9:30" fails for want of a second digit, and IstUhrzeit judges the time
  // itself. Two digits at most for the section also keep toInt from overflowing.
  static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})=([0-9]{2}:[0-9]{2})$"));
  for (const QString& wert : parser.values(QStringLiteral("section-start"))) {
    const QRegularExpressionMatch m = form.match(wert);
    // Sections count from 1, so "0=09:30" is refused.
    if (!m.hasMatch() || m.captured(1).toInt() < 1 || !IstUhrzeit(m.captured(2)))
      return NachSprache(s, "--section-start muss ABSCHNITT=HH:MM sein, etwa 1=09:30, nicht \"%1\"",
                         "--section-start must be SECTION=HH:MM, such as 1=09:30, not \"%1\"",
                         "--section-start doit être PARTIE=HH:MM, par exemple 1=09:30, pas « %1 »")
          .arg(wert);
    // The later value wins for the same section: "1=09:30" followed by "01=10:00" leaves 10:00 for
    // section 1.
    o.Anfangszeiten.insert(m.captured(1).toInt(), m.captured(2));
  }
  if (parser.isSet(QStringLiteral("direct-debit"))) {
    const QString wert = parser.value(QStringLiteral("direct-debit"));
    if (wert != QLatin1String("yes") && wert != QLatin1String("no"))
      return NachSprache(s, "--direct-debit muss yes oder no sein, nicht \"%1\"",
                         "--direct-debit must be yes or no, not \"%1\"",
                         "--direct-debit doit être yes ou no, pas « %1 »")
          .arg(wert);
    // Three states are kept apart: yes, no and, with the optional left empty, not given.
    o.Lastschrift = wert == QLatin1String("yes");
  }
  return std::nullopt;
}

// Stores first and checks afterwards, so a fact given in this call is not reported as missing.
// `o.Listen` is changed as well, and the caller finds the final choice there.
QStringList BereiteListenVor(Wettkampfmodell& modell, Listenoptionen& o, char s) {
  // The own format has to be put in before the Lenex bit. The other way round, --lenex alone would
  // make the value nonzero and the folder's own lists would be left out.
  if (o.Listen == 0) o.Listen = modell.EigeneListen();
  if (o.Lenex) o.Listen |= Listen::Lenex;
  // Lastschrift is tested for being given, not for its value, so "no" is stored too. With no fact
  // given, nothing is saved.
  if (o.Bahnlaenge || o.Zeitmessung || !o.Anfangszeiten.isEmpty() || o.Lastschrift) {
    // Starts from the stored facts, so those not named in this call stay as they are.
    Listenangaben a = modell.Angaben();
    if (o.Bahnlaenge) a.Bahnlaenge = *o.Bahnlaenge;
    if (o.Zeitmessung) a.Zeitmessung = *o.Zeitmessung;
    if (o.Lastschrift) {
      a.Lastschrift = *o.Lastschrift;
      // Set for either answer, as a plain "no" in Lastschrift would not show that the question was
      // answered.
      a.LastschriftGesagt = true;
    }
    // Merged section by section: with times stored for 1 and 2, "2=14:00" replaces only the
    // second.
    for (auto it = o.Anfangszeiten.cbegin(); it != o.Anfangszeiten.cend(); ++it)
      a.Anfangszeiten.insert(it.key(), it.value());
    modell.SpeichereAngaben(a);
  }
  // Lists that need none of these facts can be made at once; given facts have been stored by then.
  if (!(o.Listen & Listen::MitAngaben)) return {};
  const Listengrundlage& g = modell.Grundlage();
  const Fehlangaben f = g.Fehlend(g.Abschnitte(modell.Wettkaempfe()));
  QStringList zeilen;
  if (f.Bahnlaenge)
    zeilen << NachSprache(s, "die Bahnlänge fehlt: --pool-length 16|20|25|33|50|FW|X",
                          "the pool length is missing: --pool-length 16|20|25|33|50|FW|X",
                          "la longueur du bassin manque : --pool-length 16|20|25|33|50|FW|X");
  if (f.Zeitmessung)
    zeilen << NachSprache(s, "die Zeitmessung fehlt: --timing HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH",
                          "the timing is missing: --timing HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH",
                          "le chronométrage manque : --timing HANDZEIT|AUTOMATISCH|HALBAUTOMATISCH");
  // arg fills both places of %1, so section 2 yields a line ending in "--section-start 2=HH:MM",
  // ready to be completed.
  for (int n : f.Abschnitte)
    zeilen << NachSprache(s, "die Anfangszeit von Abschnitt %1 fehlt: --section-start %1=HH:MM",
                          "the start time of section %1 is missing: --section-start %1=HH:MM",
                          "l'heure de début de la partie %1 manque : --section-start %1=HH:MM")
                  .arg(n);
  return zeilen;
}
