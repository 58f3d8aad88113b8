#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows programs (scripts/build-windows.sh) and tests them under Wine on a private
# X desktop (tests/windows/under_wine.sh). Screenshots are kept in build/windows/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh
out=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cross/CMakeCache.txt")
# Bounded: a hang under Wine must not hold CI until its own limit.
LGC_WINDOWS_SHOT_DIR=$PWD/$out/screenshots timeout 900 bash tests/windows/under_wine.sh \
    "$out/cross" "$out/host/ui/liquefied-gas-calculator" \
    "$out/liquefied-gas-calculator-$version-setup.exe"
