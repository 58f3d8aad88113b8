#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot from the real window under Xvfb and openbox: propane at 20 °C.
# Usage: scripts/take-screenshot.sh [PROGRAM] [OUTPUT_PNG] [SCALE]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/dev/ui/liquefied-gas-calculator}
output=${2:-docs/screenshot.png}
scale=${3:-1}

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/xdg" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
# Window coordinates are logical pixels; the screen counts device pixels.
at() { xdotool mousemove --window "$window" $(awk -v x="$1" -v y="$2" -v s="$scale" 'BEGIN { printf "%d %d", x * s, y * s }'); }

# Picked with the keyboard, as xdotool cannot type Chinese reliably: 丙烷 is the 129th entry.
xdotool key --repeat 129 --delay 5 Down
at 60 200 && sleep 0.2 && at 62 205    # over the bare skin: the range shows
at 230 160 && xdotool click 1 && xdotool key ctrl+a && xdotool type "20"
at 150 405 && sleep 0.2 && xdotool click 1   # the magnifier
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
