# shellcheck shell=bash
# Helpers for running the calendar in a virtual X server with a window manager;
# sourced by scripts/screenshots.sh and the tests that start the real program.
#   x11_arbeitsordner     a scratch folder $arbeit, cleaned up at exit
#   x11_starten FOLDER [SIZE]  Xvfb (SIZE, 1024x768 unless given) and openbox; sets DISPLAY; their
#                         process ids are added to the array x11_pids
#   x11_beenden           ends them again
#   hauptfenster_finden   the id of the main window, once it is shown; answers
#                         the start-up messages of a missing settings file
#   fenster_bild ID FILE  a picture of a window with its frame
#   fenster_schliessen ID closes a window through the window manager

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
    local ordner=$1 groesse=${2:-1024x768} fd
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
