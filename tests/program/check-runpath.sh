#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every built program finds its libraries only in absolute places or beside
# itself ($ORIGIN): an empty entry of its RUNPATH or RPATH, or a relative one,
# makes the dynamic loader look in whatever directory it is started from.
#   check-runpath.sh PROGRAM...
set -euo pipefail
[ $# -gt 0 ] || { echo "check-runpath: no program given" >&2; exit 1; }
command -v readelf >/dev/null || { echo "check-runpath: readelf is missing (make deps installs binutils)" >&2; exit 1; }

fault=0
for program in "$@"; do
    while read -r kind path; do
        IFS=: read -r -a entries <<<"$path"
        # read drops an empty last entry, as in "/usr/lib:".
        [[ -z $path || $path == *: ]] && entries+=("")
        bad=()
        for entry in "${entries[@]}"; do
            case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) bad+=("\"$entry\"") ;;
            esac
        done
        if [ ${#bad[@]} -gt 0 ]; then
            echo "check-runpath: $program: $kind [$path] has entries the loader takes from the current directory: ${bad[*]}" >&2
            fault=1
        fi
    done < <(readelf -d "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*path: \[\(.*\)\]$/\1 \2/p')
done
exit $fault
