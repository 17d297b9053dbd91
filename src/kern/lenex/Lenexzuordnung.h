#pragma once
#include <QChar>
#include <QString>
#include <optional>

#include "kern/data/Wettkampftitel.h"
#include "kern/lenex/Lenex.h"

// Lenex's values in the federation's forms, one rule each for every reader of Lenex.

// The course of a swim style (relays with their swimmers); nullopt for a stroke or
// technique no DSV event has.
std::optional<Strecke> DsvStrecke(const LenexSchwimmart& art);
// The pool length as the DSV lists write it; X for a course they have none for (yards).
QString DsvBahn(const QString& kurs);
// The round's letter: TIM E, PRE V, SEM and QUA Z, FIN F, SOP SOS SOQ A, GER.RES N;
// nullopt for a round the federation's lists do not know (FHT, TIMETRIAL, EXTRAHEATS).
std::optional<QChar> DsvRunde(const QString& runde);
// M, W, X from M, F, X and A (an event open to all); empty for anything else.
QChar DsvGeschlecht(const QString& geschlecht);
