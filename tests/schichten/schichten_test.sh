#!/usr/bin/env bash
# Checks every #include of the program's folders and of their tests against the
# allowed layering (the same table as docs/entwickler.md):
#   app -> ui/year -> ui/main -> ui/zugang -> ui/widgets -> ui/grids -> dates
#   ui/main -> settings -> dates
#   app, ui/year -> ui/druck -> dates
# A folder may include its own headers and those of the folders below it;
# dates/, settings/ and ui/grids/ include no Qt header at all. The build runs it before
# the libraries, and CTest runs it as the test "schichten".
#
# Each include is judged by the file it reaches, whatever its spelling: a
# quoted one is looked up beside the including file and then in the source root
# (the one include folder the libraries give), an angled one in the source
# root; "../year/Unit2.h" and "ui/main/../year/Unit2.h" are both ui/year.
# A quoted include that reaches no file but names one of ours is an error too.
#   schichten_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

declare -A erlaubt=(
    [dates]="dates"
    [settings]="settings dates"
    [ui/grids]="ui/grids dates"
    [ui/widgets]="ui/widgets ui/grids dates"
    [ui/zugang]="ui/zugang ui/widgets ui/grids dates"
    [ui/main]="ui/main ui/zugang ui/widgets ui/grids settings dates"
    [ui/druck]="ui/druck dates"
    [ui/year]="ui/year ui/druck ui/main ui/zugang ui/widgets ui/grids settings dates"
    [app]="app ui/year ui/druck ui/main ui/zugang ui/widgets ui/grids settings dates"
)
ohne_qt="dates settings ui/grids"

# A folder's tests may include what the folder may, their own helpers, the
# shared test support and the date tests' helpers.
for ordner in "${!erlaubt[@]}"; do
    erlaubt[tests/$ordner]="${erlaubt[$ordner]} tests/$ordner tests/support tests/dates"
done
erlaubt[tests/ui/widgets]+=" tests/ui/grids"
erlaubt[tests/support]="tests/support ui/zugang ui/widgets ui/grids settings dates"
erlaubt[tests/install]="app"
# The test of the benchmarks' comparison reaches only that.
erlaubt[tests/bench]="bench tests/bench"
ohne_qt="$ohne_qt tests/dates tests/settings tests/ui/grids tests/bench"

# The path without "." and "..", relative to the source root; empty when it
# leaves the root.
normal=""
normalisieren() {
    local -a teile=() neu=()
    local teil
    IFS=/ read -ra teile <<<"$1"
    for teil in "${teile[@]}"; do
        case $teil in
            "" | .) ;;
            ..)
                if [ "${#neu[@]}" -eq 0 ]; then
                    normal=""
                    return
                fi
                unset 'neu[${#neu[@]}-1]'
                ;;
            *) neu+=("$teil") ;;
        esac
    done
    local IFS=/
    normal="${neu[*]}"
}

# The names of all our headers and sources, to tell an unresolved include of
# ours from a system header.
declare -A unsere_namen=()
while IFS= read -r datei; do
    unsere_namen[${datei##*/}]=1
done < <(find dates settings ui app tests -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null)

muster='^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
fehler=0
for ordner in "${!erlaubt[@]}"; do
    [ -d "$ordner" ] || continue
    while IFS= read -r treffer; do
        datei=${treffer%%:*}
        [[ ${treffer#*:} =~ $muster ]] || continue
        art=${BASH_REMATCH[1]}
        ziel=${BASH_REMATCH[2]}
        gefunden=""
        if [ "$art" = '"' ]; then
            normalisieren "${datei%/*}/$ziel"
            [ -n "$normal" ] && [ -f "$normal" ] && gefunden=$normal
        fi
        if [ -z "$gefunden" ]; then
            normalisieren "$ziel"
            [ -n "$normal" ] && [ -f "$normal" ] && gefunden=$normal
        fi
        if [ -z "$gefunden" ]; then
            if [ "$art" = '"' ] && [ -n "${unsere_namen[${ziel##*/}]:-}" ]; then
                echo "FAIL: $datei includes \"$ziel\", which reaches no file beside it or under the source root"
                fehler=1
            fi
            continue # a system or library header
        fi
        zielordner=${gefunden%/*}
        [ "$zielordner" = "$gefunden" ] && zielordner=.
        ok=0
        for oben in ${erlaubt[$ordner]}; do
            [ "$zielordner" = "$oben" ] && ok=1
        done
        if [ "$ok" -eq 0 ]; then
            echo "FAIL: $datei includes \"$ziel\" ($gefunden); $ordner may include only: ${erlaubt[$ordner]}"
            fehler=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
        "$ordner" --include='*.h' --include='*.cpp' || true)
done

for ordner in $ohne_qt; do
    [ -d "$ordner" ] || continue
    if qt=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]Q' "$ordner" --include='*.h' --include='*.cpp'); then
        echo "FAIL: $ordner must build without Qt:"
        echo "$qt"
        fehler=1
    fi
done

if [ "$fehler" -eq 0 ]; then echo "layering: every include points down"; fi
exit "$fehler"
