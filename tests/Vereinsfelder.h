/*
 * Writes fixed texts straight into the dialog's line edits; setText() raises textChanged but not
 * textEdited, so a caller that then clicks OK may have to refresh the button itself.
 */
#pragma once
#include <QLineEdit>

#include "club/TmeldenderVerein.h"

// Fills the club dialog's required fields with a valid club.
inline void FuelleGueltigenVerein(TmeldenderVerein& d) {
  d.Vereinsname->setText(QStringLiteral("SV Poseidon"));
  d.Partner->setText(QStringLiteral("Eva Meier"));
  d.Strasse->setText(QStringLiteral("Hafenweg 3"));
  d.PLZ->setText(QStringLiteral("50667"));
  d.Ort->setText(QStringLiteral("Köln"));
  d.Telefon->setText(QStringLiteral("+49 221 1234567"));
  d.eMail->setText(QStringLiteral("eva@poseidon.de"));
  d.EditID->setText(QStringLiteral("4711"));
}
