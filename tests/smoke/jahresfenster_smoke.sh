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

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fail() { echo "FAIL: $*"; cat "$arbeit/tagora.log" 2>/dev/null || true; exit 1; }

exec {fd}>"$arbeit/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$arbeit/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$arbeit/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

cp "$programm" "$arbeit/tagora"
(cd "$arbeit" && LC_ALL=de_DE.UTF-8 exec ./tagora) >"$arbeit/tagora.log" 2>&1 &
programm_pid=$!
pids+=("$programm_pid")

# Any message box at start (a missing settings file) is confirmed with Enter.
haupt=""
for _ in $(seq 200); do
    haupt=$(xdotool search --onlyvisible --name '^Tagora4\.0$' 2>/dev/null | head -n1 || true)
    if [ -n "$haupt" ] && xwininfo -id "$haupt" | grep -q 'Height: 2[0-9][0-9]$'; then break; fi
    xdotool key Return 2>/dev/null || true
    sleep 0.1
done
[ -n "$haupt" ] || fail "no main window appeared"
sleep 1

# Outer bounds "left top width height" of a window: client area plus openbox's frame.
aussen() {
    local info l r t b
    info=$(xwininfo -id "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2}
        END {print x-l, y-t, w+l+r, h+t+b}' <<<"$info"
}
klicken() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
jahresfenster() { xdotool search --onlyvisible --name '^Jahres-Kalender' 2>/dev/null | head -n1 || true; }
warten_auf() {
    for _ in $(seq 50); do [ "$(eval "$1")" = "$2" ] && return 0; sleep 0.1; done
    return 1
}

# The year-window button lies at client (80..100, 200..223) of the main window,
# below its menu bar.
menue=$(($(xwininfo -id "$haupt" | awk '/Height:/ {print $2}') - 256))
klicken "$haupt" 90 $((211 + menue))
jahr=""
for _ in $(seq 50); do jahr=$(jahresfenster); [ -n "$jahr" ] && break; sleep 0.1; done
[ -n "$jahr" ] || fail "the year window did not appear"
sleep 0.5
lage=$(aussen "$jahr")
echo "year window: $lage"
[ "$lage" = "189 137 300 350" ] || fail "year window at $lage, not 189 137 300 350"
case "$(xdotool getwindowname "$jahr")" in
    "Jahres-Kalender          Heute: "[0-3][0-9].[01][0-9].[12][0-9][0-9][0-9]) ;;
    *) fail "title '$(xdotool getwindowname "$jahr")'" ;;
esac
import -window root "${bild}_300x350.png"

# A day in the first month's third week row, a full week in every month.
klicken "$jahr" 200 108
case "$(xdotool getwindowname "$jahr")" in
    *"          Datum-Klick: "[0-3][0-9].[01][0-9].[12][0-9][0-9][0-9]) ;;
    *) fail "no date click in the title: '$(xdotool getwindowname "$jahr")'" ;;
esac

# "Bearbeiten" -> "Kalendergröße", then "Grundeinstellung" on the panel.
klicken "$jahr" 85 10
klicken "$jahr" 122 30
klicken "$jahr" 90 201
erwartet="$(((1280 - 726) / 2)) $(((1024 - 510) / 2)) 726 510"
warten_auf "aussen $jahr" "$erwartet" || fail "after Grundeinstellung at $(aussen "$jahr"), not $erwartet"
echo "Grundeinstellung: $(aussen "$jahr")"
import -window root "${bild}_726x510.png"

# Its own close hides it; the program goes on and the button shows it again.
wmctrl -i -c "$jahr"
warten_auf jahresfenster "" || fail "the year window did not hide on close"
kill -0 "$programm_pid" 2>/dev/null || fail "the program ended with the year window's close"
klicken "$haupt" 90 $((211 + menue))
[ -n "$(jahresfenster)" ] || fail "the button did not show the year window again"

# Closing the main window ends the program, the year window still open.
wmctrl -i -c "$haupt"
for _ in $(seq 100); do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$programm_pid" 2>/dev/null && fail "the program did not end with its main window"
status=0
wait "$programm_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "year window: opened, clicked, standard size, hidden, shown; program ended with status 0"
