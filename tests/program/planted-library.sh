#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Started from a directory that holds copies of every library it needs, the
# program must still map the system's: a library in the current directory is
# anyone's. Reads which files the running program has mapped.
#   planted-library.sh PROGRAM
set -euo pipefail
program=$(realpath "${1:?the program}")

planted=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$planted"
}
trap cleanup EXIT

# The libraries as the loader finds them from a neutral directory.
libraries=$(cd / && ldd "$program" | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p')
[ -n "$libraries" ] || { echo "planted-library: ldd names no library of $program" >&2; exit 1; }
for library in $libraries; do
    cp "$library" "$planted/"
done

cd "$planted"
QT_QPA_PLATFORM=offscreen "$program" >"$planted/output" 2>&1 &
pid=$!
# The platform plugin is loaded as the application object is made, after
# every library the program was linked with.
for _ in $(seq 400); do
    grep -q '/platforms/libqoffscreen\.so' "/proc/$pid/maps" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { echo "planted-library: the program ended early:" >&2; cat "$planted/output" >&2; exit 1; }
    sleep 0.05
done
maps=$(cat "/proc/$pid/maps")
grep -q '/platforms/libqoffscreen\.so' <<<"$maps" || { echo "planted-library: the program never loaded its platform" >&2; exit 1; }

loaded=$(awk -v dir="$planted/" 'index($6, dir) == 1 { print $6 }' <<<"$maps" | sort -u)
if [ -n "$loaded" ]; then
    echo "planted-library: started in $planted, the program mapped from there:" >&2
    echo "$loaded" >&2
    exit 1
fi
