#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on its own X server under openbox, driven with xdotool as a person would:
# the links, and one whole calculation, read back through the probe
# variant of the program. What every window manager must do with the window (place, hint,
# drags, close) is tested under each of them by window_manager.sh.
#
# usage: end_to_end.sh PROGRAM PROBE_PROGRAM PROBE_QUERY
# With LGC_DESKTOP_SHOT_DIR set, a screenshot of the screen after the calculation is kept there.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 PROGRAM PROBE_PROGRAM PROBE_QUERY" >&2
    exit 2
fi
program=$1 probe_program=$2 probe_query=$3
source "$(dirname "$0")/desktop_session.sh"

require_tools Xvfb openbox xdotool xmodmap xprop xwininfo dbus-daemon
start_x_server 1280x1024

# Stands in for the desktop's opener: records each start, its argument count and each argument.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
{ printf '%s' "\$#"; for a in "\$@"; do printf ' [%s]' "\$a"; done; echo; } >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
: >"$work/opened"

export LGC_PROBE_SOCKET=$work/probe

# ---- helpers on the probe variant ---------------------------------------------------------

probe() { "$probe_query" "$LGC_PROBE_SOCKET"; }
field() { probe | sed -n "s/^$1=//p"; }

# The opener runs detached; wait until it has been started `total` times in all.
opened_count() { wc -l <"$work/opened"; }
opened_reaches() { [[ $(opened_count) -ge $1 ]]; }
expect_opened() {
    wait_until 15 opened_reaches "$1" || fail "$2: the opener was started $(opened_count) times in all, expected $1"
}

# ---- the shipped program -------------------------------------------------------------------

start_manager openbox

start "$program"
expect_at 477 140 "at start"

step "each link starts the opener with its address, every time"
click 156 68
expect_opened 1 "partner logo 1"
click 208 68
expect_opened 2 "partner logo 2"
click 256 68
expect_opened 3 "partner logo 3"
click 288 416
expect_opened 4 "avatar"
point 160 70
xdotool click --repeat 2 --delay 60 1
expect_opened 6 "two quick clicks on partner logo 1"
click 290 418
expect_opened 7 "avatar again"
expected_opened="1 [https://partner1.example.com/]
1 [https://partner2.example.com/]
1 [https://partner3.example.com/]
1 [https://example.org/liquefied-gas-calculator/]
1 [https://partner1.example.com/]
1 [https://partner1.example.com/]
1 [https://example.org/liquefied-gas-calculator/]"
[[ $(cat "$work/opened") == "$expected_opened" ]] ||
    fail "the opener got other arguments:$(printf '\n%s' "$(cat "$work/opened")")"

step "a click on the close mark ends the program with status 0"
click 296 16
expect_exit_status_0 "close mark"

# ---- the probe variant: what the window shows ----------------------------------------------

step "at start the selector has the focus and the fields are as built"
start "$probe_program"
expect_at 477 140 "probe variant at start"
expect_field focus Combo1 "at start"
expect_field Combo1 "" "at start"
expect_field Text1 "-196.4" "at start"
for name in Label1 Label2 Label3 Label27 shown; do
    expect_field "$name" "" "at start"
done

step "after a drag with each button the bare skin hides a lit highlight again"
for button in 1 3 2; do
    drag "$button" 120 12 40 25
    point 296 16
    expect_field shown Image13 "pointer on the close mark after drag with button $button"
    point 150 112
    point 152 114
    expect_field shown "" "pointer on the bare skin after drag with button $button"
done
step "one calculation: a gas picked with the keyboard, a temperature typed, the magnifier clicked"
xdotool key --delay 20 Down Down Down Down Down Down Down
expect_field Combo1 "乙炔" "seven steps down the list"
point 60 200
point 61 202
expect_field Label1 "-80.75" "range of 乙炔 after crossing the bare skin"
expect_field Label2 "35.17" "range of 乙炔 after crossing the bare skin"
point 250 65
expect_field shown "Image3 Image9" "pointer on partner logo 3"
xdotool key ctrl+a BackSpace
expect_field Combo1 "" "selector emptied"
type_chars Combo1 丙 烷
expect_field Label1 "-80.75" "typing changes no field"
expect_field shown "Image3 Image9" "typing hides no highlight"
xdotool key Tab
expect_field focus Text1 "Tab from the selector"
xdotool key ctrl+a BackSpace
expect_field Text1 "" "temperature box emptied"
type_chars Text1 2 0
point 100 290
point 102 292
expect_field Label1 "-187.69" "range of 丙烷"
expect_field Label2 "96.67" "range of 丙烷"
expect_field shown "" "bare skin hides the highlight"
point 150 405
point 152 408
expect_field shown "Image15" "pointer on the magnifier"
xdotool click 1
expect_field Label3 "0.501" "density of 丙烷 at 20 °C"
expect_field Label27 "0.48" "filling coefficient of 丙烷 at 20 °C"
expect_field shown "Image15 Image16" "magnifier clicked"
if [[ -n ${LGC_DESKTOP_SHOT_DIR:-} ]] && command -v import >/dev/null; then
    mkdir -p "$LGC_DESKTOP_SHOT_DIR"
    shot=$LGC_DESKTOP_SHOT_DIR/calculation-$(date +%H%M%S)-$$.png
    import -window root "$shot"
    echo "screenshot: $shot"
fi
click 296 16
expect_exit_status_0 "close mark of the probe variant"

echo "PASS"
