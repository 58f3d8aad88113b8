#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the prefix of a static Qt for 64-bit Windows, building it first when the cache has
# none for this Qt version and configure line. Built from Debian's own qt6-base source, the same
# version as the Linux Qt, whose moc, rcc and uic serve as the host tools.
# Usage: qt-for-windows.sh TOOLCHAIN_FILE        (progress on stderr, the prefix on stdout)
# Environment: LGC_CACHE_DIR (default /var/cache/liquefied-gas-calculator-windows), LGC_JOBS (default 6).
set -euo pipefail

toolchain=$(realpath "$1")
cache=${LGC_CACHE_DIR:-/var/cache/liquefied-gas-calculator-windows}
jobs=${LGC_JOBS:-6}
say() { echo "qt-for-windows: $*" >&2; }
log=''
# One line says what failed; the log of a failed build is kept beside the cache, never in it.
fail() {
    if [ -n "$log" ] && cp "$log" "$cache/qt-windows-failed.log" 2>/dev/null; then
        echo "qt-for-windows: FAILED: $* (log: $cache/qt-windows-failed.log)" >&2
    else
        echo "qt-for-windows: FAILED: $*" >&2
    fi
    exit 1
}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) \
    || fail "qt6-base-dev is not installed; the Linux Qt is the host Qt"

# Only what the window, the command line and their tests use: Core, Gui, Widgets, Test and
# the Windows platform plugin, with Qt's own copies of the image and font libraries. Debian's
# tarball lacks 3rdparty/wintab, hence no tablet events; Direct2D off needs DirectWrite 3 off.
configure_args=(
    -release -static -static-runtime
    -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu -no-glib
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-vulkan
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -qt-host-path /usr
)
# The host's own release and library folder, so the same script serves on Debian 12 and 13.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"
multiarch=$(gcc -print-multiarch)
cmake_args=(
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake"
)
key=$( { echo "$version"; printf '%s\n' "${configure_args[@]}" "${cmake_args[@]/$toolchain/}"; \
         cat "$toolchain"; } | sha256sum | cut -c1-16)
prefix="$cache/qt-windows-${version//[^A-Za-z0-9.]/_}-$key"

if [ -f "$prefix/.complete" ]; then
    say "reusing $prefix"
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# Two builds at once (a CI run beside a developer's) build it once: the second waits here.
exec 9>"$cache/.lock-$key"
flock 9
if [ -f "$prefix/.complete" ]; then
    say "reusing $prefix (built meanwhile)"
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache/.building-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
log="$work/build.log"
started=$(date +%s)

# Debian's source package through a private apt list with deb-src, so the machine's own lists
# stay as they are.
say "fetching qt6-base $version source"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"
cat > "$work/apt/parts/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
             -o Debug::NoLocking=1)
apt-get "${apt_private[@]}" -qq update >>"$log" 2>&1 \
    || fail "apt-get update of the private deb-src list"
(cd "$work/src" && apt-get "${apt_private[@]}" -qq source "qt6-base=$version") >>"$log" 2>&1 \
    || fail "apt-get source qt6-base=$version"
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -n 1)
[ -n "$src" ] || fail "no unpacked qt6-base source"

say "configuring (log: $log while it runs)"
mkdir -p "$work/build"
stage="$work/qt"
(cd "$work/build" && "$src/configure" -prefix "$stage" "${configure_args[@]}" -- "${cmake_args[@]}") \
    >>"$log" 2>&1 || fail "configure of Qt for Windows"
configured=$(date +%s)
say "building with $jobs jobs"
cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1 \
    || fail "build of Qt for Windows"
cmake --install "$work/build" >>"$log" 2>&1 \
    || fail "install of Qt for Windows"
finished=$(date +%s)

printf 'qt6-base %s\nconfigure %s\n%s\n' "$version" "${configure_args[*]}" "${cmake_args[*]}" \
    > "$stage/.configure-line"
echo "configure $((configured - started)) s, build and install $((finished - configured)) s" \
    > "$stage/.complete"
# Into place in one step, so an interrupted or failed build leaves no half-made Qt behind.
rm -rf "$prefix"
mv "$stage" "$prefix"
say "built $prefix in $((finished - started)) s"
echo "$prefix"
