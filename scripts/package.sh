#!/usr/bin/env bash
# Builds the calendar's binary Debian package the Debian way (debian/, debhelper
# with the CMake build, dpkg-buildpackage -b) from a clean copy of the source
# tree, so that no build folder or local setting of this checkout goes into it.
#   bash scripts/package.sh
# Installs what packaging needs when it is missing (scripts/setup.sh --paket),
# writes the package to build/package/ and prints its path. Then:
#   sudo apt install ./build/package/tagora_4.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD

bash scripts/setup.sh --paket >&2

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
architektur=$(dpkg --print-architecture)
ziel=$quelle/build/package
baum=$ziel/tagora-$version
rm -rf "$ziel"
mkdir -p "$baum"

# The files of the checkout as they are now (new ones too), without what git
# ignores; outside a git checkout everything but the build folders.
if git -C "$quelle" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$quelle" ls-files -z --cached --others --exclude-standard |
        tar -C "$quelle" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$baum" -xf -
else
    tar -C "$quelle" --exclude='./build*' -cf - . | tar -C "$baum" -xf -
fi

# Through ccache where it is installed, as the presets compile: a second build
# compiles only what changed. debhelper gives the build a HOME of its own, where
# ccache would start empty each time, so the cache folder is named outright.
# Paths below the copy are hashed relative to it, and the copy's own path,
# which the compiler only maps to ".", is left out of the hash.
if command -v ccache >/dev/null; then
    CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
    export CCACHE_DIR CCACHE_BASEDIR=$baum CCACHE_NOHASHDIR=1
    export CCACHE_IGNOREOPTIONS="-ffile-prefix-map=* ${CCACHE_IGNOREOPTIONS:-}"
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

(
    cd "$baum"
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -us -uc >"$ziel/bauen.log" 2>&1
) || {
    tail -n 40 "$ziel/bauen.log" >&2
    echo "package: dpkg-buildpackage failed; the whole log is in $ziel/bauen.log" >&2
    exit 1
}
rm -rf "$baum"

paket=$ziel/tagora_${version}_${architektur}.deb
[ -f "$paket" ] || {
    echo "package: no $paket" >&2
    exit 1
}
echo "$paket"
