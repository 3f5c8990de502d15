#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian or Ubuntu packages that are missing, and only those:
#   install-deps.sh program   what building and running the program needs
#   install-deps.sh           that and what the tests, benchmarks and the
#                             Debian package need besides
# Uses sudo when not root, and lets it ask for a password only at a terminal;
# where it cannot become root it says what is missing and what to do, in its
# own words.
set -euo pipefail

# Building and running the program.
program_packages=(
    cmake g++ make                     # the build
    qt6-base-dev qt6-base-dev-tools    # Qt 6 Widgets, moc, uic, rcc
    qt6-translations-l10n              # Qt's own texts in Polish
    pkg-config libxcb1-dev             # a window's frame asked of the X11 window manager
    libfontconfig-dev                  # the font configuration read while the program connects
    libxkbcommon-dev                   # keyboard maps, which Qt's CMake files look for
    fonts-liberation2                  # stands in for "MS Sans Serif"
    fonts-dejavu-core                  # a proportional "sans-serif" for the menu bar
    qt6-wayland                        # natively on Wayland
)

# Everything else: the tests, the benchmarks and the Debian package. A tool a
# new test needs goes here, one line with what it is for.
test_packages=(
    clang-format                       # the format check of make test
    libgtest-dev libbenchmark-dev      # model tests and benchmarks
    libxcb-xtest0-dev                  # keys sent by the window-opening benchmark
    xvfb openbox icewm x11-utils wmctrl  # window tests in a real X session, two window managers
    fluxbox                            # and one that maximises a fixed window when asked
    xfwm4 mutter                       # and Xfce's and GNOME's, each placing windows its own way
    i3                                 # and a tiling one, which floats dialogs
    kwin-x11 kwin-style-breeze         # and KDE Plasma's, with its own frames
    weston                             # and on Wayland
    sway kwin-wayland                  # and under wlroots' and KDE Plasma's compositors (GNOME's is mutter)
    xdotool imagemagick x11-xkb-utils  # keys, clicks and screenshots there
    librsvg2-bin                       # the icon's drawing rendered, to check the kept icons
    dbus at-spi2-core python3-pyatspi  # what a screen reader sees
    orca speech-dispatcher             # what a screen reader says, its speech written to a file
    dbus-x11                           # dbus-launch, which a program without a session bus would start
    locales                            # the Polish locale of the tests
    desktop-file-utils appstream       # checks of the desktop entry and metainfo
    man-db groff-base                  # the manual pages rendered as man shows them
    dpkg-dev file                      # the Debian package's dependencies (dpkg-shlibdeps)
    lintian                            # the Debian package checked as Debian checks its own
)

case ${1:-all} in
program) packages=("${program_packages[@]}") ;;
all) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [program|all]" >&2
    exit 2
    ;;
esac
# How to run this script again for the same packages, in the ways out below.
again="bash tools/install-deps.sh${1:+ $1}"

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

# The tests read numbers as a Polish user sees them.
needs_locale=false
if [ "${1:-all}" = all ]; then
    locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$' || needs_locale=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $needs_locale; then
    exit 0
fi

user=$(id -un 2>/dev/null || echo YOUR_NAME)

# Says why nothing can be installed and what is missing, then the ways out
# given as lines of text, and stops.
cannot_install() {
    local why=$1
    shift
    {
        echo "tools/install-deps.sh: installing what is missing needs root; $why."
        [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}"
        ! $needs_locale || echo "Missing locale: pl_PL.UTF-8"
        printf '%s\n' "$@"
    } >&2
    exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        cannot_install "sudo is not installed" \
            "Either run this script as root:" \
            "    su -c '$again'" \
            "or, as root, install sudo and give yourself the right to use it:" \
            "    apt-get install sudo && adduser $user sudo" \
            "then log in again and run make (or ./make.sh) once more."
    fi
    # The ways out when sudo is there but does not serve: root, or the right
    # to use sudo, which on Debian its group gives.
    ways=("run it as root:" "    su -c '$again'")
    if [[ " $(id -nG 2>/dev/null) " != *" sudo "* ]]; then
        ways+=("or have root give you the right to use sudo, and log in again:" "    adduser $user sudo")
    fi
    ways+=("then run make (or ./make.sh) once more.")
    # sudo that needs no password (or was given one a moment ago) serves
    # at once; with -n it never prompts.
    if sudo -n true 2>/dev/null; then
        as_root=(sudo)
    elif [ -t 0 ] && { : </dev/tty; } 2>/dev/null; then
        # Someone at a terminal, which sudo reads the password from (a
        # command of su -c, for one, has none): sudo asks for it itself.
        echo "tools/install-deps.sh: installing what is missing needs root; sudo asks for your password."
        sudo -v || cannot_install "sudo did not give $user root rights" "Either ${ways[0]}" "${ways[@]:1}"
        as_root=(sudo)
    else
        # No one can answer a password prompt here: ask nothing.
        cannot_install "sudo would need a password, and there is no terminal here for it to ask on" \
            "Either run this script at a terminal of your own login, where sudo can ask for your password:" \
            "    $again" "or ${ways[0]}" "${ways[@]:1}"
    fi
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
