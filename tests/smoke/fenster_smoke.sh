#!/usr/bin/env bash
# Starts the calendar in a real X server with a German keyboard layout, waits
# for its window, takes a screenshot, switches to the expanded form with a real
# click, types into the date field through its key filter (Alt, AltGr and dead
# keys included) and finds the field unchanged, opens the error box and finds
# its outer frame centred on the screen, switches back to the compact form,
# then closes the window and checks that the program ended with status 0.
#   fenster_smoke.sh PROGRAM SCREENSHOT.png openbox|bare
# With openbox the window is closed through the window manager; on a bare
# server, which has none, through "Datei" -> "Beenden".
set -euo pipefail
programm=$(readlink -f "$1")
bild=$2
modus=${3:-openbox}

source "$(dirname "$0")/x_sitzung.sh"
# The program's output when the test fails; then what the helper cleans up.
trap 'rc=$?; if [ "$rc" -ne 0 ] && [ -s "$arbeit/tagora.log" ]; then
    echo "--- program output:"; cat "$arbeit/tagora.log"; fi; x11_aufraeumen' EXIT
x11_starten "$arbeit" 1024x768 "$modus"
# Dead keys and AltGr need a layout that has them.
setxkbmap -display "$DISPLAY" de

# The program runs from a copy so that nothing it writes lands beside the build.
cp "$programm" "$arbeit/tagora"
# Settings files at the layout's places, so that no message is shown at start.
printf '[Position]\r\nFormTop=135\r\nFormLeft=183\r\n' >"$arbeit/data1.ini"
printf '[Position]\r\nFormTop=137\r\nFormLeft=189\r\nFormHeight=350\r\nFormWidth=300\r\n' >"$arbeit/data2.ini"
(cd "$arbeit" && LC_ALL=de_DE.UTF-8 exec ./tagora) >"$arbeit/tagora.log" 2>&1 &
programm_pid=$!

# (The program's output follows from the trap above.)
fenster=$(hauptfenster_finden --keine-meldung) || { echo "FAIL: no main window appeared"; exit 1; }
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
klicken() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; }
klicken 110 $((211 + menue))
x11_warten 30 '[ "$(hoehe)" -eq $((kompakt + 92)) ]' || true
offen=$(hoehe)
echo "expanded: window height $offen"
if [ "$offen" -ne $((kompakt + 92)) ]; then echo "FAIL: expanded height $offen"; exit 1; fi
import -window root "${bild%.png}-offen.png"

# --- The key filter of Edit1 (client 10,263, 85 x 24) ---
# The field is compared as the window shows it while another field has the
# focus, so that no caret blinks in it: once the program has taken the Tab
# (and so every key before it) and the field's picture has stopped changing.
edit1() { klicken 85 $((275 + menue)); }
feld() {
    tasten "$fenster" Tab || { echo "FAIL: the program did not take the keys"; exit 1; }
    xdotool mousemove --window "$fenster" 100 100
    bild_ruhig "$fenster" "$1" 95x30+5+$((260 + menue)) ||
        { echo "FAIL: Edit1 did not stop changing"; exit 1; }
}
unterschied() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

edit1
xdotool key End
xdotool key --delay 20 --repeat 10 BackSpace
xdotool type --delay 20 '1..2'
feld "$arbeit/vorher.png"
edit1
xdotool key --delay 30 dead_circumflex space dead_acute e dead_grave a
xdotool key --delay 30 ISO_Level3_Shift+q ISO_Level3_Shift+e  # AltGr: @ and the euro sign
xdotool key --delay 30 alt+a alt+comma alt+period alt+period alt+period
xdotool type --delay 30 'a,-/ x'
xdotool key --delay 30 period Home period ctrl+v
feld "$arbeit/nachher.png"
anders=$(unterschied "$arbeit/vorher.png" "$arbeit/nachher.png")
if [ "$anders" != 0 ]; then
    cp "$arbeit/vorher.png" "${bild%.png}-edit1-vorher.png"
    cp "$arbeit/nachher.png" "${bild%.png}-edit1-nachher.png"
    echo "FAIL: Edit1 changed ($anders pixels) by keys its filter must refuse"; exit 1
fi
# The field did take typing: a digit shows.
edit1
xdotool key 3
feld "$arbeit/ziffer.png"
if [ "$(unterschied "$arbeit/vorher.png" "$arbeit/ziffer.png")" = 0 ]; then
    echo "FAIL: Edit1 took no typing at all"; exit 1
fi
echo "key filter: Alt, AltGr, dead keys and other characters refused, a digit taken"

# --- The error box: "Zeigen" with "1..23", which is no date ---
klicken 35 $((300 + menue))
box=""
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Tagora4\.0$' | grep -vx "$fenster" | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
if [ -z "$box" ]; then echo "FAIL: no error box appeared"; exit 1; fi
# Its outer frame (the window manager's included) is centred on the 1024 x 768
# screen: twice the middle is 1024 and 768, give or take one pixel each way.
# With openbox the frame is judged once openbox has put it up, and only when
# it has stood still for three looks.
ruhig=0
dx=9999
dy=9999
for _ in $(seq 300); do
    sleep 0.1
    info=$(xwininfo -id "$box")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    rand=$(xprop -id "$box" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
    if [ -z "$rand" ]; then
        [ "$modus" = openbox ] && continue
        rand="0 0 0 0"
    fi
    read -r l r o u <<<"$rand"
    dx=$((2 * (x - l) + w + l + r - 1024))
    dy=$((2 * (y - o) + h + o + u - 768))
    mitte="frame $((x - l)),$((y - o)) $((w + l + r))x$((h + o + u)), off centre by $dx/2, $dy/2"
    if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
        ruhig=$((ruhig + 1))
        [ "$ruhig" -ge 3 ] && break
    else
        ruhig=0
    fi
done
echo "error box: ${mitte:-no frame}"
import -window root "${bild%.png}-fehler.png"
if [ "$ruhig" -lt 3 ]; then echo "FAIL: error box not centred"; exit 1; fi
# Return closes it, once it has the keyboard; pressed again only when it stays.
offen() { xdotool search --onlyvisible --name '^Tagora4\.0$' | grep -qx "$box"; }
for _ in 1 2 3; do
    if [ "$modus" = openbox ]; then timeout 30 xdotool windowactivate --sync "$box" || true; fi
    xdotool mousemove --window "$box" 20 20 key Return
    x11_warten 10 '! offen' && break
done
if xdotool search --onlyvisible --name '^Tagora4\.0$' | grep -qx "$box"; then
    echo "FAIL: the error box did not close"; exit 1
fi

klicken 110 $((211 + menue))
x11_warten 30 '[ "$(hoehe)" -eq "$kompakt" ]' || { echo "FAIL: not compact again"; exit 1; }

if [ "$modus" = openbox ]; then
    wmctrl -i -c "$fenster"
else
    klicken 15 $((menue / 2))  # "Datei"
    warten_auf '[ -n "$(menue)" ] && echo ja' ja || { echo "FAIL: the menu Datei did not open"; exit 1; }
    xdotool key Down Return
fi
status=0
x11_warten 30 '! kill -0 "$programm_pid" 2>/dev/null' || true
if kill -0 "$programm_pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its window was closed"; exit 1
fi
wait "$programm_pid" || status=$?
cat "$arbeit/tagora.log"
if [ "$status" -ne 0 ]; then echo "FAIL: exit status $status"; exit 1; fi
echo "closed ($modus), exit status 0"
