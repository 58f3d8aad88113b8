#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb screen with openbox and a session bus, as a new user's desktop
# would start programs: a fresh home, runtime and cache folder, so that no program finds settings
# or caches of an earlier run. Usage: on_screen.sh COMMAND [ARGUMENT...]
# e.g. bench/startup/on_screen.sh build/release/bench/startup/bench_startup_screen 15 PROGRAM...
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "on_screen: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The commands run inside one session bus, ended with them.
dbus-run-session -- bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    trap "kill $wm" EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    # The pointer away from where the programs open.
    xdotool mousemove 1270 790 2>/dev/null || true
    "$@"
' on_screen "$@"
