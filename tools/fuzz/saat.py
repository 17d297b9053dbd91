#!/usr/bin/python3
"""Seed inputs of every fuzz target from competition folders (made by qel-wettkampf-erstellen).

    saat.py ZIELORDNER WETTKAMPFORDNER...

Writes ZIELORDNER/<target>/<n> in the input layout each target of tools/fuzz/ reads."""
import os
import struct
import sys

ORDNERDATEIEN = ["Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "m_Verein.dat",
                 "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat", "Bemerk.Dat"]
DATEITRENNER = b"\n--qel-datei--\n"
# file -> the first byte of satzdateien.cpp
SATZART = {"Veranst.Tit": 0, "WkTitel.Dat": 1, "MeldGeld.Dat": 2, "m_Verein.dat": 3,
           "EMeldung.Dat": 4, "SMeldung.Dat": 5, "Kari.Dat": 6, "Bemerk.Dat": 7}
MITGLIEDER = [
    "Familienname;Vorname;Jahrgang;Geschlecht;Namenzusatz\r\nMeier;Anna;2008;W;\r\nvan Dijk;Ludwig;2007;m;van\r\n"
    .encode("utf-8"),
    "\ufeffSurname,First name,Year,Sex\n\"Smith, jr.\",\"Jo\"\"hn\",2009,male\nMüller,Zoë,2010,F\n".encode("utf-8"),
    "Nom\tPrénom\tAnnée\tSexe\nLefèvre\tAnaïs\t2011\tfemme\n".encode("cp1252"),
]
# A small invitation, for when the Lenex samples are not beside the project.
LENEX = (b'<?xml version="1.0" encoding="UTF-8"?>\n<LENEX version="3.0"><MEETS><MEET name="M" city="C" nation="GER" '
         b'course="SCM"><AGEDATE type="YEAR" value="2027-01-01" /><FEES><FEE type="CLUB" value="100" /></FEES>'
         b'<SESSIONS><SESSION number="1" date="2027-01-01"><EVENTS><EVENT eventid="1" number="1" gender="F">'
         b'<SWIMSTYLE distance="50" relaycount="1" stroke="FREE" /><FEE value="600" /><AGEGROUPS>'
         b'<AGEGROUP agegroupid="1" agemin="-1" agemax="-1" /></AGEGROUPS></EVENT></EVENTS></SESSION></SESSIONS>'
         b'<CLUBS><CLUB name="V"><ATHLETES><ATHLETE athleteid="1" lastname="A" firstname="B" gender="F" '
         b'birthdate="2014-01-01" license="1"><RESULTS><RESULT resultid="1" eventid="1" swimtime="00:00:30.00" />'
         b'</RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>\n')
ZEITEN = [b"\x00 1:23,45", b"\x01 1:02:03,45", b"\x02" + b"\x01\x02\x03\x04\x05",
          b"\x02" + bytes(range(6)), b"\x03" + bytes(range(1, 8)), b"\x03" + bytes(range(8)), b"\x00"]


def lies(ordner, name):
    pfad = os.path.join(ordner, name)
    if not os.path.exists(pfad):
        return None
    with open(pfad, "rb") as f:
        return f.read()


def main():
    ziel, ordner = sys.argv[1], sys.argv[2:]
    saat = {}

    def neu(art, inhalt):
        saat.setdefault(art, []).append(inhalt)

    for o in ordner:
        dateien = {n: lies(o, n) for n in ORDNERDATEIEN}
        bild = b""
        for n in ORDNERDATEIEN:
            if dateien[n] is None:
                break
            bild += dateien[n] + DATEITRENNER
        neu("pruefung", bild)
        neu("erstellungslauf", bild)
        for n, inhalt in dateien.items():
            if inhalt is None:
                continue
            neu("satzdateien", bytes([SATZART[n]]) + inhalt)
            neu("cp1252", inhalt[:400])
        geld = dateien["MeldGeld.Dat"] or b""
        for i in range(0, min(len(geld), 60), 6):
            neu("real48", geld[i:i + 6] + struct.pack("<d", 5.5 * (i + 1)))
        # the head of meldedatei.cpp: kind and step count, then 7 steps (place, mark at 1, 0)
        for art, n in ((0, "EMeldung.Dat"), (1, "SMeldung.Dat")):
            if dateien[n] is not None:
                neu("meldedatei", bytes([art | (5 << 1)]) + bytes([1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 2, 1, 0])
                    + dateien[n])
    for m in MITGLIEDER:
        neu("mitgliederliste", m)
    neu("real48", bytes(14))
    for z in ZEITEN:
        neu("zeiten", z)
    neu("cp1252", "Müller €‰ Œ".encode("utf-16-le"))
    # the federation's lists of other projects, as they are, where they are given beside the project
    geteilt = os.environ.get("QEL_GETEILT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                             "..", "shared")
    proben = os.path.join(geteilt, "dsv-samples")
    if not os.path.isdir(proben):
        print("saat.py: no DSV samples in " + os.path.normpath(proben) + "; the list reader starts from no seed",
              file=sys.stderr)
    for wurzel, _, namen in sorted(os.walk(proben)):
        for n in sorted(namen):
            if n.lower().endswith((".dsv7", ".dsv8")):
                with open(os.path.join(wurzel, n), "rb") as f:
                    neu("dsvliste", f.read())
    # the Lenex samples beside the project, as they are
    neu("lenex", LENEX)
    muster = os.path.join(geteilt, "lenex-samples")
    for wurzel, _, namen in os.walk(muster):
        for n in sorted(namen):
            if n.lower().endswith((".lef", ".lxf")):
                with open(os.path.join(wurzel, n), "rb") as f:
                    neu("lenex", f.read())
    for art, liste in saat.items():
        os.makedirs(os.path.join(ziel, art), exist_ok=True)
        for i, inhalt in enumerate(liste):
            with open(os.path.join(ziel, art, str(i)), "wb") as f:
                f.write(inhalt)


if __name__ == "__main__":
    main()
