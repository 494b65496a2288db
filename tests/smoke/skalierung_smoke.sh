#!/usr/bin/env bash
# Window bounds at the scale factors of a desktop, through the real program
# under openbox: started with stored bounds and closed without moving, both
# windows write the numbers they read. A table of scale factor x stored
# bounds -> bounds written; each row must give its stored values back.
#   skalierung_smoke.sh PROGRAM
set -euo pipefail
programm=$(readlink -f "$1")
source "$(dirname "$0")/x_sitzung.sh"
x_starten 1600x1200

bytes() { tr -d "\r" <"$1" | tr "\n" " "; }
daten1() { printf '[Position]\r\nFormTop=%s\r\nFormLeft=%s\r\nFormHeight=306\r\nFormWidth=212\r\n' "$1" "$2"; }
daten2() {
    printf '[SpinEdit1]\r\nSpinwert=726\r\n[SpinEdit2]\r\nSpinwert=510\r\n[Position]\r\nFormTop=%s\r\nFormLeft=%s\r\nFormHeight=%s\r\nFormWidth=%s\r\n' "$@"
}

fehler=0
printf '%-6s %-22s %-26s %s\n' scale data1.ini data2.ini result
for faktor in ${SKALEN:-1 1.25 1.5 2}; do
    # top left of the main window; top left height width of the year window
    for lage in "135 183 137 189 510 726" "201 77 99 333 351 501"; do
        read -r t1 l1 t2 l2 h2 w2 <<<"$lage"
        rm -rf "$arbeit/prog"
        mkdir -p "$arbeit/prog"
        daten1 "$t1" "$l1" >"$arbeit/prog/data1.ini"
        daten2 "$t2" "$l2" "$h2" "$w2" >"$arbeit/prog/data2.ini"
        QT_SCALE_FACTOR=$faktor programm_starten "$programm"
        haupt=$(hauptfenster_finden --keine-meldung) || fail "$faktor: no main window"
        # The year-window button at client (90, 211) below the menu bar, in
        # device pixels: the compact client area is 256 logical pixels high.
        hoehe=$(xwininfo -id "$haupt" | awk '/Height:/ {print $2}')
        x=$(awk -v f="$faktor" 'BEGIN { printf "%d", 90 * f }')
        y=$(awk -v f="$faktor" -v h="$hoehe" 'BEGIN { printf "%d", h - 256 * f + 211 * f }')
        klicken "$haupt" "$x" "$y"
        warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "$faktor: no year window"
        fenster_ruhig "$(jahresfenster)" || fail "$faktor: the year window did not settle"
        wmctrl -i -c "$(jahresfenster)"
        warten_auf jahresfenster "" || fail "$faktor: the year window did not hide"
        wmctrl -i -c "$haupt"
        programm_ende_abwarten
        ergebnis=gleich
        [ "$(cat "$arbeit/prog/data1.ini")" = "$(daten1 "$t1" "$l1")" ] || ergebnis="data1: $(bytes "$arbeit/prog/data1.ini")"
        [ "$(cat "$arbeit/prog/data2.ini")" = "$(daten2 "$t2" "$l2" "$h2" "$w2")" ] ||
            ergebnis="$ergebnis data2: $(bytes "$arbeit/prog/data2.ini")"
        printf '%-6s %-22s %-26s %s\n' "$faktor" "$t1,$l1,306,212" "$t2,$l2,$h2,$w2" "$ergebnis"
        [ "$ergebnis" = gleich ] || fehler=1
    done
done
[ "$fehler" -eq 0 ] || fail "bounds written differ from those stored"
echo "every scale factor wrote the stored bounds again"
