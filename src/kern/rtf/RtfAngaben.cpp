/*
 * Turns club and competition records into finished paragraphs. Record fields are trimmed one by
 * one, joined where a line needs several, then escaped by RtfText and only then wrapped by Normal
 * or Fett, whose own RTF must not be escaped.
 */
#include "kern/rtf/RtfAngaben.h"

#include "kern/club/Verbaende.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/Wettkampfdaten.h"

namespace {
QString T(const QString& text) { return EntferneLeerzeichen(text); }
}  // namespace

Absatz Datenabsatz(const QString& text) { return Normal(RtfText(T(text))); }

// Each field is trimmed, the line itself is not: without a postcode the town keeps its blank in front.
QList<Absatz> OrtUndLand(const TVerein& v) {
  return {Fett(RtfText(T(v.PLZ) + QLatin1Char(' ') + T(v.Ort))), Fett(RtfText(T(v.Land)))};
}

QList<Absatz> Kontakt(const TVerein& v, int sa) {
  QList<Absatz> a{Normal(QStringLiteral("Tel.:\\ul0 \\tab ") + RtfText(T(v.Telefon))),
                  Normal(QStringLiteral("Fax:\\ul0 \\tab ") + RtfText(T(v.Fax))),
                  Normal(QStringLiteral("eMail:\\ul0 \\tab ") + RtfText(T(v.eMail)))};
  // Replaces the default of -1, so the space also appears when the caller adds more paragraphs
  // below this one.
  a.last().sa = sa;
  return a;
}

Absatz Verbandszeile(const TVerein& v) {
  return Datenabsatz(VerbandText(T(v.Verband)) + QStringLiteral("   ID: ") + T(v.VereinsID));
}

QList<Absatz> Veranstaltung(const TVeranstaltung& kopf, const QList<TWettkampf>& wettkaempfe) {
  return {Datenabsatz(kopf.Bezeichnung), Normal(RtfText(Datumsbereich(wettkaempfe))),
          Datenabsatz(kopf.Veranstaltungsort)};
}
