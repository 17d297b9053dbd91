#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"
#include "kern/data/Staffelpersonen.h"

// The relay legs as the entry lists (RTF, printed, the overview) show them under a
// team's entry: "1. Adler, Anton (1995)", in position order; a leg without a
// swimmer (deleted) is left out.
QStringList Beinzeilen(const QList<Staffelperson>& beine, const TStaffelmeldung& team, const QString& wkNr);

// The lines all teams' legs add to the entry list, for its page count.
int AnzahlBeinzeilen(const QList<Staffelperson>& beine, const QList<TStaffelmeldung>& staffeln,
                     const QList<TWettkampf>& wettkaempfe);
