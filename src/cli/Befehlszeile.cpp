/*
 * Reads a command line with QCommandLineParser and words what can be wrong with it in German,
 * English or French. LeseBefehlszeile comes first, since the other readers look at the parser it
 * filled; its result goes on to Optionsfehler, which turns it into a message or nothing.
 * LeseSprache picks the language those messages take, so a caller asks for it before them. The two
 * folder messages need no parser, just the path and the language.
 */
#include "cli/Befehlszeile.h"

#include "kern/common/Sprache.h"

bool LeseBefehlszeile(QCommandLineParser& parser, const QStringList& argumente) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  return parser.parse(argumente);
}

std::optional<QString> Optionsfehler(const QCommandLineParser& parser, const QStringList& argumente, bool gelesen,
                                     char sprache) {
  if (!parser.unknownOptionNames().isEmpty()) {
    // Qt gives the name without its dashes, so the loop looks up the word as it was typed: for
    // "-dash=3" the name is "dash", the part before "=" matches and "-dash" is shown. The loop
    // stops at "--", since words after it are no options.
    const QString name = parser.unknownOptionNames().first();
    QString geschrieben = QStringLiteral("--") + name;
    for (const QString& a : argumente.mid(1)) {
      if (a == QLatin1String("--")) break;
      const QString wort = a.section(QLatin1Char('='), 0, 0);
      if (wort == QLatin1Char('-') + name || wort == QStringLiteral("--") + name) {
        geschrieben = wort;
        break;
      }
    }
    return NachSprache(sprache, "unbekannte Option %1", "unknown option %1", "option inconnue %1").arg(geschrieben);
  }
  if (!gelesen)  // the only other failure: an option that takes a value ends the line
    return NachSprache(sprache, "%1 braucht einen Wert", "%1 needs a value", "%1 demande une valeur")
        .arg(argumente.last());
  return std::nullopt;
}

char LeseSprache(const QCommandLineParser& parser, const QCommandLineOption& option, std::optional<QString>& fehler) {
  const QString wort = parser.value(option);
  // The match is exact, so "e" is refused and wort[0] is there to read.
  if (wort == QLatin1String("D") || wort == QLatin1String("E") || wort == QLatin1String("F")) return wort[0].toLatin1();
  const char vorgabe = 'D';  // an unknown language leaves the messages German
  // isSet tells a missing option from a bad value: without --language `fehler` stays as it was,
  // while "--language=" is refused with an empty value.
  if (parser.isSet(option))
    fehler = NachSprache(vorgabe, "--language muss D, E oder F sein, nicht \"%1\"",
                         "--language must be D, E or F, not \"%1\"", "--language doit être D, E ou F, pas « %1 »")
                 .arg(wort);
  return vorgabe;
}

QString Pfadmeldung(const QString& ordner, char sprache) {
  return NachSprache(sprache, "der Ordnerpfad ist länger, als das System ihn nimmt: %1",
                     "the folder path is longer than the system takes: %1",
                     "le chemin du dossier est plus long que le système ne l'accepte : %1")
      .arg(ordner);
}

std::optional<QString> Steuerzeichenfehler(const QString& ordner, char sprache) {
  QString gezeigt;
  bool gefunden = false;
  for (const QChar c : ordner) {
    // The range 0x80 to 0x9f counts as well, not just the ASCII control characters.
    const bool steuer = c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0);
    gefunden = gefunden || steuer;
    if (!steuer)
      gezeigt += c;
    else if (c == QLatin1Char('\n'))
      gezeigt += QStringLiteral("\\n");
    else if (c == QLatin1Char('\t'))
      gezeigt += QStringLiteral("\\t");
    else
      gezeigt += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
  }
  // The shown text is built along the way and dropped when nothing was found.
  if (!gefunden) return std::nullopt;
  return NachSprache(sprache,
                     "der Ordnerpfad enthält ein Steuerzeichen (einen Zeilenumbruch oder Tabulator); bitte benennen "
                     "Sie den Ordner um: %1",
                     "the folder path holds a control character (a line break or tab); please rename the folder: %1",
                     "le chemin du dossier contient un caractère de contrôle (un saut de ligne ou une tabulation) ; "
                     "veuillez renommer le dossier : %1")
      .arg(gezeigt);
}
