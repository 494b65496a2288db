#!/usr/bin/env bash
# The year window in a real X server with openbox when things go wrong, driven
# by real clicks and keys: a day step before any date shows one error box and
# no more; a width field emptied or at 1 leaves the window on the screen, and
# its button still hides and shows it; a window maximised, closed, shown and
# restored comes back to its earlier bounds; a close while another process
# holds the lock on the program's folder shows the write error within a short
# time and leaves the window open.
#   jahresfenster_stoerungen_smoke.sh PROGRAM SCREENSHOT_PREFIX
set -euo pipefail
programm=$(readlink -f "$1")
bild=$2

source "$(dirname "$0")/x_sitzung.sh"
x_starten 1280x1024
# Both settings files, so that no start-up message is shown.
einstellungen_schreiben
programm_starten "$programm"
haupt=$(hauptfenster_finden --keine-meldung) || fail "no main window appeared"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the year window did not appear"
jahr=$(jahresfenster)
fenster_ruhig "$jahr" || fail "the year window did not settle"
# Beside the main window, so that the main window's button stays free.
xdotool windowmove "$jahr" 600 137
x11_warten 30 '[ "$(aussen "$jahr" | cut -d" " -f1)" -ge 590 ]' || fail "the year window did not move"
fenster_ruhig "$jahr" || fail "the year window did not settle after the move"

# Message boxes carry the program's name as their title, as the main window does.
boxen() { for w in $(fenster_namens '^Tagora4\.0$'); do [ "$w" = "$haupt" ] || echo "$w"; done; }
sichtbar() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
maximiert() { xprop -id "$1" _NET_WM_STATE | grep -c MAXIMIZED_HORZ || true; }

# "Bearbeiten" -> "Kalendergröße": the size panel at 22, 85 of the client area,
# below a menu bar of 19 pixels.
menue_waehlen "$jahr" 85 10 122 30 || fail "the menu Bearbeiten did not open and close"

# 1. The stepper's right arrow before any date: one box, however long the
# button seems held to the program.
klicken "$jahr" 249 220
warten_auf 'boxen | wc -l' 1 || fail "no error box after the day step"
sleep 2 # watching: no second box may come
[ "$(boxen | wc -l)" -eq 1 ] || fail "$(boxen | wc -l) error boxes after one press"
import -window root "${bild}_fehlerbox.png"
xdotool windowactivate --sync "$(boxen)" key Return
warten_auf 'boxen | wc -l' 0 || fail "the error box stayed open"
sleep 1 # watching: no box may come back
[ "$(boxen | wc -l)" -eq 0 ] || fail "a box came back after the first was closed"
echo "day step before any date: one error box, closed with Enter"

# 2. The width field emptied, then 1, then back to 300: the window stays mapped
# at its smallest width, and the year button hides and shows it.
klicken "$jahr" 108 138
xdotool key ctrl+a BackSpace
x11_warten 30 '[ "$(aussen "$jahr" | cut -d" " -f3)" -le 200 ]' ||
    fail "an empty width field left the window at $(aussen "$jahr")"
[ "$(sichtbar "$jahr")" = IsViewable ] || fail "width 0 unmapped the year window"
# Width 1 gives the window width 0 gave: the digit's arrival is seen in what
# the program notes of the keys it has taken.
tasten "$jahr" 1 || fail "the year window did not take the digit"
[ "$(sichtbar "$jahr")" = IsViewable ] || fail "width 1 unmapped the year window"
read -r _ _ breite _ < <(aussen "$jahr")
echo "width 1: the year window is $breite pixels wide and mapped"
[ "$breite" -ge 100 ] && [ "$breite" -le 200 ] || fail "width 1 gave a window $breite wide"
import -window root "${bild}_breite1.png"
jahresknopf "$haupt"
warten_auf jahresfenster "" || fail "the button did not hide the narrow year window"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the button did not show the narrow year window"
[ "$(sichtbar "$jahr")" = IsViewable ] || fail "the narrow year window came back unmapped"
# The field still has the focus in its window: the keys go on there.
xdotool windowactivate --sync "$jahr"
xdotool key BackSpace
xdotool type 300
warten_auf "aussen $jahr | cut -d' ' -f3" 300 || fail "typing 300 gave $(aussen "$jahr")"
echo "width field back to 300: $(aussen "$jahr")"

# 4. Maximised, closed, shown and restored: back at its earlier bounds.
vorher=$(aussen "$jahr")
wmctrl -i -r "$jahr" -b add,maximized_vert,maximized_horz
warten_auf "maximiert $jahr" 1 || fail "the year window was not maximised"
warten_auf "aussen $jahr | cut -d' ' -f3" 1280 || fail "maximised to $(aussen "$jahr")"
fenster_ruhig "$jahr" || fail "the maximised year window did not settle"
wmctrl -i -c "$jahr"
warten_auf jahresfenster "" || fail "the maximised year window did not hide on close"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the button did not show it again"
jahr=$(jahresfenster)  # Qt may map it as a new X window
warten_auf "maximiert $jahr" 1 || fail "shown again, it is no longer maximised"
fenster_ruhig "$jahr" || fail "the year window shown again did not settle"
wmctrl -i -r "$jahr" -b remove,maximized_vert,maximized_horz
warten_auf "aussen $jahr" "$vorher" || fail "restored to $(aussen "$jahr"), not $vorher"
echo "maximised, closed, shown, restored: $(aussen "$jahr")"

# 5. Another process holds the lock on the program's folder: the close shows
# the write error after a short wait, and the window stays open.
# (flock(1) locks the folder opened here; the lock stays with it until this
# shell closes it.)
exec {sperre}<"$arbeit/prog"
flock -x "$sperre"
beginn=$(date +%s%N)
wmctrl -i -c "$jahr"
warten_auf 'boxen | wc -l' 1 || fail "no write error while the folder was locked"
dauer=$((($(date +%s%N) - beginn) / 1000000))
echo "locked folder: the write error after $dauer ms"
[ "$dauer" -lt 4000 ] || fail "the close waited $dauer ms for the lock"
import -window root "${bild}_sperre.png"
text=$(xdotool getwindowname "$(boxen)")
[ -n "$(jahresfenster)" ] || fail "the year window closed although its file was not written"
xdotool windowactivate --sync "$(boxen)" key Return
warten_auf 'boxen | wc -l' 0 || fail "the write error stayed open ($text)"
exec {sperre}<&-
wmctrl -i -c "$jahr"
warten_auf jahresfenster "" || fail "the year window did not close once the lock was free"
grep -q 'FormWidth=300' "$arbeit/prog/data2.ini" || fail "data2.ini: $(cat "$arbeit/prog/data2.ini")"

wmctrl -i -c "$haupt"
programm_ende_abwarten
echo "year window: one error box per press, reachable at any width, restored bounds, lock error shown"
