#!/usr/bin/env bash
# Makes the README's pictures of the calendar in a virtual X server with
# openbox, from a copy of the program in a temporary folder:
#   docs/hauptfenster-kompakt.png   the main window as it starts
#   docs/hauptfenster-erweitert.png after a click on the arrow button
#   docs/jahreskalender.png         the year window, opened with its button
#   docs/hauptfenster-dunkel.png    the expanded main window and the year
#   docs/jahreskalender-dunkel.png  window under a dark colour scheme (qt6ct's
#                                   "darker", in a configuration folder of its own)
#   bash scripts/screenshots.sh [PROGRAM]
# Without PROGRAM it builds the calendar (Release) first.
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=$PWD

if [ $# -ge 1 ]; then
    programm=$(readlink -f "$1")
else
    bash scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target tagora -j"$(nproc)"
    programm=$wurzel/build/release/app/tagora
fi

source tests/smoke/x_sitzung.sh  # makes the scratch folder $arbeit
x11_starten "$arbeit"

# Settings files beside the copy place both windows side by side and give the
# year window its standard size, without the messages of a first start.
mkdir "$arbeit/programm"
cp "$programm" "$arbeit/programm/tagora"
printf '[Position]\r\nFormTop=40\r\nFormLeft=40\r\nFormHeight=306\r\nFormWidth=212\r\n' \
    >"$arbeit/programm/data1.ini"
printf '[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=510\r\n[Position]\r\nFormTop=40\r\nFormLeft=272\r\nFormHeight=510\r\nFormWidth=726\r\n' \
    >"$arbeit/programm/data2.ini"
mkdir -p docs
# No hover look, no tooltip: the pointer away, and the window's picture still.
maus_weg() {
    xdotool mousemove 1020 760
    bild_ruhig "$1" "$arbeit/ruhig.png" || true
}

# One run of the program: PREFIX for the pictures' names ("" or "-dunkel"), then
# the environment it runs in. The compact picture is made by the first run only.
aufnehmen() {
    local zusatz=$1
    shift
    (cd "$arbeit/programm" && env LC_ALL=de_DE.UTF-8 "$@" ./tagora) >>"$arbeit/tagora.log" 2>&1 &
    programm_pid=$!

    if ! fenster=$(hauptfenster_finden); then
        echo "screenshots: the main window did not appear" >&2
        cat "$arbeit/tagora.log" >&2
        exit 1
    fi
    hoehe() { xwininfo -id "$fenster" | awk '/^ *Height:/ {print $2}'; }

    maus_weg "$fenster"
    if [ -z "$zusatz" ]; then
        fenster_bild "$fenster" docs/hauptfenster-kompakt.png
        echo "docs/hauptfenster-kompakt.png"
    fi

    # The controls lie on the frame GroupBox1, which fills the client area below
    # the menu bar; in the compact form the client area is 256 pixels high.
    kompakt=$(hoehe)
    menue=$((kompakt - 256))
    klicken() { xdotool mousemove --window "$fenster" "$1" $(($2 + menue)) click 1; }

    klicken 110 211 # SpeedButton3, the arrow (100..120, 200..223)
    if ! x11_warten 30 '[ "$(hoehe)" -gt "$kompakt" ]'; then
        echo "screenshots: the arrow button did not expand the main window" >&2
        exit 1
    fi
    maus_weg "$fenster"
    local erweitert=docs/hauptfenster-erweitert.png
    [ -z "$zusatz" ] || erweitert=docs/hauptfenster$zusatz.png
    fenster_bild "$fenster" "$erweitert"
    echo "$erweitert"

    klicken 90 211 # SpeedButton9, the year window (80..100, 200..223)
    if ! jahr=$(timeout 60 xdotool search --sync --onlyvisible --name '^Jahres-Kalender' | head -n1) ||
        [ -z "$jahr" ]; then
        echo "screenshots: FAIL: no year window (title \"Jahres-Kalender ...\") appeared after a" \
            "click on its button SpeedButton9; docs/jahreskalender$zusatz.png was not made" >&2
        exit 1
    fi
    fenster_ruhig "$jahr" || true
    maus_weg "$jahr"
    fenster_bild "$jahr" "docs/jahreskalender$zusatz.png"
    echo "docs/jahreskalender$zusatz.png"

    fenster_schliessen "$fenster"
    wait "$programm_pid" || true
    programm_pid=
}

aufnehmen ""

mkdir -p "$arbeit/dunkel/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$arbeit/dunkel/qt6ct/qt6ct.conf"
aufnehmen -dunkel QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$arbeit/dunkel"
