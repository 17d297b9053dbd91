/*
 * Holds the parts of the page header that do not depend on the kind of document, along with the
 * texts for club and competition. The drawing functions write straight to the context and leave
 * their font and alignment behind, so the caller carries on from that state.
 */
#include "druck/Druckangaben.h"

#include <QStringList>

#include "kern/club/Verbaende.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfdaten.h"
#include "druck/Druckwerkzeug.h"

namespace {
QString T(const QString& text) { return EntferneLeerzeichen(text); }
}  // namespace

void DruckeKopftitel(Druckkontext& k, const QString& titel, const QString& englisch, const QString& franzoesisch) {
  k.DruckeLogo();
  k.SchwarzerStift();
  k.SetzeAusrichtung(Druckkontext::Ausrichtung::Mitte);
  k.SchriftHoehe(110);
  k.SchriftFett();
  k.DruckeText(1200, 70, titel);
  k.SchriftHoehe(45);
  k.SchriftNormal();
  k.DruckeText(1200, 180, englisch);
  k.DruckeText(1200, 225, franzoesisch);
  k.SetzeAusrichtung(Druckkontext::Ausrichtung::Links);
}

// The array type admits exactly five line positions, one for each address line, so a wrong count
// does not compile.
void DruckeAnschrift(Druckkontext& k, const TVerein& v, int x, const int (&y)[5], int rechts) {
  k.SchriftHoehe(50);
  k.DruckeTextBegrenzt(x, y[0], rechts, T(v.Vereinsname));
  k.DruckeTextBegrenzt(x, y[1], rechts, T(v.Ansprechpartner));
  k.DruckeTextBegrenzt(x, y[2], rechts, T(v.Strasse));
  k.SchriftFett();
  k.DruckeTextBegrenzt(x, y[3], rechts, T(v.PLZ) + QLatin1Char(' ') + T(v.Ort));
  k.DruckeTextBegrenzt(x, y[4], rechts, T(v.Land));
  k.SchriftHoehe(45);
  k.SchriftNormal();
}

// Sets neither height nor alignment. The labels follow the alignment in force while the values
// always start at x + 150, so the context must be left-aligned on entry.
void DruckeKontakt(Druckkontext& k, const TVerein& v, int x, int y, int abstand, int rechts) {
  const QString kontakt[][2] = {
      {QStringLiteral("Tel.:"), v.Telefon}, {QStringLiteral("Fax:"), v.Fax}, {QStringLiteral("eMail:"), v.eMail}};
  for (int i = 0; i < 3; ++i) {
    k.DruckeText(x, y + abstand * i, kontakt[i][0]);
    k.DruckeTextBegrenzt(x + 150, y + abstand * i, rechts, T(kontakt[i][1]));
  }
}

QString VerbandUndId(const TVerein& v) {
  return T(VerbandText(T(v.Verband))) + QStringLiteral("   ID: ") + T(v.VereinsID);
}

// The period is worked out from the dates of the events; name, place and time format come from the
// competition header.
Druckveranstaltung DruckveranstaltungVon(const Wettkampfmodell& modell) {
  const TVeranstaltung kopf = modell.Kopf();
  return {T(kopf.Bezeichnung), Datumsbereich(modell.Wettkaempfe()), T(kopf.Veranstaltungsort), kopf.ZeitMitStunden};
}
