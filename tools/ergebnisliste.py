#!/usr/bin/python3
# Writes a result list (format 8) of the large club of tools/bench.sh for its best-time
# benchmark: RESULTS individual times of its swimmers (Muster<i>, Max, DSV-ID 100000+i,
# born 1990 + i % 15) over the distances of its events, one in five without a DSV-ID
# (and some of those with the name in other case and blanks) so that they are found by
# name; times from a narrow range, so that equal times occur. The same seed gives the
# same list.
#   tools/ergebnisliste.py SWIMMERS RESULTS POOL SEED > list.dsv8
import random
import sys

schwimmer, anzahl, bahn, saat = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
zufall = random.Random(saat)
laeufe = [(m, t) for m in (50, 100, 150, 200) for t in "FRBSL"]
aus = sys.stdout
aus.write("FORMAT:Wettkampfergebnisliste;8;\r\n"
          "ERZEUGER:bench;1;bench@example.org;\r\n"
          f"VERANSTALTUNG:Messreihe {saat};Musterstadt;{bahn};AUTOMATISCH;\r\n"
          "VERANSTALTER:SG Veranstalter;\r\n"
          "AUSRICHTER:SG Veranstalter;Rhein, Lena;;;;;;;info@example.org;\r\n"
          "ABSCHNITT:1;01.03.2026;09:00;N;\r\n")
for nummer, (meter, technik) in enumerate(laeufe, 1):
    aus.write(f"WETTKAMPF:{nummer};E;1;1;{meter};{technik};GL;X;SW;;;\r\n")
    aus.write(f"WERTUNG:{nummer};E;{nummer};JG;0;9999;;OFFEN;\r\n")
aus.write("VEREIN:SV Blau-Weiss Musterstadt;4711;12;GER;\r\n")
for _ in range(anzahl):
    i = zufall.randrange(schwimmer)
    nummer = zufall.randrange(len(laeufe)) + 1
    meter = laeufe[nummer - 1][0]
    name, kennung = f"Muster{i}, Max", str(100000 + i)
    if zufall.random() < 0.2:
        kennung = "0"
        if zufall.random() < 0.3:
            name = f"MUSTER{i} ,  max"
    hundertstel = meter * 60 + zufall.randrange(200)
    zeit = f"00:{hundertstel // 6000:02d}:{hundertstel // 100 % 60:02d},{hundertstel % 100:02d}"
    geschlecht = "M" if i % 2 else "W"
    aus.write(f"PNERGEBNIS:{nummer};E;{nummer};1;;{name};{kennung};77;{geschlecht};{1990 + i % 15};;"
              f"SV Blau-Weiss Musterstadt;4711;{zeit};;;;;;\r\n")
aus.write("DATEIENDE\r\n")
