#!/usr/bin/env bash
# Installs the calendar for the current user, without root:
#   bash scripts/install.sh [PREFIX]        (PREFIX defaults to ~/.local)
#   PREFIX/lib/tagora/tagora                 the program; its settings files
#                                            data1.ini and data2.ini live beside it
#   PREFIX/bin/tagora                        a link to it
#   PREFIX/share/applications/tagora.desktop the entry in the application menu
#   PREFIX/share/icons/hicolor/*/apps/       the icon
#   PREFIX/share/metainfo/, share/man/man1/  what software centres show, the manual page
# Builds the calendar (Release) first; the Debian packages that building needs
# (scripts/setup.sh --nur-bauen) are installed only when one of them is missing.
# PREFIX/lib/tagora/installiert.txt lists what was installed and which folders
# were created, for scripts/uninstall.sh.
# TAGORA_BUILD_DIR names a build folder whose program is installed as it is,
# without building (the install test uses it).
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
[ -z "${TAGORA_BUILD_DIR:-}" ] || TAGORA_BUILD_DIR=$(realpath -- "$TAGORA_BUILD_DIR")
cd "$(dirname "$0")/.."
programmordner=$prefix/lib/tagora
liste=$programmordner/installiert.txt

if [ -n "${TAGORA_BUILD_DIR:-}" ]; then
    build=$TAGORA_BUILD_DIR
else
    # Asks for root only when a package that building needs is missing.
    bash scripts/setup.sh --nur-bauen
    cmake --preset release >/dev/null
    cmake --build --preset release --target tagora -j"$(nproc)"
    build=$PWD/build/release
fi

# The folders below the prefix that the install will create.
neue_ordner=()
if [ -e "$liste" ]; then
    # Installed before: the folders that install created are still its own.
    mapfile -t neue_ordner < <(sed -n 's/^ordner //p' "$liste")
fi
pfad=$prefix
[ -d "$pfad" ] || neue_ordner+=("$pfad")
while IFS= read -r ziel; do
    [ -n "$ziel" ] || continue
    pfad=$prefix
    IFS=/ read -ra teile <<<"$ziel"
    for teil in "${teile[@]}"; do
        pfad=$pfad/$teil
        [ -d "$pfad" ] || neue_ordner+=("$pfad")
    done
done <"$build/desktop/zielordner.txt"

alte_dateien=()
[ -e "$liste" ] && mapfile -t alte_dateien < <(sed -n 's/^datei //p' "$liste")

# The program file in a folder of its own with a link in bin (component
# programmordner) rather than the standard layout's bin/tagora, and everything
# else of the standard layout (component daten).
for teil in programmordner daten; do
    cmake --install "$build" --prefix "$prefix" --strip --component "$teil"
done

{
    echo "# Installed by scripts/install.sh; scripts/uninstall.sh removes the files and,"
    echo "# when they are empty, the folders listed here."
    awk '{print "datei " $0}' "$build/install_manifest_programmordner.txt" \
        "$build/install_manifest_daten.txt"
    printf '%s\n' "${neue_ordner[@]}" | sort -u | sed '/^$/d; s/^/ordner /'
} >"$liste.neu"
mv "$liste.neu" "$liste"

# Files of an earlier install that this one no longer has.
for alt in "${alte_dateien[@]}"; do
    case "$alt" in "$prefix"/*) ;; *) continue ;; esac
    grep -qxF "datei $alt" "$liste" || rm -f -- "$alt"
done

bash scripts/desktop_caches.sh "$prefix"

echo "installed under $prefix: start it with $prefix/bin/tagora or from the application menu"
case ":$PATH:" in
    *":$prefix/bin:"*) ;;
    *) echo "($prefix/bin is not in PATH)" ;;
esac
