#!/usr/bin/env bash
# Checks every #include of the program's folders against the allowed layering:
#   app -> ui/year -> ui/main -> ui/widgets, settings -> dates
# A folder may include its own headers and those of the folders below it;
# dates/ and settings/ include no Qt header at all.
#   schichten_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

declare -A erlaubt=(
    [dates]="dates"
    [settings]="settings dates"
    [ui/widgets]="ui/widgets dates"
    [ui/main]="ui/main ui/widgets settings dates"
    [ui/year]="ui/year ui/main ui/widgets settings dates"
    [app]="app ui/year ui/main ui/widgets settings dates"
)
ohne_qt="dates settings"

fehler=0
for ordner in "${!erlaubt[@]}"; do
    [ -d "$ordner" ] || continue
    while IFS= read -r treffer; do
        datei=${treffer%%:*}
        ziel=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$treffer")
        # Includes without a folder are the folder's own files.
        [[ $ziel == */* ]] || continue
        ok=0
        for oben in ${erlaubt[$ordner]}; do
            [[ $ziel == "$oben"/* && $ziel != "$oben"/*/* ]] && ok=1
        done
        if [ "$ok" -eq 0 ]; then
            echo "FAIL: $datei includes \"$ziel\"; $ordner may include only: ${erlaubt[$ordner]}"
            fehler=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$ordner" --include='*.h' --include='*.cpp' || true)
done

for ordner in $ohne_qt; do
    [ -d "$ordner" ] || continue
    if qt=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$ordner" --include='*.h' --include='*.cpp'); then
        echo "FAIL: $ordner must build without Qt:"
        echo "$qt"
        fehler=1
    fi
done

if [ "$fehler" -eq 0 ]; then echo "layering: every include points down"; fi
exit "$fehler"
