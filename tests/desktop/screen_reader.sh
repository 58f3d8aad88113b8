#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader meets it: its own X server and session bus, the
# accessibility bus launched on that bus as a desktop does, the program with Qt's accessibility
# on, and screen_reader.py reading and pressing the window over AT-SPI. The program must end
# with status 0 when the close mark is pressed there.
#
# usage: screen_reader.sh PROGRAM QT_VERSION (the Qt the program was built with)
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 PROGRAM QT_VERSION" >&2
    exit 2
fi
program=$1 qt_version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"

# Debian's interpreter, which has pyatspi, whatever other python comes first on the PATH.
python=/usr/bin/python3
source "$here/accessibility_bus.sh"

# scripts/setup-deps.sh installs all of these: a missing one is a failure, never a skip.
for tool in Xvfb dbus-daemon xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps.sh installs it)"
done
[[ -x $python ]] || fail "$python is missing (scripts/setup-deps.sh installs it)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "$python cannot import pyatspi (scripts/setup-deps.sh installs it)"

cleanup() {
    kill "$app_pid" 2>/dev/null || true
    stop_accessibility_bus
    stop_desktop
    rm -rf "$work"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_x_server 1280x1024
start_accessibility_bus

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

"$python" "$here/screen_reader.py" "$app_pid" "$qt_version" || fail "the screen reader's view is not as expected"
expect_exit_status_0 "the close mark pressed through its action"
echo "PASS"
