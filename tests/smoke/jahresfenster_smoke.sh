#!/usr/bin/env bash
# The year window in a real X server with openbox, driven by real clicks: the
# main window's button opens it at 300 x 350, a day click moves the main window,
# "Kalendergröße" and "Grundeinstellung" give 726 x 510 centred on the screen,
# its own close only hides it, and closing the main window with the year
# window open ends the program with status 0.
#   jahresfenster_smoke.sh PROGRAM SCREENSHOT_PREFIX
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
warten_auf "aussen $jahr" "189 137 300 350" || fail "year window at $(aussen "$jahr"), not 189 137 300 350"
echo "year window: $(aussen "$jahr")"
case "$(xdotool getwindowname "$jahr")" in
    "Jahres-Kalender          Heute: "[0-3][0-9].[01][0-9].[12][0-9][0-9][0-9]) ;;
    *) fail "title '$(xdotool getwindowname "$jahr")'" ;;
esac
import -window root "${bild}_300x350.png"

# A day in the first month's third week row, a full week in every month.
klicken "$jahr" 200 108
x11_warten 30 '[[ "$(xdotool getwindowname "$jahr")" == *"          Datum-Klick: "[0-3][0-9].[01][0-9].[12][0-9][0-9][0-9] ]]' ||
    fail "no date click in the title: '$(xdotool getwindowname "$jahr")'"

# "Bearbeiten" -> "Kalendergröße", then "Grundeinstellung" on the panel.
menue_waehlen "$jahr" 85 10 122 30 || fail "the menu Bearbeiten did not open and close"
klicken "$jahr" 90 201
erwartet="$(((1280 - 726) / 2)) $(((1024 - 510) / 2)) 726 510"
warten_auf "aussen $jahr" "$erwartet" || fail "after Grundeinstellung at $(aussen "$jahr"), not $erwartet"
echo "Grundeinstellung: $(aussen "$jahr")"
import -window root "${bild}_726x510.png"

# Its own close hides it; the program goes on and the button shows it again.
wmctrl -i -c "$jahr"
warten_auf jahresfenster "" || fail "the year window did not hide on close"
kill -0 "$programm_pid" 2>/dev/null || fail "the program ended with the year window's close"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the button did not show the year window again"

# Closing the main window ends the program, the year window still open.
wmctrl -i -c "$haupt"
programm_ende_abwarten
echo "year window: opened, clicked, standard size, hidden, shown; program ended with status 0"
