#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. Quick no-op when all are present.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # window
    qt6-base-dev qt6-base-dev-tools libxcb1-dev libgl-dev fonts-noto-cjk
    # sanitizers and fuzzing
    clang libclang-rt-14-dev
    # benchmarks
    libbenchmark-dev
    # locale-independence tests
    locales
    # real-desktop tests and screenshots
    xvfb xauth openbox xdotool x11-utils imagemagick wmctrl
    # the Debian package and its desktop metadata
    dpkg-dev file desktop-file-utils appstream
)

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
