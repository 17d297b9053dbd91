#pragma once
#include <QList>

#include "kern/data/Saetze.h"
#include "kern/rtf/RtfBausteine.h"

// Paragraphs both RTF documents show of a club and of the competition; every
// record field trimmed and escaped.

// A trimmed data text as a 9-pt paragraph.
Absatz Datenabsatz(const QString& text);
// Bold "PLZ Ort" and bold "Land".
QList<Absatz> OrtUndLand(const TVerein& v);
// "Tel.:", "Fax:" and "eMail:" with a tab; the last with space after `sa`.
QList<Absatz> Kontakt(const TVerein& v, int sa);
// The federation label and the club number.
Absatz Verbandszeile(const TVerein& v);
// Title, date range of the events, venue.
QList<Absatz> Veranstaltung(const TVeranstaltung& kopf, const QList<TWettkampf>& wettkaempfe);
