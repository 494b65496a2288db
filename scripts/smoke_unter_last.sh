#!/usr/bin/env bash
# Runs the smoke tests of a build ROUNDS times in a row on a busy machine: one
# busy loop per core, and beside them X servers that start and end every 1.5 s
# (they take display numbers as ours do, and their sockets go as they end).
#   bash scripts/smoke_unter_last.sh [PRESET] [ROUNDS] [CTEST ARGS...]
# PRESET is a test preset whose build exists (release unless given). Prints
# each round's result and time, and fails if any round failed. Each round's
# CTest output goes into a folder of this run's own (printed at the start), so
# that runs side by side keep their logs apart.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
preset=${1:-release}
runden=${2:-5}
shift $(($# < 2 ? $# : 2))

laeufer=()
aufraeumen() {
    local p
    for p in "${laeufer[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null
}
trap aufraeumen EXIT

for _ in $(seq "$(nproc)"); do
    setsid bash -c 'while :; do :; done' &
    laeufer+=($!)
done
setsid bash -c '
    ordner=$(mktemp -d)
    trap "rm -rf $ordner" EXIT
    while :; do
        exec {fd}>"$ordner/d"
        Xvfb -displayfd "$fd" -nolisten tcp >/dev/null 2>&1 &
        exec {fd}>&-
        sleep 1.5
        kill $! 2>/dev/null
        wait $! 2>/dev/null
    done' &
laeufer+=($!)

protokolle=$(mktemp -d "${TMPDIR:-/tmp}/smoke_unter_last.XXXXXX") || exit 1
echo "logs: $protokolle"
gescheitert=0
for runde in $(seq "$runden"); do
    beginn=$SECONDS
    protokoll=$protokolle/runde_$runde.log
    if ctest --preset "$preset" -R 'smoke' --output-on-failure "$@" >"$protokoll" 2>&1; then
        ergebnis=passed
    else
        ergebnis="FAILED ($protokoll)"
        gescheitert=$((gescheitert + 1))
    fi
    echo "round $runde: $ergebnis in $((SECONDS - beginn)) s, load $(cut -d' ' -f1 /proc/loadavg)," \
        "$(grep -c ' Passed ' "$protokoll") tests passed"
done
[ "$gescheitert" -eq 0 ]
