#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages as man renders them for a reader's locale: without a
# warning from troff, and with the Polish window names spelt as that locale's
# terminal can show them.
#   check-man-pages.sh RESOURCES_DIR
set -euo pipefail
resources=${1:?the folder of telwik.1 and telwik.pl.1}

status=0
# page, locale, a line the page must show there
while read -r page locale expected; do
    expected=${expected//_/ }
    errors=$(mktemp)
    text=$(LANG=$locale LC_ALL=$locale MANWIDTH=80 man -l "$resources/$page" 2>"$errors") || {
        echo "man $page under $locale failed" >&2
        status=1
    }
    if [ -s "$errors" ]; then
        echo "man $page under $locale warns:" >&2
        cat "$errors" >&2
        status=1
    fi
    rm -f "$errors"
    # Justified lines: a run of spaces counts as one.
    if ! tr -s ' ' <<<"$text" | grep -qF "$expected"; then
        echo "man $page under $locale does not show \"$expected\"" >&2
        status=1
    fi
done <<'ROWS'
telwik.1 C (Tabele_ciagow)
telwik.1 C.UTF-8 (Tabele_ciągów)
telwik.pl.1 pl_PL.UTF-8 (Tabele_ciągów)
ROWS
exit $status
