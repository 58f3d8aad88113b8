#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a Wayland compositor nested in a private Xvfb, with the compositor's
# Xwayland and a session bus of its own, a fresh home and runtime folder, as the start-up
# benchmark needs it: the programs the command starts see Wayland alone (WAYLAND_DISPLAY, no
# DISPLAY), or with --with-x the session users have (DISPLAY names the Xwayland as well); the
# screen watcher is told the outer X server in LGC_SCREEN_DISPLAY and that it shows a
# compositor (LGC_SCREEN_COMPOSITOR=1). The pointer rests outside the compositor's output.
# Usage: on_wayland.sh mutter|kwin|weston [--with-x] COMMAND [ARGUMENT...]
# e.g. bench/startup/on_wayland.sh weston build/release/bench/startup/bench_startup_screen 31 PROGRAM...
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 mutter|kwin|weston [--with-x] COMMAND [ARGUMENT...]" >&2
    exit 2
fi
compositor=$1
shift
with_x=''
if [[ $1 == --with-x ]]; then
    with_x=1
    shift
fi
desktop=$(cd "$(dirname "$0")/../../tests/desktop" && pwd)
source "$desktop/desktop_session.sh"
require_tools Xvfb Xwayland xdotool xprop dbus-daemon
unset QT_QPA_PLATFORM
source "$desktop/wayland_session.sh"

start_x_server 1280x1024
outer=$DISPLAY
unset DISPLAY
start_compositor
on_outer xdotool mousemove 1270 1014

export LGC_SCREEN_DISPLAY=$outer LGC_SCREEN_COMPOSITOR=1 WAYLAND_DISPLAY=$wayland_socket
if [[ -n $with_x ]]; then
    export DISPLAY=$xwayland XAUTHORITY=$xwayland_auth
fi
"$@"
