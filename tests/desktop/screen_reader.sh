#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader meets it: its own X server, its own session bus with the
# accessibility bus launched on it as a desktop does, the program with Qt's accessibility on,
# and screen_reader.py reading and pressing the window over AT-SPI. The program must end with
# status 0 when the close mark is pressed there.
#
# usage: screen_reader.sh PROGRAM
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's interpreter, which has pyatspi, whatever other python comes first on the PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
session_config=/usr/share/dbus-1/session.conf

# scripts/setup-deps.sh installs all of these: a missing one is a failure, never a skip.
for tool in Xvfb dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup-deps.sh)" >&2; exit 1; }
done
for file in "$python" "$bus_launcher" "$session_config"; do
    [[ -e $file ]] || { echo "FAIL: $file is missing (scripts/setup-deps.sh)" >&2; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: $python cannot import pyatspi (scripts/setup-deps.sh)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lgc-screen-reader.XXXXXX")
xvfb_pid='' bus_pid='' launcher_pid='' app_pid='' launched_pids=''

# The launcher's own children (the accessibility bus and what that bus started), so that each
# can be stopped by its id should it outlive the launcher.
descendants() {
    local pid child
    for pid in "$@"; do
        for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do
            echo "$child"
            descendants "$child"
        done
    done
}
cleanup() {
    local pid
    [[ -n $launcher_pid ]] && launched_pids=$(descendants "$launcher_pid")
    for pid in $app_pid $launcher_pid $launched_pids $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in app launcher; do
        if [[ -s $work/$log.log ]]; then
            echo "--- $log output:" >&2
            cat "$work/$log.log" >&2
        fi
    done
    exit 1
}

wait_until() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

mkdir -m 0700 "$work/runtime" "$work/bus"
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION \
    WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ACCESSIBILITY NO_AT_BRIDGE
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions=$here/lsan-system-libraries.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_known() { [[ -s $work/display ]]; }
wait_until 10 display_known || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# A private session bus in a folder of its own, then the accessibility bus on it.
dbus-daemon --config-file="$session_config" --address="unix:dir=$work/bus" --nofork \
    --nopidfile --print-address=3 3>"$work/bus-address" 2>"$work/bus.log" &
bus_pid=$!
bus_known() { [[ -s $work/bus-address ]]; }
wait_until 10 bus_known || fail "the session bus did not start: $(cat "$work/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS

"$bus_launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

"$python" "$here/screen_reader.py" "$app_pid" || fail "the screen reader's view is not as expected"

exited() { [[ ! -e /proc/$app_pid ]] || [[ $(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null) == Z ]]; }
wait_until 5 exited || fail "the press on the close mark did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=''
[[ $status -eq 0 ]] || fail "the program ended with status $status after the close mark's press, expected 0"
echo "PASS"
