/*
 * Enters one fixed set of club data into a dialog, finding each field through Kind, so a missing
 * or doubled object name ends the whole test run.
 */
#pragma once
#include <QLineEdit>

#include "Oberflaechentest.h"
#include "fenster/club/TmeldenderVerein.h"

// Fills the club dialog's required fields with a valid club.
inline void FuelleGueltigenVerein(TmeldenderVerein& d) {
  // setText replaces earlier text and emits textChanged but not textEdited.
  Kind<QLineEdit>(d, "Vereinsname")->setText(QStringLiteral("SV Poseidon"));
  Kind<QLineEdit>(d, "Partner")->setText(QStringLiteral("Eva Meier"));
  Kind<QLineEdit>(d, "Strasse")->setText(QStringLiteral("Hafenweg 3"));
  Kind<QLineEdit>(d, "PLZ")->setText(QStringLiteral("50667"));
  Kind<QLineEdit>(d, "Ort")->setText(QStringLiteral("Köln"));
  Kind<QLineEdit>(d, "Telefon")->setText(QStringLiteral("+49 221 1234567"));
  Kind<QLineEdit>(d, "eMail")->setText(QStringLiteral("eva@poseidon.de"));
  Kind<QLineEdit>(d, "EditID")->setText(QStringLiteral("4711"));
}
