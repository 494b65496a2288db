# shellcheck shell=bash
# The one helper for running the calendar in a virtual X server: sourced by the
# smoke tests (tests/smoke/), the install test and scripts/screenshots.sh.
# Sourcing it makes the scratch folder $arbeit (with a private runtime folder),
# cleaned up at exit with the program and the X server.
#   x11_starten FOLDER [SIZE] [openbox|bare]  Xvfb (SIZE, 1024x768 unless given)
#                         and openbox (none with "bare"); sets DISPLAY; their
#                         process ids go into the array x11_pids
#   x11_beenden           ends them again
#   x_starten SIZE        x11_starten in $arbeit with openbox
#   programm_starten PROGRAM  starts a copy in $arbeit/prog; sets $programm_pid
#   programm_ende_abwarten    the program ends within 10 s with status 0
#   fail TEXT             says FAIL with the program's output and exits 1
#   hauptfenster_finden   the id of the main window, once it is shown; answers
#                         the start-up messages of a missing settings file
#   hauptfenster, jahresfenster, fenster_namens TITLE  visible windows' ids
#   fenster_aussen ID / aussen ID  outer bounds "left top width height"
#   fenster_bild ID FILE  a picture of a window with its frame
#   fenster_schliessen ID closes a window through the window manager
#   klicken ID X Y, jahresknopf ID, warten_auf COMMAND TEXT

x11_pids=()

# A scratch folder $arbeit with a private runtime folder; at exit the program
# ($programm_pid, when set), the X server and the folder go.
x11_arbeitsordner() {
    arbeit=$(mktemp -d)
    programm_pid=
    export XDG_RUNTIME_DIR=$arbeit/laufzeit
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    trap x11_aufraeumen EXIT
}

x11_aufraeumen() {
    if [ -n "${programm_pid:-}" ]; then kill "$programm_pid" 2>/dev/null || true; fi
    x11_beenden
    rm -rf "$arbeit"
}

x11_starten() {
    local ordner=$1 groesse=${2:-1024x768} fenstermanager=${3:-openbox} fd
    # A display number of our own, chosen by the server.
    exec {fd}>"$ordner/display"
    Xvfb -displayfd "$fd" -screen 0 "${groesse}x24" -nolisten tcp >"$ordner/xvfb.log" 2>&1 &
    x11_pids+=($!)
    for _ in $(seq 100); do [ -s "$ordner/display" ] && break; sleep 0.1; done
    if ! [ -s "$ordner/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$ordner/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$ordner/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    [ "$fenstermanager" = bare ] && return 0
    openbox >"$ordner/openbox.log" 2>&1 &
    x11_pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start:" >&2
    cat "$ordner/openbox.log" >&2
    return 1
}

x11_beenden() {
    local p
    for p in "${x11_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${x11_pids[@]}"; do wait "$p" 2>/dev/null || true; done
    x11_pids=()
}

# The messages and the main window all carry the caption "Tagora4.0"; the
# messages are dialogs and come first, while the main window is being created.
hauptfenster_finden() {
    local ende=$((SECONDS + 30)) id
    while [ "$SECONDS" -lt "$ende" ]; do
        for id in $(xdotool search --onlyvisible --name '^Tagora4\.0$' 2>/dev/null); do
            if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
                echo "confirming a message: $(xprop -id "$id" WM_NAME | cut -d= -f2-)" >&2
                xdotool windowactivate --sync "$id" key Return 2>/dev/null || true
                sleep 0.3
            else
                sleep 1  # let the window manager's frame arrive and the window settle
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# Outer bounds "left top width height" of a window: its client area and the
# window manager's frame around it.
fenster_aussen() {
    local info l r o u
    info=$(xwininfo -id "$1")
    read -r l r o u < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
    awk -v l="$l" -v r="$r" -v o="$o" -v u="$u" '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^ *Width:/ {b=$2} /^ *Height:/ {h=$2}
        END {print x-l, y-o, b+l+r, h+o+u}' <<<"$info"
}

fenster_bild() {
    local x y b h
    read -r x y b h < <(fenster_aussen "$1")
    import -window root -crop "${b}x${h}+${x}+${y}" +repage "$2"
}

fenster_schliessen() { wmctrl -i -c "$1"; }

# ---------------------------------------------------------------------------
# The smoke tests' steps

x11_arbeitsordner
fail() {
    echo "FAIL: $*"
    cat "$arbeit/tagora.log" 2>/dev/null || true
    exit 1
}

# X server of the given size ("1280x1024") with openbox.
x_starten() { x11_starten "$arbeit" "$1"; }

# Both settings files in $arbeit/prog, data1.ini at the main window's layout
# place and data2.ini with the given year window width, height, left and top
# (300 350 189 137 unless given), so that no start-up message is shown.
einstellungen_schreiben() {
    local breite=${1:-300} hoehe=${2:-350} links=${3:-189} oben=${4:-137}
    mkdir -p "$arbeit/prog"
    printf '[Position]\r\nFormTop=135\r\nFormLeft=183\r\nFormHeight=306\r\nFormWidth=212\r\n' \
        >"$arbeit/prog/data1.ini"
    printf '[SpinEdit1]\r\nSpinwert=%s\r\n[SpinEdit2]\r\nSpinwert=%s\r\n[Position]\r\nFormTop=%s\r\nFormLeft=%s\r\nFormHeight=%s\r\nFormWidth=%s\r\n' \
        "$breite" "$hoehe" "$oben" "$links" "$hoehe" "$breite" >"$arbeit/prog/data2.ini"
}

# Starts the program from a copy in $arbeit/prog (where its settings files
# go); sets $programm_pid.
programm_starten() {
    mkdir -p "$arbeit/prog"
    cp "$1" "$arbeit/prog/tagora"
    (cd "$arbeit" && LC_ALL=de_DE.UTF-8 exec ./prog/tagora) >>"$arbeit/tagora.log" 2>&1 &
    programm_pid=$!
}

programm_ende_abwarten() {
    for _ in $(seq 100); do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$programm_pid" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$programm_pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# Visible windows with the exact title.
fenster_namens() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# The main window: titled Tagora4.0 like the message boxes, but 256 pixels of
# client area or more high.
hauptfenster() {
    local w
    for w in $(fenster_namens '^Tagora4\.0$'); do
        [ "$(xwininfo -id "$w" | awk '/Height:/ {print $2}')" -ge 256 ] && echo "$w" && return
    done
}
jahresfenster() { fenster_namens '^Jahres-Kalender' | head -n1; }

aussen() { fenster_aussen "$1"; }

klicken() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# Waits until the command prints the text; 5 s at the most.
warten_auf() {
    for _ in $(seq 50); do [ "$(eval "$1")" = "$2" ] && return 0; sleep 0.1; done
    return 1
}

# The year-window button of the main window: client (80..100, 200..223), below
# its menu bar.
jahresknopf() {
    local menue=$(($(xwininfo -id "$1" | awk '/Height:/ {print $2}') - 256))
    klicken "$1" 90 $((211 + menue))
}

# ---------------------------------------------------------------------------
# Screen readers: a private session bus with the AT-SPI bus and its registry,
# and Orca on it without sound.
#   vorleserbus_starten   exports DBUS_SESSION_BUS_ADDRESS and
#                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON for the program
#   orca_starten [LEVEL [maus]]  Orca's debug log in $arbeit/orca.log (all or
#                         info), its other output in $arbeit/orca.out, its
#                         mouse review on with "maus"; returns once Orca
#                         listens on the bus

vorleserbus_starten() {
    dbus-daemon --session --nofork --address="unix:path=$arbeit/bus" >"$arbeit/dbus.log" 2>&1 &
    x11_pids+=($!)
    for _ in $(seq 50); do [ -S "$arbeit/bus" ] && break; sleep 0.1; done
    [ -S "$arbeit/bus" ] || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/bus"
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$arbeit/atspi.log" 2>&1 &
    x11_pids+=($!)
    # The registry needs the accessibility bus the launcher announces.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    local a11y
    a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || fail "no accessibility bus"
    /usr/libexec/at-spi2-registryd >>"$arbeit/atspi.log" 2>&1 &
    x11_pids+=($!)
    # Programs find the registry on that bus once it answers.
    for _ in $(seq 100); do
        dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

orca_starten() {
    local stufe=${1:-all} maus=${2:-}
    mkdir -p "$arbeit/orca-einstellungen"
    LC_ALL=de_DE.UTF-8 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_stumm.py" \
        "$arbeit/orca.log" "$arbeit/orca-einstellungen" "$stufe" $maus >"$arbeit/orca.out" 2>&1 &
    x11_pids+=($!)
    for _ in $(seq 300); do
        grep -q "ATSPI registry initialized" "$arbeit/orca.log" 2>/dev/null && return 0
        sleep 0.1
    done
    cat "$arbeit/orca.out" >&2
    fail "Orca did not start"
}
