#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, by the same names on Debian 12 and 13.
# Quick no-op when all are present.
# Usage: setup-deps.sh [--window | --package | --bench | --windows | --root | --ci]
#   (none)     building and opening the window, its package, and every test (scripts/test.sh)
#   --window   only what building and opening the window needs (scripts/run.sh)
#   --package  the window and what building its Debian package needs, no test tools
#   --windows  the window and what the Windows build and its tests under Wine need
#   --bench    everything, and what the start-up benchmarks need besides (not used by the tests)
#   --root     only what making and entering the Debian 13 root of CI needs (.ci/debian13.sh)
#   --ci       what every suite of CI needs on this machine (the first three and --root), in one
#              installation, so that nothing CI runs beside it has to install on the machine
set -euo pipefail

# Building and opening the window: compiler, Qt with its platform plugins (libxkbcommon-dev is
# the XKB that Qt's CMake files look for), the manual page the build writes, and the window's
# face, which the build cuts from the installed Noto serif with fontTools. On Wayland the
# window talks to the compositor on Qt's connection (Qt's native interface, a private header)
# with KDE's plasma shell protocol, and needs Qt's Wayland platform.
window_build=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libxcb1-dev libxcb-xinput-dev libgl-dev libxkbcommon-dev
    qt6-base-private-dev libwayland-dev plasma-wayland-protocols qt6-wayland
    help2man
    fonts-noto-cjk python3-fonttools
)

# The Debian package besides: its shared-library dependencies.
package_build=(
    dpkg-dev file
)

# The tests' tool-chain.
test_tools=(
    # sanitizers and fuzzing
    clang libclang-rt-dev
    # benchmarks
    libbenchmark-dev
    # locale-independence tests
    locales
    # real-desktop tests and screenshots
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick wmctrl
    # the window managers the window is tried under
    xfwm4 icewm fluxbox metacity mutter
    # the Wayland compositors, nested in Xvfb with their Xwayland, and the bus client that asks
    # KWin's scripting interface
    kwin-wayland weston xwayland dbus-bin
    # the window as a screen reader reads it: own session bus, accessibility bus, pyatspi
    dbus-daemon dbus-session-bus-common at-spi2-core python3-pyatspi
    # the window as a screen-reader user hears it: Orca, and a speech server with a dummy voice
    # that plays into libao's null driver
    orca speech-dispatcher libao4 libao-common
    # the package test: desktop metadata and Debian's checks
    desktop-file-utils appstream lintian
)

# The start-up benchmarks: the comparison calculator, the GTK platform theme a GNOME session
# loads, the screen watcher's XCB extension, callgrind and a session bus; and a processor load,
# to try the desktop tests on a starved machine.
bench_tools=(
    galculator qt6-gtk-platformtheme libxcb-damage0-dev valgrind dbus-daemon
    stress-ng
)

# The Windows build: the MinGW-w64 tool-chain (POSIX threads) for Qt and the programs, its
# resource compiler and tools, Wine to run the tests and the setup program, NSIS to pack it, and
# a private X desktop for the window under Wine.
windows_build=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 nsis
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick dbus-daemon
)

# Making a Debian root for CI and running the suite inside it (chroot and unshare are in
# util-linux and coreutils, which every Debian has).
root_tools=(
    debootstrap git ca-certificates
)

mode=all
case "${1:-}" in
    "") ;;
    --window) mode=window ;;
    --package) mode=package ;;
    --bench) mode=bench ;;
    --windows) mode=windows ;;
    --root) mode=root ;;
    --ci) mode=ci ;;
    *) echo "usage: $0 [--window | --package | --bench | --windows | --root | --ci]" >&2; exit 2 ;;
esac

packages=("${window_build[@]}")
case "$mode" in
    root) packages=("${root_tools[@]}") ;;
    package) packages+=("${package_build[@]}") ;;
    all) packages+=("${package_build[@]}" "${test_tools[@]}") ;;
    bench) packages+=("${package_build[@]}" "${test_tools[@]}" "${bench_tools[@]}") ;;
    windows) packages+=("${package_build[@]}" "${windows_build[@]}") ;;
    ci) packages+=("${package_build[@]}" "${test_tools[@]}" "${windows_build[@]}" "${root_tools[@]}") ;;
esac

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
    # Another installation on the machine (a developer's beside a CI run) is waited for, within
    # bounds, rather than failed at.
    apt_wait=(-o DPkg::Lock::Timeout=600)
    # dpkg's line for each package is kept in a log, shown only when the installation fails.
    log=$(mktemp "${TMPDIR:-/tmp}/setup-deps.XXXXXX")
    if ! { as_root apt-get "${apt_wait[@]}" update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" install -y -qq \
            --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -f "$log"
        echo "setup: FAILED: apt-get could not install ${missing[*]}" >&2
        exit 1
    fi
    rm -f "$log"
    echo "setup: installed ${#missing[@]} packages and what they depend on"
fi

if [ "$mode" != all ] && [ "$mode" != bench ] && [ "$mode" != ci ]; then
    exit 0
fi

# The parsing tests run once under a comma-decimal locale.
if ! grep -qi '^de_DE\.utf-\?8$' <<<"$(locale -a 2>/dev/null)"; then
    echo "setup: generating de_DE.UTF-8"
    if [ -f /etc/locale.gen ] && grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
        as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    else
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi
