#!/usr/bin/env bash
# The calendar through a real screen reader's interface: the program in a real
# X server with openbox, on a private session bus with the AT-SPI bus and its
# registry, read and driven by vorleser_smoke.py (pyatspi): the tree of both
# windows, the names announced for arrow keys in the month grid, and the
# events of a day clicked in the year window.
#   vorleser_smoke.sh PROGRAM
set -euo pipefail
programm=$(readlink -f "$1")
skript=$(dirname "$(readlink -f "$0")")/vorleser_smoke.py

source "$(dirname "$0")/x_sitzung.sh"
x_starten 1280x1024
# Both settings files, so that no start-up message is shown.
einstellungen_schreiben 600 400 420 137

# A session bus of our own, the accessibility bus and its registry on it.
vorleserbus_starten
programm_starten "$programm"
haupt=$(hauptfenster_finden --keine-meldung) || fail "no main window appeared"
xdotool windowactivate --sync "$haupt" 2>/dev/null || true

LC_ALL=de_DE.UTF-8 timeout 60 /usr/bin/python3 "$skript" || fail "the screen reader's view: see above"

wmctrl -i -c "$haupt"
programm_ende_abwarten
echo "screen reader: both windows read, arrow keys and a day click announced"
