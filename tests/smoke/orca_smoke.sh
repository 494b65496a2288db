#!/usr/bin/env bash
# The calendar with a real screen reader: Orca 43 without sound on a private
# session bus (x_sitzung.sh), the program in Xvfb with openbox, driven by
# xdotool and judged by what Orca's debug log says it spoke (orca_smoke.py).
#   orca_smoke.sh PROGRAM gang   the walk: keys -> words heard, Orca's focus
#   orca_smoke.sh PROGRAM druck  a minute of month changes and resizes with
#                                Orca listening: no dead objects asked for
set -euo pipefail
programm=$(readlink -f "$1")
modus=${2:-gang}
skript=$(dirname "$(readlink -f "$0")")/orca_smoke.py

source "$(dirname "$0")/x_sitzung.sh"
x_starten 1280x1024
# Both settings files, so that no start-up message is shown; the size panel's
# width is 600.
einstellungen_schreiben 600 400 420 137
# The walk with the holidays of Bavaria chosen, as the menu keeps them.
[ "$modus" = druck ] || printf '[Feiertage]\r\nLand=BY\r\n' >>"$arbeit/prog/data1.ini"
vorleserbus_starten
# The walk reads Orca's focus from its full log and also explores with the
# mouse; the stress run keeps Orca's own work small, with only what it speaks.
if [ "$modus" = druck ]; then orca_starten info; else orca_starten all maus; fi

programm_starten "$programm"
haupt=$(hauptfenster_finden --keine-meldung) || fail "no main window appeared"
xdotool windowactivate --sync "$haupt" 2>/dev/null || true

LC_ALL=de_DE.UTF-8 timeout $((240 + ${ORCA_DRUCK_SEKUNDEN:-60})) /usr/bin/python3 "$skript" "$modus" "$arbeit" "$haupt" ||
    fail "what Orca said: see above"
programm_ende_abwarten
echo "Orca: every step heard ($modus)"
