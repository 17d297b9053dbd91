/*
 * Converts each record type to and from its byte layout, with SatzLeser and SatzSchreiber
 * addressing the fields by absolute offset. The offsets stand in both directions of a type, so a
 * change to one of them must be made in the other too. A Kurzstring of capacity n takes n + 1
 * bytes, its length included: the text at 0 with capacity 70 is followed by the field at 71.
 * Swimmers and relay teams share the code for their 20 entry slots, which fill the end of the
 * record.
 */
#include "kern/data/Saetze.h"

#include "kern/data/Satzpuffer.h"

namespace {

// Slot k starts at offset + 11 * k. For a swimmer the offset is 86, so slot 19 covers bytes 295 to
// 305, the last of the 306; for a relay team 25 + 220 gives its 245.
void LeseMeldungen(const QByteArray& b, int offset, TMeldungen& meldungen) {
  for (int k = 0; k < AnzahlMeldungen; ++k)
    meldungen[k] = TMeldung::ausBytes(b.mid(offset + TMeldung::Groesse * k, TMeldung::Groesse));
}

// Needs a record that already has its full length. Each slot replaces exactly as many bytes as it
// brings, so the record keeps its size and the later slots their places.
void SchreibeMeldungen(QByteArray& b, int offset, const TMeldungen& meldungen) {
  for (int k = 0; k < AnzahlMeldungen; ++k)
    b.replace(offset + TMeldung::Groesse * k, TMeldung::Groesse, meldungen[k].zuBytes());
}

}  // namespace

// Byte 560 and the bytes from 562 on are not read, so whatever a file held there is 0 after a read
// and a write.
TVeranstaltung TVeranstaltung::ausBytes(const QByteArray& b) {
  SatzLeser l(b);
  TVeranstaltung v;
  v.Bezeichnung = l.Kurzstring(0, 70);
  v.Veranstaltungsort = l.Kurzstring(71, OrtKapazitaet);
  v.MaxEinzelmeldungen = l.Byte(559);
  v.ZeitMitStunden = l.Bool(561);
  return v;
}

QByteArray TVeranstaltung::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Kurzstring(0, 70, Bezeichnung);
  s.Kurzstring(71, OrtKapazitaet, Veranstaltungsort);
  s.Byte(559, MaxEinzelmeldungen);
  s.Bool(561, ZeitMitStunden);
  return s.Bytes();
}

TWettkampf TWettkampf::ausBytes(const QByteArray& b) {
  SatzLeser l(b);
  TWettkampf w;
  w.WkNr = l.Kurzstring(2, 4);
  w.NichtMeldbar = l.Bool(7);
  w.BezeichnungD = l.Kurzstring(8, 40);
  w.BezeichnungE = l.Kurzstring(49, 40);
  w.BezeichnungF = l.Kurzstring(90, 40);
  w.Abschnitt = l.Byte(131);
  w.Datum = l.Kurzstring(132, 10);
  w.Geschlecht = l.Zeichen(143);
  w.JahrgangVon = l.Kurzstring(144, 4);
  w.JahrgangBis = l.Kurzstring(149, 4);
  // Each name takes 31 bytes; the last one starts at 743 and ends with byte 773, the end of the
  // record.
  for (int k = 0; k < 20; ++k) w.Altersklassen[k] = l.Kurzstring(154 + 31 * k, 30);
  return w;
}

QByteArray TWettkampf::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Kurzstring(2, 4, WkNr);
  s.Bool(7, NichtMeldbar);
  s.Kurzstring(8, 40, BezeichnungD);
  s.Kurzstring(49, 40, BezeichnungE);
  s.Kurzstring(90, 40, BezeichnungF);
  s.Byte(131, Abschnitt);
  s.Kurzstring(132, 10, Datum);
  s.Zeichen(143, Geschlecht);
  s.Kurzstring(144, 4, JahrgangVon);
  s.Kurzstring(149, 4, JahrgangBis);
  for (int k = 0; k < 20; ++k) s.Kurzstring(154 + 31 * k, 30, Altersklassen[k]);
  return s.Bytes();
}

TMeldegeld TMeldegeld::ausBytes(const QByteArray& b) { return {SatzLeser(b).Real(0)}; }

QByteArray TMeldegeld::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Real(0, Betrag);
  return s.Bytes();
}

TMeldung TMeldung::ausBytes(const QByteArray& b) {
  SatzLeser l(b);
  // The braces follow the order of the members in TMeldung: WkIndex, then Meldezeit.
  return {l.Int16(0), l.Kurzstring(2, 8)};
}

QByteArray TMeldung::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Int16(0, WkIndex);
  s.Kurzstring(2, 8, Meldezeit);
  return s.Bytes();
}

TEinzelmeldung TEinzelmeldung::ausBytes(const QByteArray& b) {
  TEinzelmeldung m = ohneMeldungenAusBytes(b);
  LeseMeldungen(b, 86, m.Meldungen);
  return m;
}

// Does not look at the slots, so a damaged entry time goes unnoticed here, while ausBytes throws
// on it. ausBytes builds on this method, so a new person field belongs here.
TEinzelmeldung TEinzelmeldung::ohneMeldungenAusBytes(const QByteArray& b) {
  SatzLeser l(b);
  TEinzelmeldung m;
  m.Satznummer = l.Int16(0);
  m.Familienname = l.Kurzstring(2, 25);
  m.Vorname = l.Kurzstring(28, 25);
  m.WkPass = l.Kurzstring(54, 25);
  m.Jahrgang = l.Kurzstring(80, 4);
  m.Geschlecht = l.Zeichen(85);
  return m;
}

QByteArray TEinzelmeldung::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Int16(0, Satznummer);
  s.Kurzstring(2, 25, Familienname);
  s.Kurzstring(28, 25, Vorname);
  s.Kurzstring(54, 25, WkPass);
  s.Kurzstring(80, 4, Jahrgang);
  s.Zeichen(85, Geschlecht);
  QByteArray b = s.Bytes();
  // Comes after the person fields because it works on the finished bytes; until then the slots are
  // 0.
  SchreibeMeldungen(b, 86, Meldungen);
  return b;
}

// Same split as for a swimmer, but the team fields are shorter and the slots begin at 25.
TStaffelmeldung TStaffelmeldung::ausBytes(const QByteArray& b) {
  TStaffelmeldung m = ohneMeldungenAusBytes(b);
  LeseMeldungen(b, 25, m.Meldungen);
  return m;
}

TStaffelmeldung TStaffelmeldung::ohneMeldungenAusBytes(const QByteArray& b) {
  SatzLeser l(b);
  TStaffelmeldung m;
  m.Satznummer = l.Int16(0);
  m.StaffelNummer = l.Byte(2);
  m.Altersklasse = l.Kurzstring(3, 20);
  m.Geschlecht = l.Zeichen(24);
  return m;
}

QByteArray TStaffelmeldung::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Int16(0, Satznummer);
  s.Byte(2, StaffelNummer);
  s.Kurzstring(3, 20, Altersklasse);
  s.Zeichen(24, Geschlecht);
  QByteArray b = s.Bytes();
  SchreibeMeldungen(b, 25, Meldungen);
  return b;
}

TVerein TVerein::ausBytes(const QByteArray& b) {
  SatzLeser l(b);
  TVerein v;
  v.Reserviert = l.UInt16(0);
  v.Vereinsname = l.Kurzstring(2, 40);
  v.Verband = l.Kurzstring(43, 3);
  // From here the eight texts of capacity 40 follow each other in steps of 41 bytes, 47 to 334,
  // and VereinsID at 375 fills the record up to 380.
  v.Ansprechpartner = l.Kurzstring(47, 40);
  v.Strasse = l.Kurzstring(88, 40);
  v.PLZ = l.Kurzstring(129, 40);
  v.Ort = l.Kurzstring(170, 40);
  v.Land = l.Kurzstring(211, 40);
  v.Telefon = l.Kurzstring(252, 40);
  v.Fax = l.Kurzstring(293, 40);
  v.eMail = l.Kurzstring(334, 40);
  v.VereinsID = l.Kurzstring(375, 4);
  return v;
}

QByteArray TVerein::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.UInt16(0, Reserviert);
  s.Kurzstring(2, 40, Vereinsname);
  s.Kurzstring(43, 3, Verband);
  s.Kurzstring(47, 40, Ansprechpartner);
  s.Kurzstring(88, 40, Strasse);
  s.Kurzstring(129, 40, PLZ);
  s.Kurzstring(170, 40, Ort);
  s.Kurzstring(211, 40, Land);
  s.Kurzstring(252, 40, Telefon);
  s.Kurzstring(293, 40, Fax);
  s.Kurzstring(334, 40, eMail);
  s.Kurzstring(375, 4, VereinsID);
  return s.Bytes();
}

TKampfrichter TKampfrichter::ausBytes(const QByteArray& b) {
  SatzLeser l(b);
  TKampfrichter k;
  k.Name = l.Kurzstring(0, 30);
  k.Gruppe = l.Byte(31);
  // One byte for each section: section 1 is at byte 33, section 255 at 287. Element 0 belongs to
  // no section but is carried along, so byte 32 survives a read and a write.
  for (int i = 0; i < 256; ++i) k.Einsaetze[i] = l.Bool(32 + i);
  return k;
}

QByteArray TKampfrichter::zuBytes() const {
  SatzSchreiber s(Groesse);
  s.Kurzstring(0, 30, Name);
  s.Byte(31, Gruppe);
  for (int i = 0; i < 256; ++i) s.Bool(32 + i, Einsaetze[i]);
  return s.Bytes();
}
