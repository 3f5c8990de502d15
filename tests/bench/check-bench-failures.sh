#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmark scripts where a program of theirs is not built or cannot
# start: each must fail, say what is missing, and print no figure (a median
# of nothing prints as 0 or nan).
#   check-bench-failures.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$here/../../bench
build=$(realpath "${1:?the build directory}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A build whose program ends at once, as one that cannot find its libraries
# does; the bare programs and the watcher are the real ones.
fake=$work/build
mkdir -p "$fake/bench"
for program in bare_window bare_picture bare_dialog frame_watch opening_watch key_watch; do
    ln -s "$build/bench/$program" "$fake/bench/$program"
done
printf '#!%s\necho "telwik: cannot start" >&2\nexit 1\n' "$BASH" >"$fake/telwik"
chmod +x "$fake/telwik"
# The same without the watcher, as where pkg-config or libxcb1-dev was missing.
unwatched=$work/unwatched
mkdir -p "$unwatched/bench"
ln -s "$fake/telwik" "$unwatched/telwik"
ln -s "$build/bench/bare_window" "$unwatched/bench/bare_window"

failures=0
# expect NAME WORDS FIGURES COMMAND...: COMMAND must fail, say WORDS (an
# extended regular expression) and print no line matching FIGURES.
expect() {
    local name=$1 words=$2 figures=$3 status=0 output
    shift 3
    output=$("$@" 2>&1) || status=$?
    local fault=""
    if [ "$status" -eq 0 ]; then
        fault="it exited with 0"
    elif ! grep -Eq "$words" <<<"$output"; then
        fault="it does not say: $words"
    elif grep -Eq "$figures" <<<"$output"; then
        fault="it printed figures"
    fi
    if [ -n "$fault" ]; then
        echo "check-bench-failures ($name): $fault; it said:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}

expect "first frame, a program that cannot start" "first-frame: 0 of 31 starts of $fake/telwik" "median" \
    bash "$bench/first-frame.sh" "$fake/telwik"
expect "start-up under X, no watcher" "frame_watch is not built.*libxcb1-dev" "first frame under X|processor time|peak memory" \
    bash "$bench/startup-under-x.sh" "$unwatched" 2
expect "start-up under X, a program that cannot start" "$fake/telwik ended before its window" \
    "first frame under X|processor time|peak memory" bash "$bench/startup-under-x.sh" "$fake" 2
expect "repaint under X, a program that cannot start" "no window of $fake/telwik came up" "repaint per movement|idle" \
    env MOVES=4 bash "$bench/repaint-under-x.sh" "$fake" 1
expect "window openings under X, a program that cannot start" "opening-under-x: telwik at scale 1 was not measured" \
    "window openings under X|memory after opening" bash "$bench/opening-under-x.sh" "$fake" 1
expect "keys under X, a program that cannot start" "keys-under-x: telwik at scale 1 was not measured" \
    "keys in the band-code window|a letter in a band list" env IN_WINDOW=2 bash "$bench/keys-under-x.sh" "$fake" 1
[ "$failures" -eq 0 ]
