#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Makefile's targets and what each does, read from their "## " comments:
# make help prints this, and so does ./make.sh help where make is not there yet.
#   list-targets.sh MAKEFILE...
set -euo pipefail
awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "  make %-12s %s\n", $1, $2 }' "$@"
