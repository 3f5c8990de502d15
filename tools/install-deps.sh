#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian or Ubuntu packages that building, testing, packaging and
# running the program need, and only those that are missing. Uses sudo when
# not root; without either it says what is missing and how to install it.
set -euo pipefail

packages=(
    cmake g++ make                     # the build
    qt6-base-dev qt6-base-dev-tools    # Qt 6 Widgets, moc, uic, rcc
    libgtest-dev libbenchmark-dev      # model tests and benchmarks
    libxcb-xtest0-dev                  # keys sent by the window-opening benchmark
    fonts-liberation2                  # stands in for "MS Sans Serif"
    fonts-dejavu-core                  # a proportional "sans-serif" for the menu bar
    xvfb openbox x11-utils             # window tests in a real X session
    xdotool imagemagick x11-xkb-utils  # keys, clicks and screenshots there
    dbus at-spi2-core python3-pyatspi  # what a screen reader sees
    locales                            # the Polish locale of the tests
    desktop-file-utils appstream       # checks of the desktop entry and metainfo
    dpkg-dev file                      # the Debian package's dependencies (dpkg-shlibdeps)
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

# The tests read numbers as a Polish user sees them.
needs_locale=false
locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$' || needs_locale=true

if [ ${#missing[@]} -eq 0 ] && ! $needs_locale; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        {
            echo "tools/install-deps.sh: installing what is missing needs root, and sudo is not installed."
            [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}"
            ! $needs_locale || echo "Missing locale: pl_PL.UTF-8"
            echo "Either run this script as root:"
            echo "    su -c 'bash tools/install-deps.sh'"
            echo "or, as root, install sudo and give yourself the right to use it:"
            echo "    apt-get install sudo && adduser $(id -un 2>/dev/null || echo YOUR_NAME) sudo"
            echo "then log in again and run make once more."
        } >&2
        exit 1
    fi
    as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if $needs_locale; then
    echo "Generating the pl_PL.UTF-8 locale"
    if [ -f /etc/locale.gen ]; then
        "${as_root[@]}" sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        "${as_root[@]}" locale-gen
    else
        "${as_root[@]}" locale-gen pl_PL.UTF-8
    fi
fi
