#!/usr/bin/env bash
# The Debian package as its users meet it: built with scripts/package.sh,
# checked with lintian, appstreamcli and desktop-file-validate, installed with
# apt-get, used by an unprivileged user (nobody with a home folder of its own)
# in a real X server with openbox, and removed with apt-get again. The machine
# is left as it was: the package is removed also when a check fails.
#   package_test.sh SOURCE_DIR
# Exit code 77 (skipped) where dpkg-buildpackage cannot run or packages cannot
# be installed (not root).
set -uo pipefail
quelle=$(realpath "$1")

ueberspringen() {
    echo "SKIPPED: $*"
    exit 77
}
command -v dpkg-buildpackage >/dev/null && command -v apt-get >/dev/null ||
    ueberspringen "no dpkg-buildpackage or apt-get: not a Debian system (scripts/setup.sh installs dpkg-dev)"
[ "$(id -u)" -eq 0 ] || ueberspringen "installing a package with apt-get needs root"
if dpkg-query -W -f='${Status}' tagora 2>/dev/null | grep -q 'installed'; then
    echo "FAIL: a tagora package is installed already; this test would replace and remove it"
    exit 1
fi

source "$quelle/tests/smoke/x_sitzung.sh" # makes the scratch folder $arbeit

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"; }
installiert=0
paket_entfernen() {
    if [ "$installiert" -eq 1 ]; then
        apt_get remove tagora >"$arbeit/entfernen.log" 2>&1 || cat "$arbeit/entfernen.log"
        installiert=0
    fi
}
trap 'paket_entfernen; x11_aufraeumen' EXIT

fehler=0
pruefen_fehlgeschlagen() {
    echo "FAIL: $*"
    fehler=1
}

echo "=== build the package"
if ! paket=$(bash "$quelle/scripts/package.sh" 2>"$arbeit/paket.log"); then
    tail -n 30 "$arbeit/paket.log"
    fail "scripts/package.sh failed"
fi
echo "$paket"
[ -f "$paket" ] || fail "scripts/package.sh named no package file: '$paket'"
dpkg-deb -I "$paket" | sed -n 's/^ \(Depends\|Version\|Installed-Size\):/  \1:/p'
abhaengig=$(dpkg-deb -f "$paket" Depends)
[[ ", $abhaengig," == *", qt6-translations-l10n,"* ]] ||
    pruefen_fehlgeschlagen "Depends lacks qt6-translations-l10n: $abhaengig"
[[ "$abhaengig" == *libqt6widgets6* ]] ||
    pruefen_fehlgeschlagen "Depends lacks the Qt libraries from shlibs: $abhaengig"

echo "=== lintian"
if ! lintian --fail-on error,warning "$paket" >"$arbeit/lintian.log" 2>&1; then
    cat "$arbeit/lintian.log"
    pruefen_fehlgeschlagen "lintian reports errors or warnings"
fi
cat "$arbeit/lintian.log"

echo "=== the package's metainfo and desktop entry"
mkdir "$arbeit/inhalt"
dpkg-deb -x "$paket" "$arbeit/inhalt"
metainfo=$(find "$arbeit/inhalt/usr/share/metainfo" -name '*.metainfo.xml' | head -n1)
appstreamcli validate --no-net "$metainfo" || pruefen_fehlgeschlagen "appstreamcli validate rejects $metainfo"
desktop-file-validate "$arbeit/inhalt/usr/share/applications/tagora.desktop" ||
    pruefen_fehlgeschlagen "desktop-file-validate rejects the desktop entry"

echo "=== apt-get install"
marke=$arbeit/vor-der-installation
touch "$marke"
installiert=1
if ! apt_get install "$paket" >"$arbeit/installieren.log" 2>&1; then
    cat "$arbeit/installieren.log"
    fail "apt-get install failed"
fi
dateien=(
    /usr/bin/tagora
    /usr/share/applications/tagora.desktop
    /usr/share/icons/hicolor/scalable/apps/tagora.svg
    /usr/share/metainfo/de.tagora.Tagora.metainfo.xml
    /usr/share/man/man1/tagora.1.gz
)
for groesse in 16 32 48 64 128 256; do
    dateien+=("/usr/share/icons/hicolor/${groesse}x${groesse}/apps/tagora.png")
done
for datei in "${dateien[@]}"; do
    [ -f "$datei" ] || pruefen_fehlgeschlagen "not installed: $datei"
done
# The icon theme's trigger has put the calendar's icon into the theme's cache.
cache=/usr/share/icons/hicolor/icon-theme.cache
if [ -e "$cache" ] && command -v gtk-update-icon-cache >/dev/null; then
    grep -qa tagora "$cache" || pruefen_fehlgeschlagen "the hicolor icon cache does not know the icon"
fi

echo "=== as nobody: --version without a display"
heim=$arbeit/heim
laufzeit=$arbeit/laufzeit-nobody
chmod 755 "$arbeit"
mkdir -m 700 "$heim" "$laufzeit"
chown nobody:nogroup "$heim" "$laufzeit"
als_nobody() {
    (cd "$heim" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$heim" XDG_RUNTIME_DIR="$laufzeit" LC_ALL=de_DE.UTF-8 \
        ${DISPLAY:+DISPLAY="$DISPLAY"} "$@")
}
version=$(als_nobody /usr/bin/tagora --version 2>&1)
[ "$version" = "tagora $(dpkg-deb -f "$paket" Version)" ] ||
    pruefen_fehlgeschlagen "tagora --version says '$version'"

echo "=== as nobody: first start in a real X server with openbox"
x11_starten "$arbeit" 1280x1024 || fail "no X server with openbox"
einstellungen=$heim/.config/tagora
starten() {
    als_nobody /usr/bin/tagora >>"$arbeit/tagora.log" 2>&1 &
    programm_pid=$!
}
starten
haupt=$(hauptfenster_finden 2>"$arbeit/meldungen1.log") || fail "the main window did not appear"
cat "$arbeit/meldungen1.log"
[ "$(grep -c 'confirming a message' "$arbeit/meldungen1.log")" -eq 2 ] ||
    pruefen_fehlgeschlagen "the first start did not show the two messages of missing settings files"
[ ! -e "$einstellungen" ] || pruefen_fehlgeschlagen "the settings folder was made before any save"

# Moved by the window manager, as a user drags it; openbox puts the client
# there, so the frame's corner (what the program stores) lies just above it.
read -r vorher_x vorher_y _ < <(aussen "$haupt")
wmctrl -i -r "$haupt" -e 0,420,260,-1,-1
warten_auf "aussen $haupt | cut -d' ' -f1-2 | grep -vx '$vorher_x $vorher_y' | wc -l" 1 ||
    pruefen_fehlgeschlagen "the main window did not move from $vorher_x $vorher_y"
fenster_ruhig "$haupt" || pruefen_fehlgeschlagen "the moved main window did not settle"
read -r hx hy _ < <(aussen "$haupt")
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "the year window did not appear"
jahr=$(jahresfenster)
fenster_ruhig "$jahr" || pruefen_fehlgeschlagen "the year window did not settle"
read -r jx jy jb jh < <(aussen "$jahr")
fenster_schliessen "$jahr"
warten_auf jahresfenster "" || fail "the year window did not hide"
warten_auf "[ -f '$einstellungen/data2.ini' ] && echo ja" ja ||
    pruefen_fehlgeschlagen "closing the year window wrote no data2.ini in $einstellungen"
fenster_schliessen "$haupt"
programm_ende_abwarten

wert() { tr -d '\r' <"$1" | sed -n "/^\[$2\]/,/^\[/s/^$3=//p"; }
[ "$(wert "$einstellungen/data1.ini" Position FormLeft) $(wert "$einstellungen/data1.ini" Position FormTop)" = "$hx $hy" ] ||
    pruefen_fehlgeschlagen "data1.ini does not hold the new position: $(tr -d '\r' <"$einstellungen/data1.ini" | tr '\n' ' ')"
[ "$(wert "$einstellungen/data2.ini" Position FormLeft) $(wert "$einstellungen/data2.ini" Position FormTop)" = "$jx $jy" ] ||
    pruefen_fehlgeschlagen "data2.ini does not hold the year window at $jx $jy: $(tr -d '\r' <"$einstellungen/data2.ini" | tr '\n' ' ')"
for datei in "$einstellungen/data1.ini" "$einstellungen/data2.ini" "$einstellungen"; do
    [ "$(stat -c %U "$datei")" = nobody ] || pruefen_fehlgeschlagen "$datei belongs to $(stat -c %U "$datei")"
done
[ "$(stat -c %a "$einstellungen")" = 700 ] || pruefen_fehlgeschlagen "$einstellungen has mode $(stat -c %a "$einstellungen")"
unter_usr=$(find /usr -xdev \( -user nobody -o -name 'data[12].ini' -o -newer "$marke" -name '*.ini' \) -print 2>/dev/null | head)
[ -z "$unter_usr" ] || pruefen_fehlgeschlagen "written under /usr: $unter_usr"
cp "$einstellungen/data1.ini" "$arbeit/data1.vorher"
cp "$einstellungen/data2.ini" "$arbeit/data2.vorher"
echo "first start: two messages; $einstellungen holds data1.ini ($hx $hy) and data2.ini ($jx $jy)"

echo "=== as nobody: second start"
starten
haupt=$(hauptfenster_finden 2>"$arbeit/meldungen2.log") || fail "the main window did not appear on the second start"
[ ! -s "$arbeit/meldungen2.log" ] || pruefen_fehlgeschlagen "messages on the second start: $(cat "$arbeit/meldungen2.log")"
warten_auf "aussen $haupt | cut -d' ' -f1-2" "$hx $hy" ||
    pruefen_fehlgeschlagen "the main window is at $(aussen "$haupt"), not at $hx $hy where it was left"
fenster_schliessen "$haupt"
programm_ende_abwarten
cmp -s "$einstellungen/data1.ini" "$arbeit/data1.vorher" ||
    pruefen_fehlgeschlagen "data1.ini changed though the window stayed where it was"
programm_pid=
x11_beenden

echo "=== apt-get remove"
apt_get remove tagora >"$arbeit/entfernen.log" 2>&1 || {
    cat "$arbeit/entfernen.log"
    pruefen_fehlgeschlagen "apt-get remove failed"
}
installiert=0
for datei in "${dateien[@]}"; do
    [ ! -e "$datei" ] || pruefen_fehlgeschlagen "left after removing: $datei"
done
if dpkg-query -W -f='${Status}' tagora 2>/dev/null | grep -q 'installed'; then
    pruefen_fehlgeschlagen "dpkg still lists tagora: $(dpkg-query -W -f='${Status}' tagora)"
fi
if [ -e "$cache" ] && command -v gtk-update-icon-cache >/dev/null; then
    ! grep -qa tagora "$cache" || pruefen_fehlgeschlagen "the hicolor icon cache still knows the icon"
fi
cmp -s "$einstellungen/data1.ini" "$arbeit/data1.vorher" && cmp -s "$einstellungen/data2.ini" "$arbeit/data2.vorher" ||
    pruefen_fehlgeschlagen "the user's settings files did not stay as they were"

if [ "$fehler" -ne 0 ]; then exit 1; fi
echo "PASS"
