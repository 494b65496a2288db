#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Release build
# (benchmarks built, not run; with the test of the Debian package, which installs
# and removes it), the AddressSanitizer + UndefinedBehaviorSanitizer build, the
# date core without Qt, and a bounded fuzzing run of the date parser and
# formatter. The presets compile through ccache (installed by setup.sh), so a
# second run compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Every preset runs, also after one has failed, so that one run shows every
# fault; the script fails at the end if any did.
gescheitert=()
for preset in release asan dates-only fuzz; do
    echo "=== $preset"
    if ! { cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" -j"$jobs" &&
        ctest --preset "$preset" -j"$jobs"; }; then
        gescheitert+=("$preset")
    fi
done
if [ "${#gescheitert[@]}" -gt 0 ]; then
    echo "=== FAILED: ${gescheitert[*]}" >&2
    exit 1
fi
echo "=== every preset passed"
