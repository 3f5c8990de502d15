#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end-to-end test: the built program in a private X session with a window
# manager and a session bus of its own (with-x-session.sh), driven from
# outside.
#   run-e2e.sh PROGRAM ARTIFACT_DIR [unittest arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
artifacts=$2
shift 2

# The accessibility bindings are Debian's, for the system's own Python.
python=""
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "run-e2e: no Python with pyatspi (make deps installs python3-pyatspi)" >&2; exit 1; }
command -v setxkbmap >/dev/null || { echo "run-e2e: setxkbmap is missing (make deps installs x11-xkb-utils)" >&2; exit 1; }
locale -a 2>/dev/null | grep -qi '^pl_PL.utf-\?8$' ||
    { echo "run-e2e: the pl_PL.UTF-8 locale is missing (make deps makes it)" >&2; exit 1; }

rm -rf "$artifacts"
# The driver and its tools read window titles in UTF-8, whatever locale the
# program itself is started in.
export LC_ALL=C.UTF-8
# A Polish keyboard, as the program's users have: xdotool then types "ą" and
# "ż" with AltGr from the keymap, where with another keymap it would remap a
# key for each such letter and now and then lose one.
exec "$here/../x11/with-x-session.sh" bash -c 'setxkbmap pl && exec "$@"' _ \
    "$python" "$here/telwik_e2e.py" "$program" "$artifacts" "$@"
