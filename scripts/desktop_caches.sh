#!/usr/bin/env bash
# Refreshes the desktop's caches of application entries and icons under a
# prefix after an install or uninstall, where such caches exist there already
# and the tools that write them are present. A new cache is not created: an
# icon cache that nobody keeps up to date would hide icons installed later.
#   bash scripts/desktop_caches.sh PREFIX
set -uo pipefail
prefix=$1

if [ -e "$prefix/share/icons/hicolor/icon-theme.cache" ] &&
    command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache --quiet --force --ignore-theme-index "$prefix/share/icons/hicolor" || true
fi
if [ -e "$prefix/share/applications/mimeinfo.cache" ] &&
    command -v update-desktop-database >/dev/null; then
    update-desktop-database --quiet "$prefix/share/applications" || true
fi
exit 0
