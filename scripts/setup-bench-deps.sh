#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the benchmarks need beyond the build and the tests: the comparison calculator,
# the GTK platform theme a GNOME session loads, the screen watcher's XCB extension, callgrind and
# a session bus. Not part of scripts/test.sh: none of it is needed to build or test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

packages=(galculator qt6-gtk-platformtheme libxcb-damage0-dev valgrind dbus-daemon)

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
