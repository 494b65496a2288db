# shellcheck shell=bash
# The one helper for running the calendar in a virtual X server: sourced by the
# smoke tests (tests/smoke/), the install test and scripts/screenshots.sh.
# Sourcing it makes the scratch folder $arbeit (with a private runtime folder),
# cleaned up at exit with the program and the X server.
#   x11_starten FOLDER [SIZE] [openbox|bare]  Xvfb (SIZE, 1024x768 unless given)
#                         and openbox (none with "bare"); sets DISPLAY; their
#                         process ids go into the array x11_pids. A server no
#                         client can reach, or a window manager that does not
#                         come up, is replaced (five servers, three window
#                         managers each at most)
#   x11_warten SECONDS COMMAND  polls until the command succeeds
#   x11_beenden           ends them again
#   x_starten SIZE        x11_starten in $arbeit with openbox
#   programm_starten PROGRAM  starts a copy in $arbeit/prog; sets $programm_pid
#   programm_ende_abwarten    the program ends within 30 s with status 0
#   fail TEXT             says FAIL with the program's output and exits 1
#   hauptfenster_finden [--keine-meldung]  the id of the main window, once it
#                         is shown and still; answers the start-up messages of
#                         a missing settings file, or fails at one with
#                         --keine-meldung (where both files are in place)
#   hauptfenster, jahresfenster, fenster_namens TITLE  visible windows' ids
#   fenster_aussen ID / aussen ID  outer bounds "left top width height"
#   fenster_bild ID FILE  a picture of a window with its frame
#   fenster_schliessen ID closes a window through the window manager
#   fenster_ruhig ID      waits until the window is mapped, framed and still
#   klicken ID X Y, jahresknopf ID, warten_auf COMMAND TEXT (clicks do not wait;
#                         every wait polls for the state it needs)
#   menue, menue_waehlen ID X Y IX IY  the open menu; a menu item chosen
#   tasten ID KEY...      keys, and a wait until the program has taken them
#   bild_ruhig ID FILE [GEOMETRY]  a picture once the window shows no change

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

# Whether a client can talk to the display: a server whose socket a dying
# server of the same number removed runs, but answers nobody.
x11_antwortet() { xprop -display "$1" -root _NET_SUPPORTED >/dev/null 2>&1; }

# Whether the process PID listens on the abstract socket of display NUMBER.
# Clients try that socket first (libxcb on Linux), and while its server lives
# no other can take it; the socket file beside it is one that a dying server of
# the same number may still remove, or answer on for a moment.
x11_eigener_socket() {
    local inodes
    inodes=$(ls -l "/proc/$1/fd" 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\]$/\1/p')
    [ -n "$inodes" ] &&
        awk -v name="@/tmp/.X11-unix/X$2" '$8 == name {print $7}' /proc/net/unix |
        grep -qxF "$inodes"
}

# Polls COMMAND (evaluated) until it succeeds, at most SECONDS seconds; the
# bounds are generous, for a machine whose cores are busy.
x11_warten() {
    local ende=$((SECONDS + $1))
    while ! eval "$2"; do
        [ "$SECONDS" -lt "$ende" ] || return 1
        sleep 0.1
    done
}

# One Xvfb with a display number of its own, chosen by the server; sets DISPLAY
# and x11_xvfb. Fails when it does not start or no client can connect.
x11_xvfb_starten() {
    local ordner=$1 groesse=$2 fd
    rm -f "$ordner/display"
    exec {fd}>"$ordner/display"
    # -noreset: a server resets when its last client leaves, and refuses a
    # client that comes in that moment (the check below, then the next one).
    Xvfb -displayfd "$fd" -screen 0 "${groesse}x24" -nolisten tcp -noreset >>"$ordner/xvfb.log" 2>&1 &
    x11_xvfb=$!
    exec {fd}>&-
    x11_pids+=("$x11_xvfb")
    if ! x11_warten 60 '[ -s "$ordner/display" ] || ! kill -0 "$x11_xvfb" 2>/dev/null' ||
        ! [ -s "$ordner/display" ]; then
        echo "Xvfb did not start" >>"$ordner/xvfb.log"
        return 1
    fi
    local nummer
    nummer=$(head -n1 "$ordner/display")
    DISPLAY=":$nummer"
    export DISPLAY
    if ! x11_warten 15 'x11_eigener_socket "$x11_xvfb" "$nummer" || ! kill -0 "$x11_xvfb" 2>/dev/null' ||
        ! x11_eigener_socket "$x11_xvfb" "$nummer"; then
        echo "Xvfb on $DISPLAY does not hold its socket" >>"$ordner/xvfb.log"
        return 1
    fi
    if ! x11_warten 15 'x11_antwortet "$DISPLAY" || ! kill -0 "$x11_xvfb" 2>/dev/null' ||
        ! x11_antwortet "$DISPLAY"; then
        echo "Xvfb on $DISPLAY does not answer" >>"$ordner/xvfb.log"
        return 1
    fi
}

# openbox on $DISPLAY, ready when it has announced itself on the root window.
x11_openbox_starten() {
    local ordner=$1
    openbox >>"$ordner/openbox.log" 2>&1 &
    x11_openbox=$!
    x11_pids+=("$x11_openbox")
    x11_warten 60 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
                   ! kill -0 "$x11_openbox" 2>/dev/null' &&
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Ends one of our processes and forgets it.
x11_prozess_beenden() {
    local p rest=()
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for p in "${x11_pids[@]}"; do [ "$p" = "$1" ] || rest+=("$p"); done
    x11_pids=("${rest[@]}")
}

x11_starten() {
    local ordner=$1 groesse=${2:-1024x768} fenstermanager=${3:-openbox} versuch wm
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # Other servers come and go beside us: a server that does not answer, or a
    # window manager that cannot reach it, is replaced by a fresh one.
    for versuch in 1 2 3 4 5; do
        if ! x11_xvfb_starten "$ordner" "$groesse"; then
            echo "x11_starten: $(tail -n1 "$ordner/xvfb.log"); another server" >&2
            x11_prozess_beenden "$x11_xvfb"
            continue
        fi
        [ "$fenstermanager" = bare ] && return 0
        for wm in 1 2 3; do
            x11_openbox_starten "$ordner" && return 0
            echo "x11_starten: openbox did not come up on $DISPLAY: $(tail -n1 "$ordner/openbox.log")" >&2
            x11_prozess_beenden "$x11_openbox"
            x11_antwortet "$DISPLAY" || break
        done
        x11_prozess_beenden "$x11_xvfb"
    done
    echo "no X server with ${fenstermanager} after $versuch attempts:" >&2
    cat "$ordner/xvfb.log" "$ordner/openbox.log" 2>/dev/null >&2
    return 1
}

x11_beenden() {
    local p
    for p in "${x11_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${x11_pids[@]}"; do wait "$p" 2>/dev/null || true; done
    x11_pids=()
}

# Whether a window manager runs on the display.
x11_fenstermanager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Waits until the window is mapped, has its frame from the window manager (when
# one runs) and its place and size have stopped changing; 30 s at most.
fenster_ruhig() {
    local ende=$((SECONDS + 30)) vorher="" jetzt
    while [ "$SECONDS" -lt "$ende" ]; do
        jetzt=$(xwininfo -id "$1" 2>/dev/null | grep -E 'IsViewable|Absolute|Width:|Height:' | tr -s ' \n' ' ')
        if [[ "$jetzt" == *IsViewable* ]] &&
            { ! x11_fenstermanager || xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }; then
            [ "$jetzt" = "$vorher" ] && return 0
            vorher=$jetzt
        fi
        sleep 0.2
    done
    return 1
}

# The messages and the main window all carry the caption "Tagora4.0"; the
# messages are dialogs and come first, while the main window is being created.
# Each message is answered with Return and named on stderr; with
# --keine-meldung, where both settings files are in place, a message fails the
# wait instead. Fails too when the main window does not settle.
hauptfenster_finden() {
    local keine_meldung=0 ende=$((SECONDS + 60)) id
    [ "${1:-}" != --keine-meldung ] || keine_meldung=1
    while [ "$SECONDS" -lt "$ende" ]; do
        for id in $(xdotool search --onlyvisible --name '^Tagora4\.0$' 2>/dev/null); do
            if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
                if [ "$keine_meldung" -eq 1 ]; then
                    echo "a message at start, though both settings files are there" >&2
                    return 1
                fi
                echo "confirming a message: $(xprop -id "$id" WM_NAME | cut -d= -f2-)" >&2
                xdotool windowactivate --sync "$id" key Return 2>/dev/null || true
                x11_warten 10 "! xdotool search --onlyvisible --name '^Tagora4\.0\$' 2>/dev/null | grep -qx $id" || true
            elif fenster_ruhig "$id"; then
                echo "$id"
                return 0
            elif xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                echo "the main window did not settle" >&2
                return 1
            fi # else it went while we looked: look again
        done
        sleep 0.2
    done
    echo "no main window within 60 s" >&2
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
    x11_warten 30 '! kill -0 "$programm_pid" 2>/dev/null' || true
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

# The time of the last key or click the program has taken in the window (Qt
# notes each one there as _NET_WM_USER_TIME).
benutzerzeit() { xprop -id "$1" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.* = //p'; }

# Sends keys (as xdotool key takes them) to the focused window ID and waits
# until the program has taken the last of them, and so all before it.
tasten() {
    local id_=$1 vorher_
    shift
    vorher_=$(benutzerzeit "$id_")
    xdotool key "$@"
    x11_warten 30 '[ "$(benutzerzeit "$id_")" != "$vorher_" ]'
}

# Pictures of the window (or of the part GEOMETRY, "WxH+X+Y") until two in a
# row are the same; the last goes to FILE. 30 s at most.
bild_ruhig() {
    local id=$1 datei=$2 ende=$((SECONDS + 30)) teil=()
    [ -z "${3:-}" ] || teil=(-crop "$3" +repage)
    import -window "$id" "${teil[@]}" "$datei.vorher.png"
    while [ "$SECONDS" -lt "$ende" ]; do
        sleep 0.2
        import -window "$id" "${teil[@]}" "$datei"
        if [ "$(compare -metric AE "$datei.vorher.png" "$datei" null: 2>&1)" = 0 ]; then
            rm -f "$datei.vorher.png"
            return 0
        fi
        mv "$datei" "$datei.vorher.png"
    done
    mv "$datei.vorher.png" "$datei"
    return 1
}

# A click at X Y of the window; what it brings about is for the caller to wait for.
klicken() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Waits until the command prints the text; 30 s at the most.
warten_auf() {
    local befehl_=$1 erwartet_=$2
    x11_warten 30 '[ "$(eval "$befehl_")" = "$erwartet_" ]'
}

# The program's open menu (a popup window of its own), if any.
menue() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$programm_pid" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && echo "$w" && return
    done
    return 0
}

# Opens a menu of the window by a click on its title at X Y, then clicks the
# item at IX IY (the window's coordinates) once the menu is open, and waits for
# the menu to close.
menue_waehlen() {
    klicken "$1" "$2" "$3"
    warten_auf '[ -n "$(menue)" ] && echo ja' ja || return 1
    klicken "$1" "$4" "$5"
    warten_auf menue ""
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
    x11_warten 30 '[ -S "$arbeit/bus" ]' || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/bus"
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$arbeit/atspi.log" 2>&1 &
    x11_pids+=($!)
    # The registry needs the accessibility bus the launcher announces.
    x11_warten 30 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1' || fail "no accessibility bus"
    local a11y
    a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || fail "no accessibility bus"
    /usr/libexec/at-spi2-registryd >>"$arbeit/atspi.log" 2>&1 &
    x11_pids+=($!)
    # Programs find the registry on that bus once it answers.
    x11_warten 30 'dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1' ||
        fail "no accessibility registry on $a11y"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

orca_starten() {
    local stufe=${1:-all} maus=${2:-}
    mkdir -p "$arbeit/orca-einstellungen"
    LC_ALL=de_DE.UTF-8 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_stumm.py" \
        "$arbeit/orca.log" "$arbeit/orca-einstellungen" "$stufe" $maus >"$arbeit/orca.out" 2>&1 &
    x11_pids+=($!)
    x11_warten 60 'grep -q "ATSPI registry initialized" "$arbeit/orca.log" 2>/dev/null' && return 0
    cat "$arbeit/orca.out" >&2
    fail "Orca did not start"
}
