#pragma once
#include <QString>
#include <QStringList>

// A generated competition folder of any size, for the tests of the creation run
// and for the export benchmark: the organiser's four files, Bemerk.Dat, and a
// club with swimmers, relay teams and officials whose entries cycle through the
// events that fit them (the teams' relay events follow the swimmers' events).
struct Testwettkampf {
  QString Veranstaltungsort = QStringLiteral("Köln");
  QString Vereinsname = QStringLiteral("SV Blau-Weiß Musterstadt");
  QString LetztesDatum = QStringLiteral("13.05.2007");
  QString VeranstalterMail = QStringLiteral("meldung@veranstalter.example");
  int Wettkaempfe = 10;
  int Schwimmer = 3;
  int Staffeln = 1;
  int MeldungenJeMeldung = 2;  // used slots of every swimmer and team, at most 20
  int Kampfrichter = 1;
  QStringList Bemerkungen{QStringLiteral("Wir kommen mit dem Bus.")};
};

// Writes the folder's files; raises DateiFehler on failure.
void ErstelleTestwettkampf(const QString& ordner, const Testwettkampf& t);
