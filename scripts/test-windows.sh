#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows programs (scripts/build-windows.sh) and tests them under Wine on a private
# X desktop (tests/windows/under_wine.sh). Screenshots are kept in build/windows/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh
out=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cross/CMakeCache.txt")
# Bounded: a hang under Wine must not hold CI until its own limit. The test ends itself 20 s
# before the bound, naming the step it was in; both bounds grow with LGC_TEST_TIME_SCALE.
scale=${LGC_TEST_TIME_SCALE:-1}
[[ $scale =~ ^[1-9][0-9]*$ ]] || { echo "LGC_TEST_TIME_SCALE is '$scale', expected a whole number from 1 up" >&2; exit 2; }
LGC_TEST_SECONDS=$((880 * scale)) LGC_WINDOWS_SHOT_DIR=$PWD/$out/screenshots \
    timeout $((900 * scale)) bash tests/windows/under_wine.sh \
    "$out/cross" "$out/host/ui/liquefied-gas-calculator" \
    "$out/liquefied-gas-calculator-$version-setup.exe"
