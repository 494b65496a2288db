#!/usr/bin/env bash
# Installs what is missing, builds the calendar in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tagora -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the calendar on: run it inside a desktop session, or as 'xvfb-run -a bash scripts/run.sh'." >&2
    exit 1
fi

# Wayland lets no program place its windows, so the calendar could not keep
# their positions: under a Wayland session with an X display (XWayland) it runs
# on X11. The program makes the same choice itself when started otherwise.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
    if [ -n "${DISPLAY:-}" ]; then
        export QT_QPA_PLATFORM=xcb
    else
        echo "No X display (XWayland) in this Wayland session: the calendar runs, but cannot keep its windows' positions." >&2
    fi
fi

# The interface is German: when the environment names no locale but C/POSIX,
# start the calendar under the German one.
effective=${LC_ALL:-${LC_TIME:-${LANG:-}}}
case "$effective" in
    "" | C | POSIX | C.UTF-8 | C.utf8) export LC_ALL=de_DE.UTF-8 ;;
esac

exec build/release/app/tagora
