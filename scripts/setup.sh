#!/usr/bin/env bash
# Installs what building, running and testing the calendar need. Quick and silent
# when everything is there already; uses sudo when not run as root.
#   setup.sh              everything, and the locales the tests use
#   setup.sh --nur-bauen  only what building the program needs (scripts/install.sh)
#   setup.sh --paket      what building the Debian package needs (scripts/package.sh)
# This is the project's one package list.
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Building the program with the release preset (which also configures the tests
# and the benchmarks; the tests' event recorder needs Qt's private headers, the
# message boxes read X11 events by libxcb's types).
bauen=(cmake make g++ qt6-base-dev qt6-base-private-dev libxcb1-dev libgtest-dev libgmock-dev
    libbenchmark-dev)
# Building the Debian package (debian/control's Build-Depends, GoogleTest for the
# tests it runs unless nocheck, and the tools).
paket=(cmake make g++ qt6-base-dev libxcb1-dev libgtest-dev debhelper dpkg-dev)
packages=(
    "${bauen[@]}"
    "${paket[@]}" lintian appstream
    clang libclang-rt-14-dev clang-format ccache
    qt6-translations-l10n
    xvfb xauth openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick desktop-file-utils
    qt6ct
    at-spi2-core python3-pyatspi dbus orca
    fonts-dejavu-core fonts-liberation2
    locales
)

nur_bauen=0
case "${1:-}" in
    --nur-bauen)
        nur_bauen=1
        packages=("${bauen[@]}")
        ;;
    --paket)
        nur_bauen=1
        packages=("${paket[@]}")
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

[ "$nur_bauen" -eq 0 ] || exit 0

# The German locale is the one the interface is written for; the English one and
# the German Latin-1 one are used by the tests of reading a locale.
have_locales=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
need_gen=0
for entry in "de_DE.UTF-8 UTF-8:de_de.utf8" "en_US.UTF-8 UTF-8:en_us.utf8" \
    "de_DE ISO-8859-1:de_de.iso88591"; do
    line=${entry%%:*}
    name=${entry##*:}
    if ! grep -qx "$name" <<<"$have_locales"; then
        "${sudo_cmd[@]}" sed -i "s/^# *\($line\)\$/\1/" /etc/locale.gen
        grep -qx "$line" /etc/locale.gen ||
            echo "$line" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        need_gen=1
    fi
done
if [ "$need_gen" -eq 1 ]; then
    echo "setup: generating the locales"
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
