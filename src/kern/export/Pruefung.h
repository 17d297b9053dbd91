#pragma once
#include <QList>
#include <QString>

// The check before sending: what in a competition folder would make the documents
// wrong (an error) or looks doubtful (a warning). It only reads; a damaged file
// gives its finding and the other files are still checked.

struct Befund {
  enum class Art { Fehler, Warnung };
  Art art = Art::Fehler;
  QString Datei;     // the file's name, as the user sees it in the folder
  qint64 Satz = -1;  // the record in Datei, -1 for the file as a whole
  QString Ort;       // whom or what it concerns: the file, a swimmer, team, event or official
  QString Text;      // what is wrong and where to fix it, in the chosen language
};

class Wettkampfmodell;

// The competition `modell` as read; `sprache` is 'D', 'E' or 'F'; `listen` the
// federation's lists to be made (Listen bits), 0 for those the folder has chosen.
QList<Befund> PruefeWettkampf(const Wettkampfmodell& modell, char sprache, int listen = 0);

// "Prüfung: 2 Fehler, 5 Hinweise" in the chosen language.
QString Pruefzusammenfassung(const QList<Befund>& befunde, char sprache);

// One line for scripts: kind, place and sentence.
QString Befundzeile(const Befund& b, char sprache);

qsizetype AnzahlFehler(const QList<Befund>& befunde);

// The findings as an HTML page for the report window, the printer and PDF.
QString BefundeAlsHtml(const QList<Befund>& befunde, const QString& titel, char sprache);
