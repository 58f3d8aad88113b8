#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build tree, unpacks it into a scratch root, checks its
# files and control fields, runs lintian, validates the manual page and the desktop metadata,
# and starts the unpacked program.
# Usage: check_deb_package.sh BUILD_DIR APP_ID EXECUTABLE VERSION
set -euo pipefail
build_dir=$1 app_id=$2 exe=$3 version=$4

work=$(mktemp -d)
app_pid= xvfb_pid=
cleanup() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; }

# The package's version names the Debian release it is built on and for.
package_version=$version
os_id=$(. /etc/os-release && echo "${ID:-}")
os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
if [ "$os_id" = debian ] && [[ $os_version =~ ^[0-9]+$ ]]; then
    package_version="$version~deb$os_version"
fi
arch=$(dpkg --print-architecture)
deb="$work/out/${exe}_${package_version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$exe" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$package_version" ] || fail "Version is '$(field Version)', expected '$package_version'"
[ "$(field Section)" = "science" ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Read whole first: grep -q leaves at its first match, and under pipefail the writer's broken
# pipe would fail the check on a busy machine.
grep -q 'liquefied gases' <<<"$(field Description)" || fail "Description: $(field Description)"
depends=$(field Depends)
for dep in libqt6widgets6 libqt6gui6 libc6; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
# The window's face is embedded: the full CJK face is recommended, for typed characters only.
! grep -q fonts-noto-cjk <<<"$depends" || fail "Depends holds fonts-noto-cjk: $depends"
grep -q fonts-noto-cjk <<<"$(field Recommends)" || fail "Recommends lacks fonts-noto-cjk"

root="$work/root"
dpkg-deb -x "$deb" "$root"
expected=(
    "usr/bin/$exe"
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/doc/$exe/copyright"
    "usr/share/doc/$exe/changelog.gz"
    "usr/share/doc/$exe/data-accuracy.md.gz"
    "usr/share/man/man1/$exe.1.gz"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
actual=$(cd "$root" && find . -type f | sed 's#^\./##' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "file list differs:
$(diff <(echo "$wanted") <(echo "$actual"))"

for size in 16 24 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done

# Debian's own checks of the package; anything at error or warning level fails.
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

# The manual page: the options, the four messages, the accuracy document and the version.
man_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/$exe.1.gz" 2>&1)
for word in "$exe $version" --help --version 温度有误 无此气体 高于临界 温度过低 "share/doc/$exe/data-accuracy.md.gz"; do
    grep -qF -- "$word" <<<"$man_text" || fail "the manual page lacks '$word'"
done
# The licence has its own line, not run on after the copyright holder.
grep -q '^ *License GPL-3.0-or-later' <<<"$man_text" ||
    fail "the manual page's licence shares a line: $(grep -F 'Copyright' <<<"$man_text")"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "metainfo invalid"

# The unpacked program opens its window on a real X server of its own. The server picks a free
# display number itself: probing for one races with the other tests starting their servers.
# The waits are generous and only bound them: a sanitizer build on a loaded machine is slow.
export XDG_RUNTIME_DIR="$work/xdg" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
"$root/usr/bin/$exe" >"$work/app.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Form1$' 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the unpacked program ended early: $(cat "$work/app.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "the unpacked program opened no window within 60 s: $(cat "$work/app.log")"
echo "package $deb: fields, files, lintian, manual page, metadata and start-up OK"
