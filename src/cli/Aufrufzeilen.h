#pragma once
#include <QStringList>

#include "kern/common/Sprache.h"

// Each command's synopsis, the same in the three languages: the command's own help
// and the general one both show it. Continued lines carry their indentation.
namespace Aufrufzeile {
inline constexpr char Export[] =
    "qel-transfer-cli export FOLDER --declarations-confirmed [--language D|E|F] [--copies N] [--no-print]\n"
    "                   [--dsv 5|7|8|all] [--lenex] [--pool-length L] [--timing T] [--section-start N=HH:MM]...\n"
    "                   [--direct-debit yes|no]\n"
    "                   [--send [--smtp-server HOST[:PORT]] [--smtp-security starttls|tls|plain]\n"
    "                           [--smtp-login NAME] [--password-stdin]]";
inline constexpr char Pruefen[] = "qel-transfer-cli check FOLDER [--language D|E|F]";
inline constexpr char SchwimmerImport[] =
    "qel-transfer-cli import-swimmers FOLDER (--from-folder DIR | --from-csv FILE) [--dry-run] [--language D|E|F]";
inline constexpr char AusschreibungImport[] = "qel-transfer-cli import-meet DEFINITION FOLDER [--language D|E|F]";
inline constexpr char Bestzeiten[] =
    "qel-transfer-cli best-times FOLDER [--from-results FILE ...] [--overwrite] [--dry-run] [--language D|E|F]";
inline constexpr char Hilfe[] = "qel-transfer-cli --help [--language D|E|F]";
inline constexpr char Version[] = "qel-transfer-cli --version";
}  // namespace Aufrufzeile

// A help in `sprache`: "Aufruf:", "Usage:" or "Utilisation :", the synopses
// `aufrufe` indented by two, a blank line, then `text` in that language.
QString Hilfetext(const QStringList& aufrufe, const Sprachtext& text, char sprache);
