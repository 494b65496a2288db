#!/usr/bin/env bash
# Removes what scripts/install.sh installed under PREFIX (default ~/.local),
# as listed in PREFIX/lib/tagora/installiert.txt. The settings files data1.ini
# and data2.ini beside the program are the user's and stay, and with them
# their folder.
#   bash scripts/uninstall.sh [PREFIX]
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."
programmordner=$prefix/lib/tagora
liste=$programmordner/installiert.txt

if ! [ -f "$liste" ]; then
    echo "uninstall: nothing installed under $prefix (no $liste)" >&2
    exit 1
fi

# Only what lies below the prefix, whatever the list says.
unter_prefix() { case "$1" in "$prefix"/*) return 0 ;; *) return 1 ;; esac; }

while IFS= read -r datei; do
    unter_prefix "$datei" || continue
    if [ -L "$datei" ] || [ -f "$datei" ]; then rm -f -- "$datei"; fi
done < <(sed -n 's/^datei //p' "$liste")

mapfile -t ordner < <(sed -n 's/^ordner //p' "$liste")
rm -f -- "$liste"
# Deepest first; a folder that is not empty stays.
printf '%s\n' "${ordner[@]}" | awk '{print length($0) "\t" $0}' | sort -rn | cut -f2- |
    while IFS= read -r o; do
        [ -n "$o" ] || continue
        if [ "$o" = "$prefix" ] || unter_prefix "$o"; then rmdir -- "$o" 2>/dev/null || true; fi
    done

bash scripts/desktop_caches.sh "$prefix"

echo "uninstalled from $prefix"
for d in data1.ini data2.ini; do
    [ -e "$programmordner/$d" ] && echo "kept: $programmordner/$d"
done
exit 0
