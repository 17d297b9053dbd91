#pragma once
#include <QList>
#include <QTemporaryDir>

#include "common/Programmzustand.h"
#include "data/Meldedateien.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"

// A program folder for the entry dialog: Veranst.Tit, WkTitel.Dat (record 0 and
// the given events), MeldGeld.Dat to match, and both entry files holding the
// template and the given records as they are (Satznummer included), so that a
// test can lay out damaged files too. Bound as the program folder.
struct Meldeordner {
  QTemporaryDir ordner;

  explicit Meldeordner(const QList<TWettkampf>& wettkaempfe, const QList<TEinzelmeldung>& schwimmer = {},
                       const QList<TStaffelmeldung>& staffeln = {}, int maxEinzelmeldungen = 0) {
    TVeranstaltung kopf;
    kopf.Bezeichnung = QStringLiteral("Pokalschwimmen");
    kopf.Veranstaltungsort = QStringLiteral("Bonn");
    kopf.MaxEinzelmeldungen = static_cast<quint8>(maxEinzelmeldungen);
    ErzeugeDatei(Pfad("Veranst.Tit"), kopf);
    QList<TWettkampf> alle{TWettkampf{}};
    alle.append(wettkaempfe);
    ErsetzeDatei(Pfad("WkTitel.Dat"), Pfad("WkTitel.neu"), alle);
    ErsetzeDatei(Pfad("MeldGeld.Dat"), Pfad("MeldGeld.neu"), QList<TMeldegeld>(alle.size(), TMeldegeld{5.5}));
    QList<TEinzelmeldung> e{VorlageEinzel(false)};
    e.append(schwimmer);
    ErsetzeDatei(Pfad("EMeldung.Dat"), Pfad("EMeldung.neu"), e);
    QList<TStaffelmeldung> s{VorlageStaffel(false)};
    s.append(staffeln);
    ErsetzeDatei(Pfad("SMeldung.Dat"), Pfad("SMeldung.neu"), s);
    Programm::SetzeProgrammordner(ordner.path());
    Programm::Kopfsatz = kopf;
  }

  QString Pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
};

// An event; `geschlecht` M W X individual, m w x relay.
inline TWettkampf Wettkampf(const char* nummer, char geschlecht, const char* von = "u.ä.", const char* bis = "u.j.",
                            const QStringList& altersklassen = {}) {
  TWettkampf w;
  w.WkNr = QString::fromUtf8(nummer);
  w.BezeichnungD = w.BezeichnungE = w.BezeichnungF = QStringLiteral("100 m Freistil");
  w.Abschnitt = 1;
  w.Datum = QStringLiteral("17.04.2027");
  w.Geschlecht = geschlecht;
  w.JahrgangVon = QString::fromUtf8(von);
  w.JahrgangBis = QString::fromUtf8(bis);
  for (int i = 0; i < altersklassen.size() && i < 20; ++i) w.Altersklassen[i] = altersklassen[i];
  return w;
}

// A live swimmer at `position` with entries for the given event positions.
inline TEinzelmeldung Schwimmer(int position, const char* familienname, const char* vorname, const char* jahrgang,
                                char geschlecht, const QList<int>& wkIndizes = {}) {
  TEinzelmeldung s = VorlageEinzel(false);
  s.Satznummer = static_cast<qint16>(position);
  s.Familienname = QString::fromUtf8(familienname);
  s.Vorname = QString::fromUtf8(vorname);
  s.Jahrgang = QString::fromUtf8(jahrgang);
  s.Geschlecht = geschlecht;
  for (int i = 0; i < wkIndizes.size(); ++i) s.Meldungen[i] = {static_cast<qint16>(wkIndizes[i]), QStringLiteral(" 1:05,30")};
  return s;
}

inline TStaffelmeldung Staffel(int position, int nummer, const QString& altersklasse, char geschlecht,
                               const QList<int>& wkIndizes = {}) {
  TStaffelmeldung s = VorlageStaffel(false);
  s.Satznummer = static_cast<qint16>(position);
  s.StaffelNummer = static_cast<quint8>(nummer);
  s.Altersklasse = altersklasse;
  s.Geschlecht = geschlecht;
  for (int i = 0; i < wkIndizes.size(); ++i) s.Meldungen[i] = {static_cast<qint16>(wkIndizes[i]), QStringLiteral(" 2:05,30")};
  return s;
}
