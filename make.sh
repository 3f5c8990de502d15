#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make, on a machine that may not have it yet: installs what building the
# program needs, make among it (tools/install-deps.sh program), then runs make
# with the same arguments, whose targets install the rest they need:
# ./make.sh run, ./make.sh test, ./make.sh help. Listing the targets installs
# nothing, so that anyone sees them, root or not, make installed or not.
set -euo pipefail
cd "$(dirname "$0")"
if [ "$*" = help ]; then
    if command -v make >/dev/null 2>&1; then
        exec make help
    fi
    exec bash tools/list-targets.sh Makefile
fi
bash tools/install-deps.sh program
exec make "$@"
