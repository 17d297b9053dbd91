/*
 * Turns the word of --smtp-security into a Mailmaschine constant and hands the mailing to a module
 * fetched at run time. SendeArchiv asks Modulfunktion for the entry point and gets either an error
 * text, which it reports on stderr before returning false, or a pointer, which it calls with its
 * own arguments unchanged.
 */
#include "cli/Versandbefehl.h"

#include <QTextStream>

#include "cli/Module.h"
#include "kern/common/Sprache.h"
#include "versand/Mailmaschine.h"

std::optional<int> SicherheitAusText(const QString& text) {
  if (text == QLatin1String("starttls")) return Mailmaschine::StartTls;
  if (text == QLatin1String("tls")) return Mailmaschine::Tls;
  if (text == QLatin1String("plain")) return Mailmaschine::Klartext;
  return std::nullopt;
}

bool SendeArchiv(const Wettkampfordner& ordner, const QString& archiv, const QString& organisator,
                 const Versandoptionen& o) {
  const auto sendung = Modulfunktion(Modul::Versand, Modul::Sendung);
  if (const QString* fehler = std::get_if<QString>(&sendung)) {
    QTextStream(stderr) << "qel-transfer-cli: "
                        << NachSprache(Programm::Sprache, "E-Mails lassen sich nicht senden: %1",
                                       "e-mail cannot be sent: %1", "impossible d'envoyer des e-mails : %1")
                               .arg(*fehler)
                        << Qt::endl;
    return false;
  }
  // The cast holds only while QelSendeArchiv keeps this signature, which a static_assert beside it
  // checks.
  return Als<Modul::Sendungsfunktion>(std::get<void*>(sendung))(ordner, archiv, organisator, o);
}
