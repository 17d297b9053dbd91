/*
 * Links the windows through callbacks and gives the main screen their addresses.
 */
#include "fenster/app/Programmfenster.h"

#include "fenster/app/TEinstellungsdialog.h"

Programmfenster::Programmfenster(const QString& ordner) : Haupt(ordner) {
  // The callbacks hold this object's address, so it must stay where it was made; the deleted copy
  // operations ensure that.
  Versand.ZeigeEinstellungen = [this] {
    TEinstellungsdialog einstellungen(&Versand);
    einstellungen.Scalieren();
    einstellungen.exec();
  };
  Transfer.ZeigeVersand = [this](const Versandauftrag& v) { Versand.Zeige(v.Empfaenger, v.Archiv, v.Hinweis); };
  Haupt.SetzeFenster({.Hinweis = &Hinweis,
                      .About = &About,
                      .Transfer = &Transfer,
                      .Verein = &Verein,
                      .Titel = &Titel,
                      .Versand = &Versand});
}
