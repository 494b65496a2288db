#!/usr/bin/env bash
# Checks every #include of the program's folders and of their tests against the
# allowed layering (the same table as the README's):
#   app -> ui/year -> ui/main -> ui/widgets -> ui/grids -> dates
#   ui/main -> settings -> dates
# A folder may include its own headers and those of the folders below it;
# dates/, settings/ and ui/grids/ include no Qt header at all. The build runs it before
# the libraries, and CTest runs it as the test "schichten".
#   schichten_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

declare -A erlaubt=(
    [dates]="dates"
    [settings]="settings dates"
    [ui/grids]="ui/grids dates"
    [ui/widgets]="ui/widgets ui/grids dates"
    [ui/main]="ui/main ui/widgets ui/grids settings dates"
    [ui/year]="ui/year ui/main ui/widgets ui/grids settings dates"
    [app]="app ui/year ui/main ui/widgets ui/grids settings dates"
)
ohne_qt="dates settings ui/grids"

# A folder's tests may include what the folder may, their own helpers, the
# shared test support and the date tests' helpers.
for ordner in "${!erlaubt[@]}"; do
    erlaubt[tests/$ordner]="${erlaubt[$ordner]} tests/$ordner tests/support tests/dates"
done
erlaubt[tests/ui/widgets]+=" tests/ui/grids"
erlaubt[tests/support]="tests/support ui/widgets ui/grids settings dates"
erlaubt[tests/install]="app"
ohne_qt="$ohne_qt tests/dates tests/settings tests/ui/grids"

fehler=0
for ordner in "${!erlaubt[@]}"; do
    [ -d "$ordner" ] || continue
    while IFS= read -r treffer; do
        datei=${treffer%%:*}
        ziel=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$treffer")
        ok=0
        for oben in ${erlaubt[$ordner]}; do
            [[ $ziel == "$oben"/* && $ziel != "$oben"/*/* ]] && ok=1
        done
        if [ "$ok" -eq 0 ]; then
            echo "FAIL: $datei includes \"$ziel\"; $ordner may include only: ${erlaubt[$ordner]}"
            fehler=1
        fi
    # Includes of the project's folders only: a folder's own files may also be
    # named without their folder.
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](dates|settings|ui|app|tests)/' \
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
