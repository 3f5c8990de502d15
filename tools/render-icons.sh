#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The icon theme's pictures, kept in resources/icons so that building needs
# no drawing tool: the 16x16 one is the program's own icon (telwik.xpm) pixel
# for pixel, the larger ones the same resistor drawn to scale (telwik.svg).
# Run it after changing either; --check renders them aside and says which of
# the kept ones differ, as a test does.
#   render-icons.sh [--check]
set -euo pipefail
resources=$(cd "$(dirname "$0")/../resources" && pwd)
check=false
[ "${1:-}" != --check ] || check=true

for tool in rsvg-convert convert compare; do
    command -v "$tool" >/dev/null ||
        { echo "render-icons: $tool is missing (make deps installs librsvg2-bin and imagemagick)" >&2; exit 1; }
done

out=$resources/icons
if $check; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"

# Without metadata (no time stamps), so that the same drawing gives the same bytes.
convert "$resources/telwik.xpm" -strip "PNG32:$out/telwik-16.png"
# The sizes a desktop's menus and software centres ask for.
for size in 32 48 64 128; do
    rsvg-convert -w "$size" -h "$size" "$resources/telwik.svg" | convert - -strip "PNG32:$out/telwik-$size.png"
done

$check || exit 0
status=0
for icon in "$out"/*.png; do
    kept=$resources/icons/$(basename "$icon")
    if [ ! -f "$kept" ]; then
        echo "render-icons: resources/icons/$(basename "$icon") is missing" >&2
        status=1
    elif [ "$(compare -metric AE "$kept" "$icon" null: 2>&1 || true)" != 0 ]; then
        echo "render-icons: resources/icons/$(basename "$icon") is not what its drawing gives; run tools/render-icons.sh" >&2
        status=1
    fi
done
exit $status
