#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader meets it: its own X server and session bus, the
# accessibility bus launched on that bus as a desktop does, the program with Qt's accessibility
# on, and screen_reader.py reading and pressing the window over AT-SPI. The program must end
# with status 0 when the close mark is pressed there.
#
# usage: screen_reader.sh PROGRAM
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"

# Debian's interpreter, which has pyatspi, whatever other python comes first on the PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd

# scripts/setup-deps.sh installs all of these: a missing one is a failure, never a skip.
for tool in Xvfb dbus-daemon xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps.sh installs it)"
done
for file in "$python" "$bus_launcher" "$registry"; do
    [[ -x $file ]] || fail "$file is missing (scripts/setup-deps.sh installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "$python cannot import pyatspi (scripts/setup-deps.sh installs it)"

# The launcher starts the accessibility bus; the registry on that bus is started here rather
# than by the bus on demand, which would leave it to nobody. Each is stopped by its id, before
# the session bus and the X server go.
launcher_pid='' registry_pid=''
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}
stop_accessibility_bus() {
    local pid
    if [[ -n $registry_pid ]]; then
        kill "$registry_pid" 2>/dev/null || true
        wait "$registry_pid" 2>/dev/null || true
    fi
    [[ -n $launcher_pid ]] || return 0
    for pid in $(descendants "$launcher_pid") $launcher_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait "$launcher_pid" 2>/dev/null || true
    launcher_pid='' registry_pid=''
}
cleanup() {
    kill "$app_pid" 2>/dev/null || true
    stop_accessibility_bus
    stop_desktop
    rm -rf "$work"
}

unset AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY NO_AT_BRIDGE
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_x_server 1280x1024
"$bus_launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!
# Once its bus is up, the launcher writes the bus's address on the root window.
a11y_address() { xprop -root AT_SPI_BUS 2>/dev/null | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p'; }
a11y_bus_up() { [[ -n $(a11y_address) ]]; }
wait_until 10 a11y_bus_up || fail "the accessibility bus did not start: $(cat "$work/launcher.log")"
AT_SPI_BUS_ADDRESS=$(a11y_address) "$registry" >"$work/registry.log" 2>&1 &
registry_pid=$!
registry_up() { grep -qs "SpiRegistry daemon is running" "$work/registry.log"; }
wait_until 10 registry_up || fail "the registry did not start: $(cat "$work/registry.log")"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

"$python" "$here/screen_reader.py" "$app_pid" || fail "the screen reader's view is not as expected"
expect_exit_status_0 "the close mark pressed through its action"
echo "PASS"
