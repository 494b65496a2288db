#!/usr/bin/env bash
# Starts the calendar in a real X server, waits for its window, takes a
# screenshot, switches to the expanded form and back with a real click, then
# closes the window and checks that the program ended with status 0.
#   fenster_smoke.sh PROGRAM SCREENSHOT.png openbox|bare
# With openbox the window is closed through the window manager; on a bare
# server, which has none, through "Datei" -> "Beenden".
set -euo pipefail
programm=$(readlink -f "$1")
bild=$2
modus=${3:-openbox}

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A display number of our own, chosen by the server.
exec {fd}>"$arbeit/display"
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$arbeit/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$arbeit/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ "$modus" = openbox ]; then
    openbox >"$arbeit/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

# The program runs from a copy so that nothing it writes lands beside the build.
cp "$programm" "$arbeit/tagora"
# Settings files at the layout's places, so that no message is shown at start.
printf '[Position]\r\nFormTop=135\r\nFormLeft=183\r\n' >"$arbeit/data1.ini"
printf '[Position]\r\nFormTop=137\r\nFormLeft=189\r\nFormHeight=350\r\nFormWidth=300\r\n' >"$arbeit/data2.ini"
(cd "$arbeit" && LC_ALL=de_DE.UTF-8 exec ./tagora) >"$arbeit/tagora.log" 2>&1 &
programm_pid=$!

fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tagora4\.0$' | head -n1)
if [ -z "$fenster" ]; then
    echo "FAIL: no window titled Tagora4.0 appeared"; cat "$arbeit/tagora.log"; exit 1
fi
sleep 1  # let the window manager's frame arrive and the window settle
import -window root "$bild"
echo "screenshot: $bild"

hoehe() { xwininfo -id "$fenster" | awk '/Height:/ {print $2}'; }

# The compact form shows the month area only: the window's own height is the
# client area (245..263) plus the menu bar (19..21).
kompakt=$(hoehe)
echo "compact: window height $kompakt"
if [ "$kompakt" -lt 264 ] || [ "$kompakt" -gt 284 ]; then
    echo "FAIL: compact height $kompakt outside 264..284"; exit 1
fi

# A real click on the switch (client 110,211, below the menu bar) expands the
# window by 92 pixels; a second click makes it compact again.
menue=$((kompakt - 256))
klicken() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; sleep 0.5; }
klicken 110 $((211 + menue))
offen=$(hoehe)
echo "expanded: window height $offen"
if [ "$offen" -ne $((kompakt + 92)) ]; then echo "FAIL: expanded height $offen"; exit 1; fi
import -window root "${bild%.png}-offen.png"
klicken 110 $((211 + menue))
if [ "$(hoehe)" -ne "$kompakt" ]; then echo "FAIL: not compact again"; exit 1; fi

if [ "$modus" = openbox ]; then
    wmctrl -i -c "$fenster"
else
    klicken 15 $((menue / 2))  # "Datei"
    xdotool key Down Return
fi
status=0
for _ in $(seq 100); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$programm_pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its window was closed"; exit 1
fi
wait "$programm_pid" || status=$?
cat "$arbeit/tagora.log"
if [ "$status" -ne 0 ]; then echo "FAIL: exit status $status"; exit 1; fi
echo "closed ($modus), exit status 0"
