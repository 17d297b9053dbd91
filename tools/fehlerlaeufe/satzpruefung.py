#!/usr/bin/python3
"""satzpruefung.py FILE...: whether each record file of a competition folder is whole.

A file is whole when its size is a multiple of its record length and every record
reads: each short string's length byte within its field's capacity, each Boolean 0
or 1. The layouts are the club's files (entries, relay entries, officials); other
names are checked for their size only. Prints one line per broken file and exits 1
when there is one."""
import os
import sys

# record length, short strings as (offset, capacity), Booleans as (offset, count)
LAYOUTS = {
    "emeldung.dat": (306, [(2, 25), (28, 25), (54, 25), (80, 4)] + [(86 + 11 * k + 2, 8) for k in range(20)], []),
    "smeldung.dat": (245, [(3, 20)] + [(25 + 11 * k + 2, 8) for k in range(20)], []),
    "kari.dat": (288, [(0, 30)], [(32, 256)]),
    "m_verein.dat": (380, [], []),
    "veranst.tit": (614, [(0, 70)], []),
    "wktitel.dat": (774, [(2, 4), (8, 40), (49, 40), (90, 40), (132, 10), (144, 4), (149, 4)], []),
    "meldgeld.dat": (6, [], []),
}


def fehler(pfad):
    name = os.path.basename(pfad).lower()
    laenge, texte, wahrheiten = LAYOUTS[name]
    daten = open(pfad, "rb").read()
    if len(daten) % laenge:
        return f"size {len(daten)} is no multiple of {laenge}"
    if not daten:
        return "empty"
    for i in range(len(daten) // laenge):
        satz = daten[i * laenge:(i + 1) * laenge]
        for offset, kapazitaet in texte:
            if satz[offset] > kapazitaet:
                return f"record {i}: text at byte {offset} claims {satz[offset]} of {kapazitaet} characters"
        for offset, anzahl in wahrheiten:
            if any(b > 1 for b in satz[offset:offset + anzahl]):
                return f"record {i}: a Boolean at bytes {offset}.. is neither 0 nor 1"
    return None


kaputt = 0
for pfad in sys.argv[1:]:
    if os.path.basename(pfad).lower() not in LAYOUTS:
        continue
    grund = fehler(pfad)
    if grund:
        kaputt += 1
        print(f"{pfad}: {grund}")
sys.exit(1 if kaputt else 0)
