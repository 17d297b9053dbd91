/*
 * Decides whether the club dialog's input may be accepted and turns it into the club record.
 * OkErlaubt combines the tests of the single fields, NummerNachVerband keeps the club number in
 * step with the chosen federation, and Vereinssatz builds the record without testing anything
 * again. The functions work on their arguments alone and keep no state.
 */
#include "kern/club/Vereinsangaben.h"

#include "kern/club/Verbaende.h"

#include "kern/common/Texthilfen.h"

namespace Vereinsangaben {
namespace {

// Trims before cutting, so leading blanks do not use up any of the 40 characters.
QString Bereinigt(const QString& text) { return EntferneLeerzeichen(text).left(Kapazitaet); }

bool IstErlaubtesMailzeichen(QChar c) {
  const char16_t u = c.unicode();
  return u == '-' || u == '.' || u == '@' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
         (u >= 'a' && u <= 'z');
}

}  // namespace

bool IstVereinsnummer(const QString& id) {
  // Both fixed numbers consist of four digits and would pass the digit test below, so they are
  // excluded by name.
  if (id.size() != 4 || id == QLatin1String(NationNummer) || id == QLatin1String(AuswahlNummer)) return false;
  for (QChar c : id)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

bool IstAngegeben(const QString& text) {
  const QString t = EntferneLeerzeichen(text);
  return !t.isEmpty() && !t.contains(QLatin1Char('?'));
}

// The number is tested only while its field is active, because the fixed "0000" and "9999" would
// fail. The fax is left out, since Vereinssatz fills in an empty one. The form of the e-mail
// address and of the telephone number is not tested here.
bool OkErlaubt(const Eingaben& e) {
  if (e.VereinsIDAktiv && !IstVereinsnummer(e.VereinsID)) return false;
  for (const QString* feld : {&e.Vereinsname, &e.Partner, &e.Strasse, &e.PLZ, &e.Ort, &e.Land, &e.Telefon, &e.eMail})
    if (!IstAngegeben(*feld)) return false;
  return !e.Verbandseintrag.isEmpty() && e.Verbandseintrag != QLatin1String(Verbaende::Trennlinie);
}

bool IstInternational(const QString& rufnummer) {
  return EntferneLeerzeichen(rufnummer.left(Kapazitaet)).startsWith(QLatin1Char('+'));
}

bool IstEMailAdresse(const QString& adresse) { return PruefeEMailAdresse(adresse).Fehler == Mailbefund::Art::Gut; }

Mailbefund PruefeEMailAdresse(const QString& adresse) {
  using Art = Mailbefund::Art;
  const QString a = adresse.left(Kapazitaet);
  const qsizetype at = a.indexOf(QLatin1Char('@'));
  if (at < 0) return {Art::OhneAt, {}};
  // The at-sign counts as allowed here, so a second one passes this loop and is reported by the
  // domain test below. Blanks are not trimmed and count as characters not allowed.
  for (QChar c : a)
    if (!IstErlaubtesMailzeichen(c)) return {Art::Zeichen, c};
  const QString domaene = a.mid(at + 1);
  if (domaene.contains(QLatin1Char('@'))) return {Art::ZweitesAt, {}};
  if (!domaene.contains(QLatin1Char('.'))) return {Art::OhnePunkt, {}};
  return {};
}

// Position 18 gives "9999" and higher ones "0000", whatever was typed. Going from a nation back to
// position 3 turns "0000" into an empty number that can be typed.
Vereinsnummer NummerNachVerband(int position, const QString& id) {
  if (position >= Verbaende::Auswahlposition)
    return {QLatin1String(position == Verbaende::Auswahlposition ? AuswahlNummer : NationNummer), false};
  if (id == QLatin1String(NationNummer) || id == QLatin1String(AuswahlNummer)) return {QString(), true};
  return {id, true};
}

TVerein Vereinssatz(const Eingaben& e, const QString& verbandscode, const TVerein& gelesen) {
  TVerein v;
  v.Reserviert = gelesen.Reserviert;
  v.Vereinsname = Bereinigt(e.Vereinsname);
  v.Verband = verbandscode.isEmpty() ? gelesen.Verband : verbandscode;
  v.Ansprechpartner = Bereinigt(e.Partner);
  v.Strasse = Bereinigt(e.Strasse);
  v.PLZ = Bereinigt(e.PLZ);
  v.Ort = Bereinigt(e.Ort);
  v.Land = Bereinigt(e.Land);
  v.Telefon = Bereinigt(e.Telefon);
  v.Fax = Bereinigt(e.Fax);
  if (v.Fax.isEmpty()) v.Fax = QLatin1String(Platzhalter);
  v.eMail = Bereinigt(e.eMail);
  v.VereinsID = e.VereinsID.left(4);
  return v;
}

}  // namespace Vereinsangaben
