#pragma once
#include <QString>
#include <optional>

// The command line's --send: both e-mails of the shipping dialog's "now", without
// its wait, the status log on standard error.
struct Versandoptionen {
  bool Senden = false;
  std::optional<QString> Server;    // --smtp-server HOST[:PORT]
  std::optional<int> Sicherheit;    // --smtp-security starttls|tls|plain
  std::optional<QString> Login;     // --smtp-login NAME
  bool PasswortAusEingabe = false;  // --password-stdin
};

// The value of --smtp-security, or nothing for an unknown word.
std::optional<int> SicherheitAusText(const QString& text);

class Wettkampfordner;

// Sends the archive to `organisator` and the copy to the club of `ordner`; true
// only when the server accepted both mails.
bool SendeArchiv(const Wettkampfordner& ordner, const QString& archiv, const QString& organisator,
                 const Versandoptionen& optionen);
