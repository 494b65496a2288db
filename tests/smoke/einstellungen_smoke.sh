#!/usr/bin/env bash
# The settings files through the real program under openbox: a first start in
# an empty folder shows two messages before the main window; closing the year
# window and then the main window writes data2.ini and data1.ini byte for byte;
# the next start puts the main window at its stored place in compact size and
# the year window at its stored size with the stored size-field values.
#   einstellungen_smoke.sh PROGRAM
set -euo pipefail
programm=$(readlink -f "$1")
source "$(dirname "$0")/x_sitzung.sh"
x_starten 1280x1024

# First start: two modal messages, one after the other, and no main window yet.
programm_starten "$programm"
for nummer in 1 2; do
    warten_auf '[ -n "$(fenster_namens "^Tagora4\\.0\$")" ] && echo ja' ja ||
        fail "message $nummer did not appear"
    box=$(fenster_namens '^Tagora4\.0$' | head -n1)
    [ -z "$(hauptfenster)" ] || fail "the main window is shown before message $nummer"
    fenster_ruhig "$box" || fail "message $nummer did not settle"
    # Return, once the box has the keyboard; again only if it stayed open.
    for versuch in 1 2 3; do
        xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
        warten_auf "fenster_namens '^Tagora4\\.0\$' | grep -c '^$box\$'" 0 && break
        [ "$versuch" -lt 3 ] || fail "message $nummer stayed open"
    done
done
haupt=$(hauptfenster_finden --keine-meldung) || fail "no main window after the two messages"
[ ! -e "$arbeit/prog/data1.ini" ] && [ ! -e "$arbeit/prog/data2.ini" ] ||
    fail "a settings file was created at start"

jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the year window did not appear"
fenster_ruhig "$(jahresfenster)" || fail "the year window did not settle"
wmctrl -i -c "$(jahresfenster)"
warten_auf jahresfenster "" || fail "the year window did not hide"
wmctrl -i -c "$haupt"
programm_ende_abwarten

bytes() { od -An -c "$1" | tr -s ' \n' ' '; }
erwartet1=$(printf '[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=306\r\nFormWidth=212\r\n')
erwartet2=$(printf '[SpinEdit1]\r\nSpinwert=300\r\n[SpinEdit2]\r\nSpinwert=350\r\n[Position]\r\nFormTop=137\r\nFormLeft=189\r\nFormHeight=350\r\nFormWidth=300\r\n')
[ "$(cat "$arbeit/prog/data1.ini")" = "$erwartet1" ] || fail "data1.ini: $(bytes "$arbeit/prog/data1.ini")"
[ "$(cat "$arbeit/prog/data2.ini")" = "$erwartet2" ] || fail "data2.ini: $(bytes "$arbeit/prog/data2.ini")"
echo "first run: both messages, then data2.ini and data1.ini as expected"

# Second start with changed values: only the main window's position lasts.
printf '[Position]\r\nFormTop=200\r\nFormLeft=300\r\nFormHeight=398\r\nFormWidth=500\r\n' >"$arbeit/prog/data1.ini"
printf '[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=726\r\n[Position]\r\nFormTop=100\r\nFormLeft=400\r\nFormHeight=480\r\nFormWidth=640\r\n' >"$arbeit/prog/data2.ini"
programm_starten "$programm"
haupt=$(hauptfenster_finden --keine-meldung) || fail "no main window on the second start"
# Compact: the month area of 256 pixels below the menu bar (the program counts
# the fixed window's outer height as 306 whatever openbox draws around it).
read -r x y w h < <(aussen "$haupt")
client=$(xwininfo -id "$haupt" | awk '/Height:/ {print $2}')
[ "$x $y $w" = "300 200 212" ] || fail "main window at $x $y, $w wide"
[ "$client" -ge 256 ] && [ "$client" -le 280 ] || fail "main window not compact: client height $client"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the year window did not appear"
jahr=$(jahresfenster)
fenster_ruhig "$jahr" || fail "the year window did not settle"
warten_auf "aussen $jahr" "400 100 640 480" || fail "year window at $(aussen "$jahr")"
# Its close writes the fields as they show: still 726 and 726.
wmctrl -i -c "$jahr"
warten_auf jahresfenster "" || fail "the year window did not hide"
erwartet2=$(printf '[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=726\r\n[Position]\r\nFormTop=100\r\nFormLeft=400\r\nFormHeight=480\r\nFormWidth=640\r\n')
[ "$(cat "$arbeit/prog/data2.ini")" = "$erwartet2" ] || fail "data2.ini: $(bytes "$arbeit/prog/data2.ini")"
wmctrl -i -c "$haupt"
programm_ende_abwarten
echo "second run: main window at 300,200, compact; year window 640 x 480 with fields 726 and 726"
