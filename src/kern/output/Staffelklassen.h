#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "kern/data/Saetze.h"
#include "kern/dsv/Wettkampfdefinition.h"

// A relay team's class as the club entry list wants it: years of birth (JG) or
// ages (AK) with their bounds, "0" for an open bound.
struct Staffelklasse {
  QString Typ = QStringLiteral("JG");
  QString Von = QStringLiteral("0"), Bis = QStringLiteral("0");
  bool Erkannt = false;  // false: the class text said nothing readable, the team is written as open
  QString Name;          // the definition's WERTUNG name, whole; empty when the class was not found there
  bool operator==(const Staffelklasse&) const = default;
};

// The class named `altersklasse` of a team entered in the events `wettkaempfe`: the
// bounds of the kept definition's WERTUNG of that name, or else what the name says
// ("offen", "2008 - 2010", "Jahrgang 2012", "Jugend B", "AK 100+"), or else what the
// user told for it (`erzaehlt`: name -> "JG;2008;2010").
Staffelklasse KlasseDerStaffel(const QString& altersklasse, const std::optional<Wettkampfdefinition>& definition,
                               const QList<int>& wettkaempfe, const QMap<QString, QString>& erzaehlt = {});
// The numbers of the events a team is entered in; a slot beyond the events is left out.
QList<int> Wettkampfnummern(const TStaffelmeldung& staffel, const QList<TWettkampf>& wettkaempfe);

// The classes of the teams `staffeln` (their events looked up in `wettkaempfe`) that
// neither the definition nor their names give bounds to, each once.
QStringList UnlesbareKlassen(const QList<TStaffelmeldung>& staffeln, const QList<TWettkampf>& wettkaempfe,
                             const std::optional<Wettkampfdefinition>& definition);

// "JG;2008;2010" as a class; not recognised when it is not one.
Staffelklasse KlasseAusText(const QString& typVonBis);
