#pragma once
#include <QStringList>
#include <QStringView>
#include <optional>

// Lenex's value forms. A swim time is "HH:MM:SS.hh" or "NT"; in hundredths, -1 for no
// time ("NT", and "00:00:00.00", which real files write for none); nullopt for text
// that is no swim time.
std::optional<qint64> LenexZeitInHundertstel(QStringView text);

// The value lists a reader checks against.
namespace Lenexwerte {
extern const QStringList Bahnen;  // course: LCM, SCM, …, OPEN
extern const QStringList Lagen;   // SWIMSTYLE@stroke
extern const QStringList Techniken;
extern const QStringList Runden;  // EVENT@round, with EXTRAHEATS as real files write it
extern const QStringList Zeitmessungen;
extern const QStringList Altersdatumtypen;
extern const QStringList Gebuehrtypen;  // FEE@type in MEET and SESSION
extern const QStringList Meldestatus;   // ENTRY@status, with DNS as real files write it
extern const QStringList Ergebnisstatus;
extern const QStringList Positionsstatus;  // RELAYPOSITION@status
extern const QStringList Vereinstypen;
extern const QStringList Pflichtzeittypen;
}  // namespace Lenexwerte
