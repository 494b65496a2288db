#!/usr/bin/env bash
# Draws the program's icon in every size the desktop asks for, from the SVG
# sources in icons/: tagora-16.svg and tagora-32.svg are drawn on the pixel grid
# of their size, tagora.svg gives the larger sizes and is installed as the
# scalable icon. Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are kept in
# the repository; run this again after changing a source.
set -euo pipefail
cd "$(dirname "$0")/../icons"

if ! command -v rsvg-convert >/dev/null; then
    echo "icon: rsvg-convert is missing (Debian package librsvg2-bin)" >&2
    exit 1
fi

for groesse in 16 32 48 64 128 256; do
    quelle=tagora.svg
    [ -e "tagora-$groesse.svg" ] && quelle=tagora-$groesse.svg
    rsvg-convert --width "$groesse" --height "$groesse" --format png \
        --output "tagora-$groesse.png" "$quelle"
    echo "icons/tagora-$groesse.png from icons/$quelle"
done
