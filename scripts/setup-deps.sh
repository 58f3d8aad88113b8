#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the project needs. Quick no-op when all are present.
# Usage: setup-deps.sh [--package | --bench]
#   --package  only what building the program and its Debian package needs, no test tools
#   --bench    everything, and what the start-up benchmarks need besides (not used by the tests)
set -euo pipefail

# The program and its package: compiler, Qt (libxkbcommon-dev is the XKB that Qt's CMake
# files look for), shared-library dependencies (dpkg-dev, file), the manual page, and the
# window's face, which the build cuts from the installed Noto serif with fontTools. On Wayland
# the window talks to the compositor on Qt's connection (Qt's native interface, a private
# header) with KDE's plasma shell protocol.
package_build=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libxcb1-dev libxcb-xinput-dev libgl-dev libxkbcommon-dev
    qt6-base-private-dev libwayland-dev plasma-wayland-protocols
    dpkg-dev file help2man
    fonts-noto-cjk python3-fonttools
)

mode=all
case "${1:-}" in
    "") ;;
    --package) mode=package ;;
    --bench) mode=bench ;;
    *) echo "usage: $0 [--package | --bench]" >&2; exit 2 ;;
esac

packages=(
    "${package_build[@]}"
    # sanitizers and fuzzing
    clang libclang-rt-14-dev
    # benchmarks
    libbenchmark-dev
    # locale-independence tests
    locales
    # real-desktop tests and screenshots
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick wmctrl
    # the window managers the window is tried under
    xfwm4 icewm fluxbox metacity mutter
    # the Wayland compositors, nested in Xvfb with their Xwayland, Qt's Wayland platform, and
    # the bus client that asks KWin's scripting interface
    kwin-wayland weston xwayland qt6-wayland dbus-bin
    # the window as a screen reader reads it: own session bus, accessibility bus, pyatspi
    dbus-daemon dbus-session-bus-common at-spi2-core python3-pyatspi
    # the package test: desktop metadata and Debian's checks
    desktop-file-utils appstream lintian
)
if [ "$mode" = package ]; then
    packages=("${package_build[@]}")
fi
if [ "$mode" = bench ]; then
    # The comparison calculator, the GTK platform theme a GNOME session loads, the screen
    # watcher's XCB extension, callgrind and a session bus.
    packages+=(galculator qt6-gtk-platformtheme libxcb-damage0-dev valgrind dbus-daemon)
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = package ]; then
    exit 0
fi

# The parsing tests run once under a comma-decimal locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "setup: generating de_DE.UTF-8"
    if [ -f /etc/locale.gen ] && grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
        as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    else
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi
