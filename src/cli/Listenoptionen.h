#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;
class Wettkampfmodell;

// The command line's choice of the federation's lists and the facts a club entry
// list needs that the organiser's files lack.
struct Listenoptionen {
  int Listen = 0;                      // --dsv 5|7|8|all as Listen bits; 0: the folder's own format
  bool Lenex = false;                  // --lenex: the Lenex entries beside them
  std::optional<QString> Bahnlaenge;   // --pool-length
  std::optional<QString> Zeitmessung;  // --timing
  QMap<int, QString> Anfangszeiten;    // --section-start N=HH:MM, repeated
  std::optional<bool> Lastschrift;     // --direct-debit yes|no
};

QList<QCommandLineOption> Listenoptionsliste();

// Reads the options; a usage error in the language `sprache`.
std::optional<QString> LeseListenoptionen(const QCommandLineParser& parser, char sprache, Listenoptionen& optionen);

// The lists to make of the competition `modell`: stores the facts given beside the
// competition (through the model), as the transfer dialog stores its answers, and
// names each fact still missing with its option, one line each (none when the list
// can be made). Raises DateiFehler.
QStringList BereiteListenVor(Wettkampfmodell& modell, Listenoptionen& optionen, char sprache);
