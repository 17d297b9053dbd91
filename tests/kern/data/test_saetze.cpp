// Every record type against bytes written by hand from its layout.
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Saetze.h"
#include "kern/data/Satzpuffer.h"
#include "Testhilfen.h"

// Checks the fixed binary layout of the records by comparing zuBytes with bytes placed at explicit
// offsets, and ausBytes with the field values they stand for. Texts are a length byte followed by
// one byte per character in Windows-1252, and numbers of two bytes have the low byte first. Most
// tests set a record, write it and read the same bytes back, so an error made alike in both
// directions still shows against the expected bytes. The last tests cover what happens at the
// limits of a text field.
class TestSaetze : public QObject {
  Q_OBJECT

 private slots:
  void veranstaltung() {
    const QByteArray soll = Goldbytes(614, {{0, "04 46 65 73 74"},   // "Fest"
                                            {71, "04 4B F6 6C 6E"},  // "Köln"
                                            {559, "06"},
                                            {561, "01"}});
    TVeranstaltung v;
    v.Bezeichnung = QStringLiteral("Fest");
    v.Veranstaltungsort = QStringLiteral("Köln");
    v.MaxEinzelmeldungen = 6;
    v.ZeitMitStunden = true;
    QCOMPARE_BYTES(v.zuBytes(), soll);

    // The organiser's reserved bytes are not read.
    QByteArray fremd = soll;
    // Offset 560 lies between the two fields at 559 and 561, so a reader that is off by one byte
    // would pick up this value.
    fremd[560] = '\x7F';
    fremd[600] = '\x33';
    const TVeranstaltung g = TVeranstaltung::ausBytes(fremd);
    QCOMPARE(g.Bezeichnung, v.Bezeichnung);
    QCOMPARE(g.Veranstaltungsort, v.Veranstaltungsort);
    QCOMPARE(g.MaxEinzelmeldungen, 6);
    QVERIFY(g.ZeitMitStunden);
  }

  void wettkampf() {
    // The offsets follow from the capacities: WkNr takes a length byte and 4 characters, 2 to 6,
    // so the flag is at 7. The three names take 41 bytes each, from 8, 49 and 90.
    const QByteArray soll = Goldbytes(774, {{2, "02 20 37"},  // " 7"
                                            {7, "01"},
                                            {8, "0A 35 30 20 6D 20 42 72 75 73 74"},  // "50 m Brust"
                                            {49, "01 45"},
                                            {90, "01 46"},
                                            {131, "03"},
                                            {132, "0A 31 37 2E 30 34 2E 32 30 32 37"},  // "17.04.2027"
                                            {143, "78"},                                // 'x'
                                            {144, "04 75 2E E4 2E"},                    // "u.ä."
                                            {149, "04 75 2E 6A 2E"},                    // "u.j."
                                            {154, "05 4F 66 66 65 6E"},                 // class 1 "Offen"
                                            {743, "05 41 4B 20 32 30"}});               // class 20 "AK 20"
    TWettkampf w;
    w.WkNr = QStringLiteral(" 7");
    w.NichtMeldbar = true;
    w.BezeichnungD = QStringLiteral("50 m Brust");
    w.BezeichnungE = QStringLiteral("E");
    w.BezeichnungF = QStringLiteral("F");
    w.Abschnitt = 3;
    w.Datum = QStringLiteral("17.04.2027");
    w.Geschlecht = 'x';
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    // First and last of 20 classes, 31 bytes apart: 154 + 19 * 31 = 743, and the last one ends at
    // 774, the record size. Filling both ends shows a wrong distance or count.
    w.Altersklassen[0] = QStringLiteral("Offen");
    w.Altersklassen[19] = QStringLiteral("AK 20");
    QCOMPARE_BYTES(w.zuBytes(), soll);

    const TWettkampf g = TWettkampf::ausBytes(soll);
    QCOMPARE(g.WkNr, w.WkNr);
    QVERIFY(g.NichtMeldbar);
    QCOMPARE(g.BezeichnungD, w.BezeichnungD);
    QCOMPARE(g.Abschnitt, 3);
    QCOMPARE(g.Datum, w.Datum);
    QCOMPARE(g.Geschlecht, 'x');
    QCOMPARE(g.JahrgangVon, w.JahrgangVon);
    QCOMPARE(g.JahrgangBis, w.JahrgangBis);
    QCOMPARE(g.Altersklassen[0], w.Altersklassen[0]);
    // A class never set has length byte 0 and reads as an empty text, which QString compares as
    // equal to a null one.
    QCOMPARE(g.Altersklassen[1], QString());
    QCOMPARE(g.Altersklassen[19], w.Altersklassen[19]);
  }

  // The record is nothing but the six-byte real. 5.5 is 1.375 * 2^2, so the first byte is 83 and
  // the last 0.375 * 128 = 48, or 30 hex.
  void meldegeld() {
    QCOMPARE_BYTES(TMeldegeld{2.5}.zuBytes(), Goldbytes(6, {{0, "82 00 00 00 00 20"}}));
    QCOMPARE(TMeldegeld::ausBytes(Goldbytes(6, {{0, "83 00 00 00 00 30"}})).Betrag, 5.5);
  }

  void einzelmeldung() {
    // Satznummer is signed, so -1 is FF FF. An entry takes 11 bytes: two for the event, a length
    // byte and 8 characters. The last of the 20 is therefore at 86 + 19 * 11 = 295 and ends at
    // 306.
    const QByteArray soll = Goldbytes(306, {{0, "FF FF"},                                 // -1
                                            {2, "06 4D FC 6C 6C 65 72"},                  // "Müller"
                                            {28, "08 76 6F 6E 23 48 61 6E 73"},           // "von#Hans"
                                            {80, "04 32 30 30 38"},                       // "2008"
                                            {85, "57"},                                   // 'W'
                                            {86, "05 00 08 20 31 3A 32 33 2C 34 35"},     // 5, " 1:23,45"
                                            {295, "2C 01 08 41 30 32 30 33 2C 34 35"}});  // 300, "A0203,45"
    TEinzelmeldung m;
    m.Satznummer = -1;
    m.Familienname = QStringLiteral("Müller");
    m.Vorname = QStringLiteral("von#Hans");
    m.Jahrgang = QStringLiteral("2008");
    m.Geschlecht = 'W';
    m.Meldungen[0] = {5, QStringLiteral(" 1:23,45")};
    // 300 does not fit into one byte: it is written as 2C 01, which is 44 + 256. Small numbers
    // alone would not show a lost or swapped high byte.
    m.Meldungen[19] = {300, QStringLiteral("A0203,45")};
    QCOMPARE_BYTES(m.zuBytes(), soll);

    const TEinzelmeldung g = TEinzelmeldung::ausBytes(soll);
    QCOMPARE(g.Satznummer, -1);
    QCOMPARE(g.Familienname, m.Familienname);
    QCOMPARE(g.Vorname, m.Vorname);
    QCOMPARE(g.WkPass, QString());
    QCOMPARE(g.Jahrgang, m.Jahrgang);
    QCOMPARE(g.Geschlecht, 'W');
    QCOMPARE(g.Meldungen[0].WkIndex, 5);
    QCOMPARE(g.Meldungen[0].Meldezeit, m.Meldungen[0].Meldezeit);
    // A slot that was not filled reads as event 0, the same value the template's slots carry.
    QCOMPARE(g.Meldungen[1].WkIndex, 0);
    QCOMPARE(g.Meldungen[19].WkIndex, 300);
    QCOMPARE(g.Meldungen[19].Meldezeit, m.Meldungen[19].Meldezeit);
  }

  void staffelmeldung() {
    // The entries have the same 11 bytes as those of a swimmer but start at 25, so slot 20 is at
    // 25 + 19 * 11 = 234 and the record ends at 245.
    const QByteArray soll = Goldbytes(245, {{0, "02 00"},
                                            {2, "0A"},                                 // team 10
                                            {3, "06 4A 75 67 65 6E 64"},               // "Jugend"
                                            {24, "58"},                                // 'X'
                                            {25, "08 00 08 20 31 3A 35 38 2C 34 30"},  // 8, " 1:58,40"
                                            {234, "01 00"}});                          // slot 20: event 1
    TStaffelmeldung m;
    m.Satznummer = 2;
    m.StaffelNummer = 10;
    m.Altersklasse = QStringLiteral("Jugend");
    m.Geschlecht = 'X';
    m.Meldungen[0] = {8, QStringLiteral(" 1:58,40")};
    // An event without a time: the index is stored and the length byte behind it stays 0.
    m.Meldungen[19] = {1, QString()};
    QCOMPARE_BYTES(m.zuBytes(), soll);

    const TStaffelmeldung g = TStaffelmeldung::ausBytes(soll);
    QCOMPARE(g.Satznummer, 2);
    QCOMPARE(g.StaffelNummer, 10);
    QCOMPARE(g.Altersklasse, m.Altersklasse);
    QCOMPARE(g.Geschlecht, 'X');
    QCOMPARE(g.Meldungen[0].Meldezeit, m.Meldungen[0].Meldezeit);
    QCOMPARE(g.Meldungen[19].WkIndex, 1);
  }

  // Goes from bytes to record and back, since the reserved number at the start has to survive a
  // rewrite. Starting from a fresh record would not show whether it is carried over.
  void verein() {
    const QByteArray soll = Goldbytes(380, {{0, "34 12"},                    // reserved, kept as read
                                            {2, "07 53 56 20 4B F6 6C 6E"},  // "SV Köln"
                                            {43, "03 41 55 54"},             // "AUT"
                                            {47, "01 41"},
                                            {88, "01 42"},
                                            {129, "01 43"},
                                            {170, "01 44"},
                                            {211, "01 45"},
                                            {252, "03 2B 34 33"},       // "+43"
                                            {293, "03 3F 3F 3F"},       // "???"
                                            {334, "03 61 40 62"},       // "a@b"
                                            {375, "04 30 30 30 30"}});  // "0000"
    const TVerein g = TVerein::ausBytes(soll);
    // 34 12 read with the low byte first. Unlike the reserved bytes of the event record, this
    // value is kept in a field and written again.
    QCOMPARE(g.Reserviert, 0x1234);
    QCOMPARE(g.Vereinsname, QStringLiteral("SV Köln"));
    QCOMPARE(g.Verband, QStringLiteral("AUT"));
    QCOMPARE(g.Ansprechpartner, QStringLiteral("A"));
    QCOMPARE(g.Strasse, QStringLiteral("B"));
    QCOMPARE(g.PLZ, QStringLiteral("C"));
    QCOMPARE(g.Ort, QStringLiteral("D"));
    QCOMPARE(g.Land, QStringLiteral("E"));
    QCOMPARE(g.Telefon, QStringLiteral("+43"));
    QCOMPARE(g.Fax, QStringLiteral("???"));
    QCOMPARE(g.eMail, QStringLiteral("a@b"));
    QCOMPARE(g.VereinsID, QStringLiteral("0000"));
    QCOMPARE_BYTES(g.zuBytes(), soll);
  }

  void kampfrichter() {
    const QByteArray soll = Goldbytes(288, {{0, "04 57 65 69 DF"},  // "Weiß"
                                            {31, "03"},
                                            {33, "01"},     // section 1
                                            {287, "01"}});  // section 255
    TKampfrichter k;
    k.Name = QStringLiteral("Weiß");
    k.Gruppe = 3;
    // One byte per section from offset 32, section 0 included: section 1 is at 33 and section 255
    // at 287, the last byte of the record.
    k.Einsaetze[1] = k.Einsaetze[255] = true;
    QCOMPARE_BYTES(k.zuBytes(), soll);

    const TKampfrichter g = TKampfrichter::ausBytes(soll);
    QCOMPARE(g.Name, k.Name);
    QCOMPARE(g.Gruppe, 3);
    QCOMPARE(g.Einsaetze, k.Einsaetze);
  }

  // Bytes behind a length byte mean nothing when read and are 0 when written.
  void bytesHinterDerLaenge() {
    // Length 2 with five characters stored: AB is the name, and CDE is gone once the record is
    // written again.
    QByteArray b = Goldbytes(288, {{0, "02 41 42 43 44 45"}, {31, "01"}});
    const TKampfrichter k = TKampfrichter::ausBytes(b);
    QCOMPARE(k.Name, QStringLiteral("AB"));
    QCOMPARE_BYTES(k.zuBytes(), Goldbytes(288, {{0, "02 41 42"}, {31, "01"}}));
  }

  void laengeUeberKapazitaet() {
    // "WkNr" holds 4 characters; a length byte of 5 is a damaged record.
    QVERIFY_THROWS_EXCEPTION(SatzBeschaedigt, TWettkampf::ausBytes(Goldbytes(774, {{2, "05 31 32 33 34 35"}})));
    // The length byte at the very capacity is fine.
    QCOMPARE(TWettkampf::ausBytes(Goldbytes(774, {{2, "04 31 32 33 34"}})).WkNr, QStringLiteral("1234"));
  }

  // Writing treats an overlong text differently from reading: the time is cut to its 8 characters
  // and XYZ is dropped without an exception.
  void textUeberKapazitaetWirdGekuerzt() {
    TMeldung m{1, QStringLiteral(" 1:23,45XYZ")};
    QCOMPARE(TMeldung::ausBytes(m.zuBytes()).Meldezeit, QStringLiteral(" 1:23,45"));
  }

  // Ł and ź have no code in Windows-1252. Writing throws, so the name cannot reach the file with
  // replacement characters in it.
  void zeichenAusserhalb1252() {
    TVerein v;
    v.Vereinsname = QStringLiteral("Łódź");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, v.zuBytes());
  }
};

QEL_KERNTEST_MAIN(TestSaetze)
#include "test_saetze.moc"
