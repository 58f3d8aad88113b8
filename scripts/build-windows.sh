#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows programs and their setup program on Debian: installs what is missing,
# builds (once per machine) or reuses a static Qt for Windows, and cross-builds into
# build/windows/:
#   liquefied-gas-calculator.exe                  the window (and its command line)
#   liquefied-gas-calculator-cli.exe              the command line as a console program
#   liquefied-gas-calculator-<version>-setup.exe  the setup program
# The build trees lie beside them: host/ (the packers and the Linux program, natively) and
# cross/ (the Windows build, with the tests scripts/test-windows.sh runs under Wine).
# usage: build-windows.sh [--qt-only]
#   --qt-only  only install what is missing and build (or reuse) the Qt for Windows: CI does this
#              at the lowest priority while the other suites run
# Environment: LGC_CACHE_DIR, where the Qt for Windows is kept
# (default /var/cache/liquefied-gas-calculator-windows); LGC_JOBS, parallel jobs (default 6);
# LGC_HOST_BUILD, a configured native build tree of this checkout (e.g. build/dev) to build the
# packers and the Linux program in, instead of a tree of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/windows
jobs=${LGC_JOBS:-6}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
say() { echo "build-windows: $*" >&2; }
fail() { echo "build-windows: FAILED: $*" >&2; exit 1; }

scripts/setup-deps.sh --windows
if [[ ${1:-} == --qt-only ]]; then
    # It says itself, in one line, what failed.
    scripts/windows/qt-for-windows.sh "$toolchain" >/dev/null
    exit
fi

started=$(date +%s)
mkdir -p "$out"

# The packers run while the Windows build runs, so they are built for this machine first; the
# Linux program built with them is what the Windows one is compared with.
say "building the host tools"
if [[ -n ${LGC_HOST_BUILD:-} && -f ${LGC_HOST_BUILD}/CMakeCache.txt ]]; then
    # A build tree of this checkout the machine has already built (CI's own): host/ names it.
    rm -rf "$out/host"
    ln -s "$(realpath "$LGC_HOST_BUILD")" "$out/host"
else
    [[ -L $out/host ]] && rm -f "$out/host"
    cmake -S . -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLGC_BUILD_TESTS=OFF \
        >"$out/host-configure.log" 2>&1 || { cat "$out/host-configure.log" >&2; fail "configure of the host tools"; }
fi
cmake --build "$out/host" --parallel "$jobs" \
    --target lgc_picture_packer lgc_run_length_packer liquefied-gas-calculator >/dev/null \
    || fail "build of the host tools"

# It says itself, in one line, what failed.
qt=$(scripts/windows/qt-for-windows.sh "$toolchain") || exit 1

say "building for Windows with $qt"
cmake -S . -B "$out/cross" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DLGC_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s \
    -DLGC_BUILD_TESTS=ON -DLGC_HOST_TOOLS_DIR="$out/host" >"$out/cross-configure.log" 2>&1 \
    || { cat "$out/cross-configure.log" >&2; fail "configure of the Windows build"; }
cmake --build "$out/cross" --parallel "$jobs" || fail "the Windows build"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cross/CMakeCache.txt")
products=(liquefied-gas-calculator.exe liquefied-gas-calculator-cli.exe
          "liquefied-gas-calculator-$version-setup.exe")
for product in "${products[@]}"; do
    cp -f "$out/cross/$product" "$out/$product"
done
say "done in $(($(date +%s) - started)) s:"
(cd "$out" && ls -l "${products[@]}" >&2)
