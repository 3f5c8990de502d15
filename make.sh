#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make, on a machine that may not have it yet: installs what is missing, make
# among it (tools/install-deps.sh), then runs make with the same arguments:
# ./make.sh run, ./make.sh test, ./make.sh help.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
exec make "$@"
