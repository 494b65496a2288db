#!/usr/bin/env bash
# The Debian package as its users meet it: built with scripts/package.sh (its
# Qt-free tests run in the build), checked with lintian --pedantic,
# appstreamcli and desktop-file-validate, installed with apt-get, used by an
# unprivileged user (nobody) and by root, each with a home folder of its own,
# in a real X server with openbox, and removed and purged with apt-get again.
# Nothing may be written under /usr. The machine is left as it was: the
# package is purged also when a check fails.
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
        apt_get purge tagora >"$arbeit/entfernen.log" 2>&1 || cat "$arbeit/entfernen.log"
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
beginn=$SECONDS
if ! paket=$(bash "$quelle/scripts/package.sh" 2>"$arbeit/paket.log"); then
    tail -n 30 "$arbeit/paket.log"
    fail "scripts/package.sh failed"
fi
echo "$paket (built in $((SECONDS - beginn)) s, load $(cut -d' ' -f1-3 /proc/loadavg))"
[ -f "$paket" ] || fail "scripts/package.sh named no package file: '$paket'"
ordner=$(dirname "$paket")
version=$(dpkg-deb -f "$paket" Version)
changes=$ordner/tagora_${version}_$(dpkg-deb -f "$paket" Architecture).changes
dpkg-deb -I "$paket" | sed -n 's/^ \(Depends\|Recommends\|Suggests\|Version\|Installed-Size\):/  \1:/p'
abhaengig=$(dpkg-deb -f "$paket" Depends)
[[ "$abhaengig" == *libqt6widgets6* ]] ||
    pruefen_fehlgeschlagen "Depends lacks the Qt libraries from shlibs: $abhaengig"
[[ "$abhaengig" != *qt6-translations-l10n* ]] ||
    pruefen_fehlgeschlagen "Depends holds the translations, which are only recommended: $abhaengig"
[ "$(dpkg-deb -f "$paket" Recommends)" = qt6-translations-l10n ] ||
    pruefen_fehlgeschlagen "Recommends is '$(dpkg-deb -f "$paket" Recommends)'"
[ "$(dpkg-deb -f "$paket" Suggests)" = qt6-wayland ] ||
    pruefen_fehlgeschlagen "Suggests is '$(dpkg-deb -f "$paket" Suggests)'"
# The build ran the Qt-free tests, and wrote the debug symbols.
grep -Eq '^[0-9]+% tests passed, 0 tests failed out of [1-9]' "$ordner/bauen.log" ||
    pruefen_fehlgeschlagen "the build ran no tests: $(grep -E 'tests passed|No tests' "$ordner/bauen.log")"
grep -E '^[0-9]+% tests passed' "$ordner/bauen.log"
ls "$ordner"/tagora-dbgsym_"${version}"_*.deb >/dev/null 2>&1 ||
    pruefen_fehlgeschlagen "no -dbgsym package beside the package"

echo "=== lintian --pedantic"
# Every tag counts, info tags too: those the package accepts carry an
# override with its reason, and overridden tags are not shown.
lintian --pedantic --display-info "$changes" >"$arbeit/lintian.log" 2>&1
cat "$arbeit/lintian.log"
if grep -Eq '^[EWIPX]: ' "$arbeit/lintian.log"; then
    pruefen_fehlgeschlagen "lintian reports tags on $changes"
fi

echo "=== the package's metainfo, desktop entry, manual pages and licence"
mkdir "$arbeit/inhalt"
dpkg-deb -x "$paket" "$arbeit/inhalt"
metainfo=$(find "$arbeit/inhalt/usr/share/metainfo" -name '*.metainfo.xml' | head -n1)
appstreamcli validate --no-net "$metainfo" >"$arbeit/appstream.log" 2>&1 ||
    pruefen_fehlgeschlagen "appstreamcli validate rejects $metainfo: $(cat "$arbeit/appstream.log")"
cat "$arbeit/appstream.log"
for erwartet in '<project_license>GPL-3.0-or-later</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF "$erwartet" "$metainfo" || pruefen_fehlgeschlagen "the metainfo lacks $erwartet"
done
eintrag=$arbeit/inhalt/usr/share/applications/tagora.desktop
desktop-file-validate "$eintrag" || pruefen_fehlgeschlagen "desktop-file-validate rejects the desktop entry"
# English by default, German as the translation, in both.
grep -qx 'Comment=Month calendar with week numbers, year calendar and date difference' "$eintrag" &&
    grep -q '^Comment\[de\]=Monatskalender' "$eintrag" ||
    pruefen_fehlgeschlagen "the desktop entry's comment is not English with a German translation"
grep -q '<summary>Month calendar' "$metainfo" && grep -q '<summary xml:lang="de">Monatskalender' "$metainfo" ||
    pruefen_fehlgeschlagen "the metainfo's summary is not English with a German translation"
# The English page in man1, the German one in de/man1.
man_text() { LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$1" 2>/dev/null | col -b; }
# Read whole before grep looks: grep -q stops at its first match, and under
# pipefail the page's writer that it leaves then fails the pipe.
seite_en=$(man_text "$arbeit/inhalt/usr/share/man/man1/tagora.1.gz")
seite_de=$(man_text "$arbeit/inhalt/usr/share/man/de/man1/tagora.1.gz")
grep -q '^SYNOPSIS' <<<"$seite_en" ||
    pruefen_fehlgeschlagen "man1/tagora.1 is not the English page"
grep -q '^ÜBERSICHT' <<<"$seite_de" ||
    pruefen_fehlgeschlagen "de/man1/tagora.1 is not the German page"
platzhalter=$(
    grep -rl 'tagora\.example\.org' "$arbeit/inhalt"
    find "$arbeit/inhalt" -name '*.gz' -exec sh -c 'zcat "$1" | grep -q "tagora\.example\.org" && echo "$1"' _ {} \;
)
[ -z "$platzhalter" ] || pruefen_fehlgeschlagen "placeholder addresses in: $platzhalter"
cmp -s "$arbeit/inhalt/usr/share/doc/tagora/copyright" "$quelle/debian/copyright" ||
    pruefen_fehlgeschlagen "the package's copyright file is not debian/copyright"
[ -f "$arbeit/inhalt/usr/share/tagora/fuer-alle-installiert" ] ||
    pruefen_fehlgeschlagen "the package lacks the marker of a program installed for all users"
# The package's own paths that the machine lacks now: purging must remove them all.
mapfile -t eigene < <(dpkg-deb --fsys-tarfile "$paket" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$')
neue_pfade=()
for pfad in "${eigene[@]}"; do
    [ -e "$pfad" ] || [ -L "$pfad" ] || neue_pfade+=("$pfad")
done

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
    /usr/share/man/de/man1/tagora.1.gz
    /usr/share/tagora/fuer-alle-installiert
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
antwort=$(als_nobody /usr/bin/tagora --version 2>&1)
[ "$(head -n1 <<<"$antwort")" = "tagora $version" ] && grep -q 'GPL-3.0-or-later' <<<"$antwort" ||
    pruefen_fehlgeschlagen "tagora --version says '$antwort'"

echo "=== as nobody: first start in a real X server with openbox"
x11_starten "$arbeit" 1280x1024 || fail "no X server with openbox"
einstellungen=$heim/.config/tagora
starten() {
    als_nobody /usr/bin/tagora >>"$arbeit/tagora.log" 2>&1 &
    programm_pid=$!
}
starten
haupt=$(hauptfenster_finden 2>"$arbeit/meldungen1.log") || fail "the main window did not appear"
# In the user's own settings folder a missing file is the first start: no box.
[ ! -s "$arbeit/meldungen1.log" ] ||
    pruefen_fehlgeschlagen "messages on a new user's first start: $(cat "$arbeit/meldungen1.log")"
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
echo "first start: no message; $einstellungen holds data1.ini ($hx $hy) and data2.ini ($jx $jy)"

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

echo "=== as root, with a home folder of its own: both windows opened and closed"
# Root may write /usr/bin; the installed program must not all the same.
rootheim=$arbeit/root-heim
mkdir -m 700 "$rootheim" "$laufzeit-root"
rooteinstellungen=$rootheim/.config/tagora
vor_root=$arbeit/vor-root
touch "$vor_root"
(cd "$rootheim" && exec env -i PATH=/usr/bin:/bin HOME="$rootheim" XDG_RUNTIME_DIR="$laufzeit-root" \
    LC_ALL=de_DE.UTF-8 DISPLAY="$DISPLAY" /usr/bin/tagora) >>"$arbeit/tagora.log" 2>&1 &
programm_pid=$!
haupt=$(hauptfenster_finden 2>"$arbeit/meldungen-root.log") || fail "root's main window did not appear"
[ ! -s "$arbeit/meldungen-root.log" ] ||
    pruefen_fehlgeschlagen "messages on root's first start: $(cat "$arbeit/meldungen-root.log")"
jahresknopf "$haupt"
warten_auf '[ -n "$(jahresfenster)" ] && echo ja' ja || fail "root's year window did not appear"
jahr=$(jahresfenster)
fenster_ruhig "$jahr" || pruefen_fehlgeschlagen "root's year window did not settle"
fenster_schliessen "$jahr"
warten_auf jahresfenster "" || fail "root's year window did not hide"
fenster_schliessen "$haupt"
programm_ende_abwarten
programm_pid=
for datei in data1.ini data2.ini; do
    [ -f "$rooteinstellungen/$datei" ] || pruefen_fehlgeschlagen "root's $datei is not in $rooteinstellungen"
done
# Beside the program or its data (other files under /usr may change meanwhile
# on a shared machine), or a settings file of any name anywhere below /usr.
unter_usr=$({
    find /usr/bin /usr/share/tagora -newer "$vor_root" -print
    find /usr -xdev -name 'data[12].ini*' -print
} 2>/dev/null | head)
[ -z "$unter_usr" ] || pruefen_fehlgeschlagen "root's run wrote under /usr: $unter_usr"
echo "root: no message; $(find "$rooteinstellungen" -type f | sort | tr '\n' ' ')"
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

echo "=== apt-get install again, then apt-get purge"
# Removing a package without conffiles leaves dpkg nothing to purge: purge
# from the installed state, as a user who purges at once does.
installiert=1
if ! apt_get install "$paket" >"$arbeit/installieren2.log" 2>&1; then
    cat "$arbeit/installieren2.log"
    fail "apt-get install failed the second time"
fi
apt_get purge tagora >"$arbeit/purge.log" 2>&1 || {
    cat "$arbeit/purge.log"
    pruefen_fehlgeschlagen "apt-get purge failed"
}
installiert=0
[ -z "$(dpkg-query -W -f='${Status}' tagora 2>/dev/null)" ] ||
    dpkg-query -W -f='${Status}' tagora | grep -q 'not-installed' ||
    pruefen_fehlgeschlagen "dpkg still knows tagora after purging: $(dpkg-query -W -f='${Status}' tagora)"
for pfad in "${neue_pfade[@]}"; do
    [ ! -e "$pfad" ] && [ ! -L "$pfad" ] || pruefen_fehlgeschlagen "left after purging: $pfad"
done
[ -z "$(find /usr -xdev -name 'data[12].ini*' -print 2>/dev/null | head)" ] ||
    pruefen_fehlgeschlagen "settings files under /usr: $(find /usr -xdev -name 'data[12].ini*' | head)"
echo "purged: none of the package's ${#neue_pfade[@]} own paths is left"
cmp -s "$einstellungen/data1.ini" "$arbeit/data1.vorher" && cmp -s "$einstellungen/data2.ini" "$arbeit/data2.vorher" ||
    pruefen_fehlgeschlagen "purging touched the user's settings files"

if [ "$fehler" -ne 0 ]; then exit 1; fi
echo "PASS"
