#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ source file differs from what clang-format makes of it
# with the checked-in .clang-format, and says which command mends it; with
# --fix it formats those files instead (make format).
# Usage: check-format.sh [--fix] [CLANG_FORMAT]
set -euo pipefail
fix=false
if [ "${1:-}" = --fix ]; then
    fix=true
    shift
fi
clang_format=${1:-$(command -v clang-format-14 || command -v clang-format || echo clang-format)}
cd "$(dirname "$0")/.."

# The files git knows, so that build trees and editors' leftovers are never
# read; a source tree without git is checked as it stands.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

# A file deleted but not yet committed is still listed by git.
present=()
for file in "${files[@]}"; do
    if [ -f "$file" ]; then present+=("$file"); fi
done

# One run over all of them; each difference is reported as "FILE:LINE:COL: error: ...".
status=0
report=$("$clang_format" --dry-run --Werror "${present[@]}" 2>&1) || status=$?
mapfile -t drifting < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ $status -ne 0 ] && [ ${#drifting[@]} -eq 0 ]; then
    echo "$report"
    echo "$clang_format failed without naming a file that drifts"
    exit 1
fi

if [ ${#drifting[@]} -eq 0 ]; then
    echo "${#present[@]} files formatted as .clang-format asks"
    exit 0
fi
if $fix; then
    "$clang_format" -i "${drifting[@]}"
    echo "Formatted: ${drifting[*]}"
    exit 0
fi
echo "Not formatted as .clang-format asks: ${drifting[*]}"
echo "Fix with (in $(pwd)):"
echo "    $(basename "$clang_format") -i ${drifting[*]}"
echo "or format every file that drifts with: make format"
exit 1
