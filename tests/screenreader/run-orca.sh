#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The screen-reader test: the built program and Orca in a private X session
# with a session bus of its own (with-x-session.sh), driven by keys alone.
#   run-orca.sh PROGRAM ARTIFACT_DIR [unittest arguments]
# Exits with 77 (a skipped test) where Orca or speech-dispatcher is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
artifacts=$2
shift 2

skip() {
    echo "run-orca: $1 (tools/install-deps.sh installs it): the screen-reader test is skipped" >&2
    exit 77
}
command -v orca >/dev/null || skip "orca is missing"
command -v speech-dispatcher >/dev/null || skip "speech-dispatcher is missing"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "speech-dispatcher's generic output module is missing"
command -v xdotool >/dev/null || skip "xdotool is missing"
/usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null || skip "python3-pyatspi or python3-speechd is missing"
locale -a 2>/dev/null | grep -qi '^pl_PL.utf-\?8$' || skip "the pl_PL.UTF-8 locale is missing"

rm -rf "$artifacts"
mkdir -p "$artifacts"
# Orca speaks English here, as the phrases the test waits for are; the
# program itself is started in Polish.
export LC_ALL=C.UTF-8
exec "$here/../x11/with-x-session.sh" /usr/bin/python3 "$here/telwik_orca.py" "$program" "$artifacts" "$@"
