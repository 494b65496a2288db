# Shared by the smoke tests of the year window and the settings files: an X
# server of our own with openbox, the program started from a copy in a scratch
# folder, and helpers to read windows. Source it; it sets $arbeit, $DISPLAY and
# the functions below.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11-sitzung.sh"
x11_arbeitsordner
fail() {
    echo "FAIL: $*"
    cat "$arbeit/tagora.log" 2>/dev/null || true
    exit 1
}

# X server of the given size ("1280x1024") with openbox.
x_starten() { x11_starten "$arbeit" "$1"; }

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
