#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as Debian's own checker sees it: not one error, warning
# or informational tag (what the package overrides, with its reason, aside).
#   check-lintian.sh BUILD_DIR
set -euo pipefail
build=${1:?the build directory}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/*.deb)
[ -f "${debs[0]}" ] || { echo "check-lintian: cpack made no .deb" >&2; exit 1; }
status=0
lintian --info --display-info --fail-on error,warning,info "${debs[0]}" >"$work/lintian.log" 2>&1 || status=$?
# Its note that it runs as root says nothing about the package.
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
exit "$status"
