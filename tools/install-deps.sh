#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages that building, testing and running
# the program need, and only those that are missing. Uses sudo when not root.
set -euo pipefail

packages=(
    cmake g++ make                     # the build
    qt6-base-dev qt6-base-dev-tools    # Qt 6 Widgets, moc, uic, rcc
    libgtest-dev libbenchmark-dev      # model tests and benchmarks
    fonts-liberation2                  # stands in for "MS Sans Serif"
    xvfb openbox x11-utils             # window tests in a real X session
    xdotool imagemagick                # keys, clicks and screenshots there
    dbus at-spi2-core python3-pyatspi  # what a screen reader sees
    locales                            # the Polish locale of the tests
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests read numbers as a Polish user sees them.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
    echo "Generating the pl_PL.UTF-8 locale"
    if [ -f /etc/locale.gen ]; then
        "${as_root[@]}" sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        "${as_root[@]}" locale-gen
    else
        "${as_root[@]}" locale-gen pl_PL.UTF-8
    fi
fi
