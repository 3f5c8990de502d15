#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the built program into a temporary root, as cmake --install does
# (destdir) or as the Debian package unpacks (package), and checks that every
# file is in its place and nothing else is there.
#   check-install.sh destdir|package BUILD_DIR APP_ID "ICON_SIZES"
set -euo pipefail
mode=${1:?destdir or package}
build=${2:?the build directory}
id=${3:?the desktop id}
read -r -a sizes <<<"${4:?the icon sizes}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() {
    echo "check-install ($mode): $*" >&2
    exit 1
}

case $mode in
destdir)
    DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
    ;;
package)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
    debs=("$work"/*.deb)
    [ -f "${debs[0]}" ] || fail "cpack made no .deb"
    dpkg -x "${debs[0]}" "$root"
    # Libraries come from dpkg-shlibdeps; the fonts and Qt's Polish texts are
    # named by hand.
    depends=$(dpkg-deb -f "${debs[0]}" Depends | tr ',' '\n' | awk '{ print $1 }')
    for needed in libc6 libqt6widgets6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
        grep -qx "$needed" <<<"$depends" || fail "the package does not depend on $needed:" $depends
    done
    [[ $(file -b "$root/usr/bin/telwik") == *", stripped"* ]] || fail "the program in the package is not stripped"
    recommends=$(dpkg-deb -f "${debs[0]}" Recommends | tr ',' '\n' | awk '{ print $1 }')
    grep -qx qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland:" $recommends
    ;;
*)
    fail "no such mode"
    ;;
esac

expected=(
    usr/bin/telwik
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/telwik.1.gz
    usr/share/man/pl/man1/telwik.1.gz
)
# What Debian asks of a package, and a plain install has no use for.
if [ "$mode" = package ]; then
    expected+=(
        usr/share/doc/telwik/copyright
        usr/share/doc/telwik/changelog.gz
        usr/share/lintian/overrides/telwik
    )
fi
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the list above (-) by the lines marked +"

[ -x "$root/usr/bin/telwik" ] || fail "the program is not executable"
# It ships no library of its own, so it needs no search path for libraries.
search_path=$(readelf -d "$root/usr/bin/telwik" | grep -E '\((RUNPATH|RPATH)\)' || true)
[ -z "$search_path" ] || fail "the installed program has a library search path: $search_path"
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] || fail "$icon is not a $size x $size PNG"
done

# The menu entry starts the installed program and shows the theme's icon; the
# software centre finds the entry from the metainfo, as validate-tree checks.
entry=$root/usr/share/applications/$id.desktop
[ "$(sed -n 's/^Exec=//p' "$entry")" = telwik ] || fail "the desktop entry does not start telwik"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the desktop entry's icon is not $id"
appstreamcli validate-tree --no-net "$root" >"$work/validate-tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/validate-tree.log")"

# A release has one date: the package's changelog and the metainfo agree.
if [ "$mode" = package ]; then
    changelog=$(zcat "$root/usr/share/doc/telwik/changelog.gz")
    version=$(sed -n '1s/^telwik (\([^)]*\)).*/\1/p' <<<"$changelog")
    released=$(date -u -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' <<<"$changelog")" +%F)
    listed=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" \
        "$root/usr/share/metainfo/$id.metainfo.xml")
    [ "$listed" = "$released" ] ||
        fail "release $version is dated $released in the changelog, '$listed' in the metainfo"
fi
