# Shared parts of the fault runs, sourced by the scripts beside it:
#   source "$(dirname "$0")/gemeinsam.sh" "$@"    (BIN COUNT as the first two arguments)
# sets bin, anzahl, quelle, arbeit (removed at exit, after the hooks in aufraeumen_vorher)
# and cli, and offers the helpers below. Dialog actions run offscreen.
set -uo pipefail
bin=$(cd "${1:?BIN}" && pwd); anzahl=${2:?COUNT}
quelle=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
hier=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cli=$bin/qel-transfer-cli
dialog=$bin/qel-fehlerlauf-dialog
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
export CUPS_SERVER=/nonexistent/cups.sock  # no printer in sight: a printout becomes a PDF file
arbeit=$(mktemp -d)
aufraeumen_vorher=()  # commands run before the work folder goes (umount ...)
fl_aufraeumen() {
  local befehl
  for befehl in "${aufraeumen_vorher[@]}"; do eval "$befehl"; done
  rm -rf "$arbeit"
}
trap fl_aufraeumen EXIT

# The files of a competition folder that hold its data.
fl_datendateien=(EMeldung.Dat SMeldung.Dat Kari.Dat m_Verein.dat Bemerk.Dat Veranst.Tit WkTitel.Dat MeldGeld.Dat)

# fl_wettkampf FOLDER: the demo competition with a club, entries and officials.
fl_wettkampf() { "$bin/qel-wettkampf-erstellen" "$quelle/demo/demo-mit-meldungen.json" "$1" >/dev/null || exit 2; }

# fl_liste FILE N: a member list of N swimmers whose names are letters only (Baaa, Baab, ...).
fl_liste() {
  {
    echo 'Familienname;Vorname;Jahrgang;Geschlecht'
    awk -v n="$2" 'BEGIN { a = "abcdefghijklmnopqrstuvwxyz"
      for (i = 0; i < n; i++)
        printf "B%s%s%s;Tim;2010;M\n", substr(a, int(i / 676) % 26 + 1, 1), substr(a, int(i / 26) % 26 + 1, 1), substr(a, i % 26 + 1, 1) }'
  } >"$1"
}

# fl_befehl NAME FOLDER: sets `befehl` to the command line of one action on FOLDER:
#   import (the swimmer import of $arbeit/liste.csv), export (the creation run without
#   printing), speichern, sortieren, staffel-sortieren, kari-loeschen (the dialogs').
fl_befehl() {
  case $1 in
    import) befehl=("$cli" import-swimmers "$2" --from-csv "$arbeit/liste.csv") ;;
    export) befehl=("$cli" export "$2" --declarations-confirmed --no-print) ;;
    *) befehl=("$dialog" "$2" "$1") ;;
  esac
}

# fl_aktion NAME FOLDER: runs the action, its messages on stderr; as the user fl_als
# names (a setpriv command line) when it is set.
fl_als=()
fl_aktion() {
  local befehl
  fl_befehl "$1" "$2"
  "${fl_als[@]}" "${befehl[@]}" >/dev/null
}

# fl_vorbereiten FOLDER ACTION: the folder each round of ACTION starts from.
fl_vorbereiten() {
  fl_wettkampf "$1"
  case $2 in
    sortieren) fl_aktion import "$1" && fl_aktion speichern "$1" ;;  # a swimmer out of order
    staffel-sortieren)  # the first team deleted: the template marked -1 in its place
      { printf '\377\377'; tail -c +3 "$1/SMeldung.Dat" | head -c 243; } | dd of="$1/SMeldung.Dat" bs=245 seek=1 conv=notrunc status=none ;;
    export) fl_aktion export "$1" ;;  # an archive of an earlier run is there
  esac
}

# fl_ms: milliseconds since some moment, for choosing kill moments (nothing is timed).
fl_ms() { echo $(($(date +%s%N) / 1000000)); }

# fl_spur LOG FOLDER COMMAND...: runs COMMAND once under strace and writes to LOG one
# line "SYSCALL N" per system call on a file of FOLDER, N counting that call in its
# thread, as strace's injection counts it.
fl_aufrufe=openat,write,pwrite64,writev,ftruncate,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,link,linkat,close,mkdir,mkdirat
fl_spur() {
  local log=$1 ordner=$2; shift 2
  strace -f -y -qq -o "$arbeit/spur.roh" -e trace="$fl_aufrufe" "$@" >/dev/null 2>&1
  awk -v ordner="$ordner" '
    $2 ~ /^<\.\.\./ { next }
    { name = $2; sub(/\(.*/, "", name); n = ++zahl[$1 " " name]
      if (index($0, ordner "/") || index($0, ordner ">")) print name, n }' "$arbeit/spur.roh" >"$log"
}

# fl_toete_bei LOG COMMAND...: runs COMMAND and kills it with SIGKILL at a system call
# picked at random from LOG (fl_spur). Returns 0 when it was killed.
fl_toete_bei() {
  local log=$1 zeilen aufruf n; shift
  zeilen=$(wc -l <"$log")
  ((zeilen > 0)) || return 1
  read -r aufruf n < <(sed -n "$((RANDOM % zeilen + 1))p" "$log")
  (strace -f -qq -o /dev/null -e trace="$aufruf" -e inject="$aufruf":signal=KILL:when="$n" "$@" >/dev/null 2>&1
    exit $?) 2>/dev/null
  (($? == 137))  # strace ends with the status of its child
}

# fl_toete_nach MS COMMAND...: runs COMMAND and kills it with SIGKILL at a random
# moment within its first MS milliseconds. Returns 0 when it was killed.
fl_toete_nach() {
  local bis=$1 pid; shift
  "$@" >/dev/null 2>&1 &  # the program itself, no shell between
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % (bis > 999 ? 999 : bis + 1))))"
  local getroffen=1
  kill -KILL "$pid" 2>/dev/null && getroffen=0
  wait "$pid" 2>/dev/null
  return $getroffen
}

# fl_sperre_altern FOLDER: a lock a killed run left is aged past the wait for an
# unreadable one (one of a dead process is taken over at once).
fl_sperre_altern() {
  local sperre=$1/.qel-transfer.lock
  [[ -e $sperre ]] && touch -d "@$(($(date +%s) - 11))" "$sperre"
  return 0
}

# fl_kopie FOLDER COPY: the folder's data files as they are now.
fl_kopie() {
  rm -rf "$2"; mkdir -p "$2"
  local d
  for d in "${fl_datendateien[@]}"; do [[ -e $1/$d ]] && cp -p "$1/$d" "$2/"; done
  return 0
}

# fl_alt_oder_neu FOLDER BEFORE AFTER: every data file the same as in BEFORE or as in
# AFTER (missing counts as a state of its own) and whole. Prints one line per fault;
# returns the number of faults.
geprueft=0  # the scripts count the files they looked at here
fl_alt_oder_neu() {
  local ordner=$1 vorher=$2 nachher=$3 d fehler=0
  for d in "${fl_datendateien[@]}"; do
    if [[ -e $ordner/$d ]]; then
      cmp -s "$ordner/$d" "$vorher/$d" 2>/dev/null || cmp -s "$ordner/$d" "$nachher/$d" 2>/dev/null || {
        echo "  $d is neither the old nor the new file ($(stat -c %s "$ordner/$d") bytes)"; fehler=$((fehler + 1)); }
    elif [[ -e $vorher/$d || -e $nachher/$d ]]; then
      echo "  $d is gone"; fehler=$((fehler + 1))
    fi
  done
  fl_ganz "$ordner" || fehler=$((fehler + 1))
  return $fehler
}

# fl_ganz FOLDER: every record file whole; prints one line per broken one.
fl_ganz() { /usr/bin/python3 "$hier/satzpruefung.py" "$1"/* | sed 's/^/  broken: /'; }

# fl_reste FOLDER: the temporary files and the lock left in FOLDER, and what stands in
# its Export beside the archives.
fl_reste() {
  ls -A "$1" | grep -iE '\.(tmp|neu)$|^\.qel-transfer\.lock'
  [[ -d $1/Export ]] && ls -A "$1/Export" | grep -v '\.Zip$'
  return 0
}

# fl_gleich FOLDER COPY: the data files the same as in COPY.
fl_gleich() {
  local d
  for d in "${fl_datendateien[@]}"; do
    if [[ -e $2/$d ]]; then cmp -s "$1/$d" "$2/$d" || return 1; elif [[ -e $1/$d ]]; then return 1; fi
  done
}

# fl_ablehnung CODE STDERR-FILE: the faults of a refused action: an exit status other than
# the 1 or 2 of a refusal, or other than one plain line on stderr.
fl_ablehnung() {
  (($1 == 1 || $1 == 2)) || printf '\n  exit %s, not the 1 or 2 of a refusal' "$1"
  # the offscreen platform's notice about window size hints is Qt's, not the program's
  (($(grep -vc '^This plugin does not support propagateSizeHints()$' "$2") == 1)) ||
    printf '\n  not one line on stderr: %s' "$(head -c 400 "$2")"
}

# fl_befund WHERE: counts a round whose findings `befund` holds as a fault in `fehler`,
# and shows the first three.
fehler=0
fl_befund() {
  [[ -n ${befund//[$'\n ']/} ]] || return 0
  fehler=$((fehler + 1))
  ((fehler <= 3)) && echo "$1:$befund" >&2
  return 0
}

# fl_zusammenfassung NAME RUNS KILLS FILES FAULTS [WORD=N...]: the one line every fault
# run prints, with what else it counted; exits 1 when FAULTS > 0.
fl_zusammenfassung() {
  echo "$1: runs=$2 kills=$3 files-checked=$4 faults=$5${6:+ ${*:6}}"
  (($5 == 0))
}

# fl_ergebnisliste FILE N MEET: a result list of the meet MEET with N results of the
# demo's club (SG Neptun Düsseldorf, 2345) in 50 m butterfly, each of its own swimmer.
fl_ergebnisliste() {
  {
    printf 'FORMAT:Wettkampfergebnisliste;8;\r\nERZEUGER:Hand;1;hand@example.org;\r\n'
    printf 'VERANSTALTUNG:%s;Leipzig;25;AUTOMATISCH;\r\nVERANSTALTER:SV Leipzig;\r\n' "$3"
    printf 'AUSRICHTER:SV Leipzig;Rhein, Lena;;;;;;;info@example.org;\r\nABSCHNITT:1;01.03.2026;09:00;N;\r\n'
    printf 'WETTKAMPF:1;E;1;1;50;S;GL;W;SW;;;\r\nWERTUNG:1;E;1;JG;0;9999;;OFFEN;\r\n'
    printf 'VEREIN:SG Neptun Düsseldorf;2345;17;GER;\r\n'
    awk -v n="$2" 'BEGIN { a = "abcdefghijklmnopqrstuvwxyz"
      for (i = 0; i < n; i++)
        printf "PNERGEBNIS:1;E;1;1;;B%s%s%s, Tim;;%d;M;2010;;SG Neptun Düsseldorf;2345;00:00:%02d,%02d;;;;;;\r\n",
          substr(a, int(i / 676) % 26 + 1, 1), substr(a, int(i / 26) % 26 + 1, 1), substr(a, i % 26 + 1, 1),
          i + 1, 30 + i % 29, i % 100 }'
    printf 'DATEIENDE\r\n'
  } >"$1"
}

# fl_ausschreibung FILE: a small meet definition of format 8 with three events.
fl_ausschreibung() {
  printf '%s\r\n' 'FORMAT:Wettkampfdefinitionsliste;8;' 'ERZEUGER:Hand;1;hand@example.org;' \
    'VERANSTALTUNG:Fehlerlauf-Meeting;Leipzig;25;AUTOMATISCH;' \
    'VERANSTALTUNGSORT:Schwimmhalle;Weg 1;04109;Leipzig;GER;;;;' 'VERANSTALTER:SV Leipzig;' \
    'AUSRICHTER:SV Leipzig;Rhein, Lena;;;;;;;info@example.org;' 'MELDEADRESSE:Rhein, Lena;;;;;;;meldung@example.org;' \
    'AUSSCHREIBUNGIMNETZ:https://example.org/meeting;' 'MELDESCHLUSS:01.03.2026;18:00;' 'ABSCHNITT:1;15.03.2026;08:00;08:30;09:00;N;' \
    'WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;' 'WETTKAMPF:2;V;1;;200;B;GL;M;SW;;;' 'WETTKAMPF:3;V;1;4;50;F;GL;X;SW;;;' \
    'WERTUNG:1;V;1;JG;0;9999;;Offen;' 'WERTUNG:2;V;2;JG;0;9999;;Offen;' 'WERTUNG:3;V;3;JG;0;9999;;Offen;' \
    'MELDEGELD:Einzelmeldegeld;5,00;;' 'MELDEGELD:Staffelmeldegeld;10,00;;' 'DATEIENDE' >"$1"
}

# The files import-meet makes in a new competition folder.
fl_neuer_ordner=(Veranst.Tit WkTitel.Dat MeldGeld.Dat m_Verein.dat EMeldung.Dat SMeldung.Dat Kari.Dat Bemerk.Dat
  Ausschreibung.dsv8)

# fl_ganz_neu FOLDER: what is wrong with a competition folder import-meet made: a file
# missing, a record file broken, something left over. Prints one line each.
fl_ganz_neu() {
  local d
  for d in "${fl_neuer_ordner[@]}"; do [[ -f $1/$d ]] || echo "  $d is missing"; done
  fl_ganz "$1"
  ls -A "$1" | grep -vxF -f <(printf '%s\n' "${fl_neuer_ordner[@]}") | sed 's/^/  left over: /'
}

# The power-cut runs' disk: a 64 MB ext4 image loop-mounted at $platte, its copies
# mounted at $kopie; both unmounted at exit. Exits 77 (skipped) without root or a loop device.
fl_platte() {
  [[ $(id -u) -eq 0 ]] || { echo "SKIP: a loop mount needs root"; exit 77; }
  command -v mkfs.ext4 >/dev/null || { echo "SKIP: mkfs.ext4 is not installed"; exit 77; }
  platte=$arbeit/platte kopie=$arbeit/kopie
  mkdir "$platte" "$kopie"
  aufraeumen_vorher=('for m in "$kopie" "$platte"; do mountpoint -q "$m" && umount "$m"; done')
  truncate -s 64M "$arbeit/platte.img"
  mkfs.ext4 -q -F "$arbeit/platte.img"
  # commit=60: within a round nothing reaches the disk by itself, only what the action syncs
  mount -o loop,commit=60 "$arbeit/platte.img" "$platte" 2>/dev/null || { echo "SKIP: no loop device"; exit 77; }
}
