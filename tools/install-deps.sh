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
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
