/*
 * Writes four record files straight into a folder, which nothing here creates: the header, then
 * events and fees as two lists of equal length, then the clubs.
 */
#pragma once
#include <QDir>
#include <QStringList>

#include "data/Saetze.h"
#include "data/Satzdatei.h"

// A small competition folder: the organiser's four files, one event per date,
// and the club file with `vereine` records (1: only the organiser's address).
inline void LegeWettkampfAn(const QString& ordner, const QStringList& daten = {QStringLiteral("01.06.2024")},
                            int vereine = 1) {
  const QDir d(ordner);
  TVeranstaltung kopf;
  kopf.Bezeichnung = QStringLiteral("Pfingstschwimmfest");
  kopf.Veranstaltungsort = QStringLiteral("Stadtbad Süd");
  ErzeugeDatei(d.filePath(QStringLiteral("Veranst.Tit")), kopf);

  // Record 0 belongs to no date: it is a default event here and 10.0 in the fee list. Date i
  // therefore goes to record i + 1 in both lists, and two dates give three records each.
  QList<TWettkampf> wettkaempfe{TWettkampf{}};
  QList<TMeldegeld> gelder{TMeldegeld{10.0}};
  for (int i = 0; i < daten.size(); ++i) {
    TWettkampf w;
    w.WkNr = QString::number(i + 1);
    w.BezeichnungD = QStringLiteral("100 m Freistil");
    w.Datum = daten[i];
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    wettkaempfe.append(w);
    gelder.append(TMeldegeld{4.5});
  }
  ErsetzeDatei(d.filePath(QStringLiteral("WkTitel.Dat")), d.filePath(QStringLiteral("WkTitel.tmp")), wettkaempfe);
  ErsetzeDatei(d.filePath(QStringLiteral("MeldGeld.Dat")), d.filePath(QStringLiteral("MeldGeld.tmp")), gelder);

  QList<TVerein> vereinsliste;
  // Clubs after the first all get the same name and address, so they cannot be told apart.
  for (int i = 0; i < vereine; ++i) {
    TVerein v;
    v.Vereinsname = i == 0 ? QStringLiteral("Ausrichter SV") : QStringLiteral("SC Delphin");
    v.eMail = QStringLiteral("meldung@example.org");
    vereinsliste.append(v);
  }
  ErsetzeDatei(d.filePath(QStringLiteral("m_Verein.dat")), d.filePath(QStringLiteral("m_Verein.tmp")), vereinsliste);
}
