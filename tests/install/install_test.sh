#!/usr/bin/env bash
# Installs the calendar into a temporary prefix with scripts/install.sh, checks
# the installed files, starts the installed program through its link in a real
# X server with openbox from another working folder, closes it through its
# window, and uninstalls it again.
#   install_test.sh BUILD_DIR
# The prefix has a blank in its name: the desktop entry must quote its Exec.
set -uo pipefail
quelle=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")

source "$quelle/tests/smoke/x_sitzung.sh"  # makes the scratch folder $arbeit

prefix="$arbeit/mein prefix"
programm=$prefix/lib/tagora/tagora
link=$prefix/bin/tagora
eintrag=$prefix/share/applications/tagora.desktop
fehler=0
fail() {
    echo "FAIL: $*"
    fehler=1
}
modus() { stat -c %a "$1" 2>/dev/null || echo "missing"; }
wert() { sed -n "s/^$1=//p" "$eintrag"; }

echo "=== install into $prefix"
if ! TAGORA_BUILD_DIR=$build bash "$quelle/scripts/install.sh" "$prefix" >"$arbeit/install.log" 2>&1; then
    cat "$arbeit/install.log"
    echo "FAIL: scripts/install.sh failed"
    exit 1
fi

if ! [ -f "$programm" ] || [ -L "$programm" ]; then fail "the program is not a file of its own: $programm"; fi
[ "$(modus "$programm")" = 755 ] || fail "program mode $(modus "$programm"), not 755"
[ -L "$link" ] || fail "$link is not a link"
[ "$(readlink "$link")" = ../lib/tagora/tagora ] ||
    fail "the link points at '$(readlink "$link")', not at ../lib/tagora/tagora"
[ "$(readlink -f "$link")" = "$(readlink -f "$programm")" ] || fail "the link does not resolve to the program"

[ "$(modus "$eintrag")" = 644 ] || fail "desktop entry mode $(modus "$eintrag"), not 644"
desktop-file-validate "$eintrag" || fail "desktop-file-validate rejects $eintrag"
for erwartet in Type=Application Name=Tagora4.0 Icon=tagora Terminal=false \
    "Categories=Office;Calendar;" "Exec=\"$link\""; do
    grep -qxF "$erwartet" "$eintrag" || fail "the desktop entry lacks the line $erwartet"
done
[ -n "$(wert GenericName)" ] || fail "the desktop entry has no GenericName"
[ -n "$(wert Comment)" ] || fail "the desktop entry has no Comment"

for groesse in 16 32 48 64 128 256; do
    bild=$prefix/share/icons/hicolor/${groesse}x${groesse}/apps/tagora.png
    [ "$(modus "$bild")" = 644 ] || fail "icon $bild: mode $(modus "$bild")"
    [ "$(identify -format '%m %wx%h' "$bild" 2>/dev/null)" = "PNG ${groesse}x${groesse}" ] ||
        fail "icon $bild is not a PNG of ${groesse}x${groesse}"
done
for datei in share/metainfo/de.tagora.Tagora.metainfo.xml share/man/man1/tagora.1 \
    share/man/de/man1/tagora.1; do
    [ "$(modus "$prefix/$datei")" = 644 ] || fail "$datei: mode $(modus "$prefix/$datei")"
done
[ ! -e "$prefix/bin/tagora" ] || [ -L "$prefix/bin/tagora" ] ||
    fail "the standard layout's program file was installed into bin/"
# Without the standard layout's marker the program keeps its files beside itself.
[ ! -e "$prefix/share/tagora" ] || fail "the marker of a program installed for all users was installed"
svg=$prefix/share/icons/hicolor/scalable/apps/tagora.svg
[ "$(modus "$svg")" = 644 ] || fail "scalable icon: mode $(modus "$svg")"
grep -q '<svg' "$svg" 2>/dev/null || fail "the scalable icon is no SVG"

echo "=== start through the link, from another working folder"
if ! x11_starten "$arbeit"; then
    echo "FAIL: no X server with openbox"
    exit 1
fi
mkdir "$arbeit/arbeitsordner"
(cd "$arbeit/arbeitsordner" && LC_ALL=de_DE.UTF-8 exec "$link") >"$arbeit/tagora.log" 2>&1 &
programm_pid=$!
if fenster=$(hauptfenster_finden); then
    klasse=$(xprop -id "$fenster" WM_CLASS | sed 's/.*= "[^"]*", "\([^"]*\)"$/\1/')
    [ "$klasse" = "$(wert StartupWMClass)" ] ||
        fail "StartupWMClass is '$(wert StartupWMClass)', the window's class is '$klasse'"
    # The icon property may follow the window's first appearance.
    x11_warten 30 'xprop -id "$fenster" _NET_WM_ICON | grep -q "Icon (16 x 16)"' ||
        fail "the main window has no 16 px icon"
    fenster_schliessen "$fenster"
    x11_warten 30 '! kill -0 "$programm_pid" 2>/dev/null' || true
    if kill -0 "$programm_pid" 2>/dev/null; then
        fail "the program did not end after its window was closed"
    else
        status=0
        wait "$programm_pid" || status=$?
        [ "$status" -eq 0 ] || fail "exit status $status"
    fi
else
    fail "the main window did not appear"
fi
programm_pid=
cat "$arbeit/tagora.log"

[ -f "$prefix/lib/tagora/data1.ini" ] || fail "no data1.ini beside the program file"
[ ! -e "$prefix/bin/data1.ini" ] || fail "data1.ini was written beside the link"
[ ! -e "$arbeit/arbeitsordner/data1.ini" ] || fail "data1.ini was written into the working folder"

echo "=== uninstall"
# The year window's file, as its own close would leave it: it must stay too.
printf '[SpinEdit1]\r\nSpinwert=726\r\n' >"$prefix/lib/tagora/data2.ini"
if ! bash "$quelle/scripts/uninstall.sh" "$prefix" >"$arbeit/uninstall.log" 2>&1; then
    cat "$arbeit/uninstall.log"
    fail "scripts/uninstall.sh failed"
fi
erwartet=$(
    printf '%s\n' "$prefix" "$prefix/lib" "$prefix/lib/tagora" "$prefix/lib/tagora/data2.ini"
    [ -f "$prefix/lib/tagora/data1.ini" ] && echo "$prefix/lib/tagora/data1.ini"
)
geblieben=$(find "$prefix" | sort)
if [ "$geblieben" != "$(sort <<<"$erwartet")" ]; then
    fail "after uninstalling, not only the settings files are left:"
    echo "$geblieben"
fi

if [ "$fehler" -ne 0 ]; then exit 1; fi
echo "PASS"
