#pragma once
#include <QString>

// The one plain sentence under the status log after a sending in the chosen
// language: what failed and what to do. Empty when both mails went out.
// `code` is the first failure's code (engine or Vorpruefung), 0 when the only
// failure was the cancel.
QString Ergebnissatz(int code, bool abgebrochen, int fehlgeschlagen);

// What "later" tells: the archive stays at `archiv` for sending it another time.
QString SpaeterSatz(const QString& archiv);
