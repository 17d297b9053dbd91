/*
 * Leads the user from a meet definition file to a new competition folder: choose the file, read
 * it, show the findings, choose the folder, write. Each step can end the sequence with an empty
 * result; a cancelled chooser does so silently, the other stops show a message first. DateiFehler
 * and OrdnerBelegt become messages here, while other exceptions pass on to the caller.
 */
#include "fenster/app/Ausschreibungswahl.h"

#include <QApplication>
#include <QFileInfo>

#include "kern/app/Ordnerwahl.h"
#include "kern/app/Startpruefung.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Ordnerwahl.h"
#include "kern/common/Sprache.h"
#include "kern/data/Ordnersperre.h"
#include "kern/lenex/Lenexausschreibung.h"
#include "kern/data/Wettkampfordner.h"

namespace {

// The message dialog shows this many findings, and says how many more there are.
constexpr int GezeigteBefunde = 12;

// Every entry starts with a line break, so the list can follow a heading directly, and no findings
// give an empty text. Of 15 findings 12 are shown, then "and 3 more"; exactly 12 get no closing
// line.
QString Befundliste(const QList<DsvBefund>& befunde, char sprache) {
  QString text;
  for (qsizetype i = 0; i < befunde.size() && i < GezeigteBefunde; ++i)
    text += QStringLiteral("\n- ") + befunde[i].Text(sprache);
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
  // The filters name the extensions in lower and upper case, since matching can depend on case. A
  // new extension belongs in all three language texts.
  const QString datei = WaehleDatei(
      eltern,
      NachSprache(sprache, "Ausschreibung (Wettkampfdefinitionsliste oder Lenex) wählen",
                  "Choose the meet definition (Wettkampfdefinitionsliste or Lenex)",
                  "Choisir la définition de la compétition (Wettkampfdefinitionsliste ou Lenex)"),
      start,
      NachSprache(
          sprache,
          "Ausschreibungen (*.dsv7 *.dsv8 *.dsv8z *.lef *.lxf *.DSV7 *.DSV8 *.DSV8z *.LEF *.LXF);;"
          "DSV (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;Lenex (*.lef *.lxf *.LEF *.LXF);;Alle Dateien (*)",
          "Meet definitions (*.dsv7 *.dsv8 *.dsv8z *.lef *.lxf *.DSV7 *.DSV8 *.DSV8z *.LEF *.LXF);;"
          "DSV (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;Lenex (*.lef *.lxf *.LEF *.LXF);;All files (*)",
          "Définitions (*.dsv7 *.dsv8 *.dsv8z *.lef *.lxf *.DSV7 *.DSV8 *.DSV8z *.LEF *.LXF);;"
          "DSV (*.dsv7 *.dsv8 *.dsv8z *.DSV7 *.DSV8 *.DSV8z);;Lenex (*.lef *.lxf *.LEF *.LXF);;Tous les fichiers (*)"));
  if (datei.isEmpty()) return {};
  try {
    const Ausschreibungsimport import = LiesAusschreibung(datei);
    const QList<DsvBefund> befunde = import.Befunde();
    // Findings alone do not stop the import, as they may be mere warnings; HatFehler decides.
    if (import.HatFehler()) {
      // The file name is put in before the findings are appended, so a "%1" inside a finding is
      // left untouched.
      Fehler(NachSprache(sprache, "Aus der Ausschreibung\n%1\nlässt sich kein Wettkampf anlegen:",
                         "No competition can be made from the meet definition\n%1:",
                         "Aucune compétition ne peut être créée à partir de la définition\n%1 :")
                 .arg(QFileInfo(datei).fileName()) +
             Befundliste(befunde, sprache));
      return {};
    }
    // What the user should know before choosing the folder: how a flat fee is charged, the warnings.
    const QString pauschale = import.Pauschalhinweis(sprache);
    // With neither findings nor a flat fee note, the folder chooser follows without a message.
    if (!befunde.isEmpty() || !pauschale.isEmpty()) {
      QString text = NachSprache(sprache, "Der Wettkampf\n„%1“\nlässt sich anlegen.",
                                 "The competition\n\"%1\"\ncan be made.", "La compétition\n« %1 »\npeut être créée.")
                         .arg(import.Dateien.Kopf.Bezeichnung);
      if (!pauschale.isEmpty()) text += QStringLiteral("\n\n") + pauschale;
      if (!befunde.isEmpty())
        text += QStringLiteral("\n\n") +
                NachSprache(sprache, "Bitte beachten Sie:", "Please note:", "Veuillez noter :") +
                Befundliste(befunde, sprache);
      // A flat fee note alone is shown as information; a single finding makes the message a
      // warning.
      if (befunde.isEmpty())
        ZeigeInformation(text);
      else
        ZeigeWarnung(text);
    }
    const QString ordner = WaehleNeuenOrdner(
        eltern,
        NachSprache(sprache, "Neuer Ordner für „%1“", "New folder for \"%1\"", "Nouveau dossier pour « %1 »")
            .arg(import.Dateien.Kopf.Bezeichnung),
        Ordnerwahl::Vorschlag(datei, import.Dateien.Kopf.Bezeichnung),
        NachSprache(sprache, "Anlegen", "Make", "Créer"));
    if (ordner.isEmpty()) return {};
    // Tested before Schreibe, so a path that is too long is refused before the competition is
    // written into it.
    if (Wettkampfordner::PfadZuLang(ordner)) {
      Fehler(Start::PfadMeldung(ordner, sprache));
      return {};
    }
    // False stands for a folder that already holds a competition; file errors and a locked folder
    // arrive as exceptions.
    if (!import.Schreibe(ordner)) {
      Fehler(NachSprache(sprache, "Im Ordner\n%1\nsteht schon ein Wettkampf.",
                         "The folder\n%1\nholds a competition already.",
                         "Le dossier\n%1\ncontient déjà une compétition.")
                 .arg(ordner));
      return {};
    }
    return ordner;
  } catch (const DateiFehler& f) {
    Fehler(f.Meldung(sprache));
  } catch (const OrdnerBelegt& f) {
    Fehler(f.Meldung(sprache));
  }
  // Reached only after one of the handlers has shown its message.
  return {};
}
