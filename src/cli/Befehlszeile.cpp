#include "cli/Befehlszeile.h"

#include "common/Sprache.h"

bool LeseBefehlszeile(QCommandLineParser& parser, const QStringList& argumente) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  return parser.parse(argumente);
}

std::optional<QString> Optionsfehler(const QCommandLineParser& parser, const QStringList& argumente, bool gelesen,
                                     char sprache) {
  if (!parser.unknownOptionNames().isEmpty()) {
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
    return NachSprache(sprache, "%1 braucht einen Wert", "%1 needs a value", "%1 demande une valeur").arg(argumente.last());
  return std::nullopt;
}

QString Pfadmeldung(const QString& ordner, char sprache) {
  return NachSprache(sprache, "der Ordnerpfad ist länger, als das System ihn nimmt: %1",
                     "the folder path is longer than the system takes: %1",
                     "le chemin du dossier est plus long que le système ne l'accepte : %1")
      .arg(ordner);
}
