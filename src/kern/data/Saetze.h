#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// The fixed-size records of the data files, byte for byte. Every type has
// Groesse, ausBytes (throws SatzBeschaedigt) and zuBytes (unused bytes 0).

// Veranst.Tit, record 0: the competition header.
struct TVeranstaltung {
  static constexpr int Groesse = 614;
  static constexpr int OrtKapazitaet = 559 - 72;  // the venue ends before offset 559
  QString Bezeichnung;                            // 70
  QString Veranstaltungsort;                      // at 71
  quint8 MaxEinzelmeldungen = 0;
  bool ZeitMitStunden = false;

  static TVeranstaltung ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// WkTitel.Dat: record k (1..) is the event with WkIndex k; record 0 is no event.
struct TWettkampf {
  static constexpr int Groesse = 774;
  QString WkNr;  // 4
  bool NichtMeldbar = false;
  QString BezeichnungD, BezeichnungE, BezeichnungF;  // 40 each
  quint8 Abschnitt = 0;
  QString Datum;                          // "dd.mm.yyyy"
  char Geschlecht = 'M';                  // M W X individual, m w x relay
  QString JahrgangVon;                    // 4 digits or "u.ä."
  QString JahrgangBis;                    // 4 digits or "u.j."
  std::array<QString, 20> Altersklassen;  // 30 each, empty = unused

  static TWettkampf ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// MeldGeld.Dat: record 0 the flat fee, record k the fee of event k.
struct TMeldegeld {
  static constexpr int Groesse = 6;
  double Betrag = 0.0;

  static TMeldegeld ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// One of the 20 entry slots of a swimmer or team.
struct TMeldung {
  static constexpr int Groesse = 11;
  qint16 WkIndex = 0;  // 0 = empty slot
  QString Meldezeit;   // stored form of the entry time, 8 characters

  static TMeldung ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};
inline constexpr int AnzahlMeldungen = 20;  // entry slots of a swimmer or team
using TMeldungen = std::array<TMeldung, AnzahlMeldungen>;

// EMeldung.Dat: one swimmer.
struct TEinzelmeldung {
  static constexpr int Groesse = 306;
  qint16 Satznummer = 0;
  QString Familienname, Vorname, WkPass;  // 25 each
  QString Jahrgang;                       // 4
  char Geschlecht = 'M';
  TMeldungen Meldungen;

  static TEinzelmeldung ausBytes(const QByteArray& b);
  // The person fields alone, the slots left empty: for lists that show no entries.
  static TEinzelmeldung ohneMeldungenAusBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// SMeldung.Dat: one relay team.
struct TStaffelmeldung {
  static constexpr int Groesse = 245;
  qint16 Satznummer = 0;
  quint8 StaffelNummer = 1;
  QString Altersklasse;  // 20
  char Geschlecht = 'M';
  TMeldungen Meldungen;

  static TStaffelmeldung ausBytes(const QByteArray& b);
  // The team fields alone, the slots left empty: for lists that show no entries.
  static TStaffelmeldung ohneMeldungenAusBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// m_Verein.dat: record 0 the organiser's entry address, record 1 the entering club.
struct TVerein {
  static constexpr int Groesse = 380;
  quint16 Reserviert = 0;                                                 // written back as read
  QString Vereinsname;                                                    // 40
  QString Verband;                                                        // 3: "#nn" or a FINA nation code
  QString Ansprechpartner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;  // 40 each
  QString VereinsID;                                                      // 4

  static TVerein ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};

// Kari.Dat: record 0 a placeholder, records 1.. the officials.
struct TKampfrichter {
  static constexpr int Groesse = 288;
  static constexpr int NamensLaenge = 30;
  static constexpr int MaxAbschnitte = 255;         // sections 1..255 of the list
  QString Name;                                     // NamensLaenge
  quint8 Gruppe = 0;                                // 1..3; 0 only in record 0
  std::array<bool, MaxAbschnitte + 1> Einsaetze{};  // element i: the i-th section of the list

  static TKampfrichter ausBytes(const QByteArray& b);
  QByteArray zuBytes() const;
};
