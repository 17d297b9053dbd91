/*
 * Lets the user pick a meet definition, reads it and, after a Yes, makes a competition folder from
 * it. The path runs strictly forward: choose the file, read it, stop on errors, propose and
 * measure the folder, ask, write. Every way out other than a successful write returns an empty
 * string, so the caller needs to test only that. Read and lock failures come as exceptions and end
 * in the same error dialog as the other faults.
 */
#include "app/Ausschreibungswahl.h"

#include <QApplication>
#include <QFileInfo>

#include "app/Ordnerwahl.h"
#include "app/Startpruefung.h"
#include "common/Hinweis.h"
#include "common/Ordnerwahl.h"
#include "common/Sprache.h"
#include "data/Ordnersperre.h"
#include "dsv/Ausschreibungsimport.h"
#include "data/Wettkampfordner.h"

namespace {

// The message dialog shows this many findings, and says how many more there are.
constexpr int GezeigteBefunde = 12;

// Each finding gets its own line that begins with a line break, so the list can be appended to a
// sentence directly. With 15 findings, 12 are listed and the last line says 3 more; with exactly
// 12 no such line is added, and an empty list gives an empty text.
QString Befundliste(const QList<DsvBefund>& befunde, char sprache) {
  QString text;
  for (qsizetype i = 0; i < befunde.size() && i < GezeigteBefunde; ++i) text += QStringLiteral("\n- ") + befunde[i].Text(sprache);
  if (befunde.size() > GezeigteBefunde)
    text += QLatin1Char('\n') + NachSprache(sprache, "… und %1 weitere", "… and %1 more", "… et %1 de plus")
                                    .arg(befunde.size() - GezeigteBefunde);
  return text;
}

void Fehler(const QString& text) {
  QApplication::beep();
  ZeigeFehler(text);
}

}  // namespace

QString NeuerWettkampfAusAusschreibung(QWidget* eltern, const QString& start, char sprache) {
  const QString datei = WaehleDatei(
      eltern,
      NachSprache(sprache, "Ausschreibung (Wettkampfdefinitionsliste) wählen", "Choose the meet definition (Wettkampfdefinitionsliste)",
                  "Choisir la définition de la compétition (Wettkampfdefinitionsliste)"),
      start,
      NachSprache(sprache, "Ausschreibungen (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;Alle Dateien (*)",
                  "Meet definitions (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;All files (*)",
                  "Définitions (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;Tous les fichiers (*)"));
  if (datei.isEmpty()) return {};
  try {
    const Ausschreibungsimport import = Ausschreibungsimport::Lies(datei);
    const QList<DsvBefund> befunde = import.Befunde();
    if (import.HatFehler()) {
      Fehler(NachSprache(sprache, "Aus der Ausschreibung\n%1\nlässt sich kein Wettkampf anlegen:",
                         "No competition can be made from the meet definition\n%1:",
                         "Aucune compétition ne peut être créée à partir de la définition\n%1 :")
                 .arg(QFileInfo(datei).fileName()) +
             Befundliste(befunde, sprache));
      return {};
    }
    // Only a definition without errors gets here; its warnings are carried on into the question.
    const QString ordner = Ordnerwahl::Vorschlag(datei, import.Dateien.Kopf.Bezeichnung);
    if (Wettkampfordner::PfadZuLang(ordner)) {
      Fehler(Start::PfadMeldung(ordner, sprache));
      return {};
    }
    // The two-argument arg fills both places in one pass, so a %2 inside the meet's name stays as
    // it is.
    QString frage = NachSprache(sprache, "Der Wettkampf\n„%1“\nwird im neuen Ordner\n%2\nangelegt.",
                                "The competition\n\"%1\"\nis made in the new folder\n%2.",
                                "La compétition\n« %1 »\nest créée dans le nouveau dossier\n%2.")
                        .arg(import.Dateien.Kopf.Bezeichnung, ordner);
    if (const QString pauschale = import.Pauschalhinweis(sprache); !pauschale.isEmpty()) frage += QStringLiteral("\n\n") + pauschale;
    if (!befunde.isEmpty())
      frage += QStringLiteral("\n\n") +
               NachSprache(sprache, "Bitte beachten Sie:", "Please note:", "Veuillez noter :") + Befundliste(befunde, sprache);
    frage += QStringLiteral("\n\n") + NachSprache(sprache, "Anlegen?", "Make it?", "La créer ?");
    if (!FrageJa(frage)) return {};
    if (!import.Schreibe(ordner)) return {};  // taken since the proposal: the user tries again
    return ordner;
  } catch (const DateiFehler& f) {
    Fehler(f.Meldung(sprache));
  } catch (const OrdnerBelegt& f) {
    Fehler(f.Meldung(sprache));
  }
  return {};
}
