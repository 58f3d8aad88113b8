#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped program under one window manager (or none), on its own X server: where the window
# opens, without frame or taskbar button, also when the manager starts after the program;
# dragging by the title strip with each button, quick clicks on the strip while the manager is
# stalled, presses beside the strip, the close mark and the manager's close request; a drag
# after the manager died in the middle of one, and the hint once it is back; and the place on a
# screen too small for the fixed place.
#
# usage: window_manager.sh MANAGER PROGRAM
# MANAGER is openbox, xfwm4, icewm, fluxbox, metacity, mutter or none.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 MANAGER PROGRAM" >&2
    exit 2
fi
manager=$1 program=$2
source "$(dirname "$0")/desktop_session.sh"

require_tools Xvfb xdotool xprop xwininfo dbus-daemon
if [[ $manager != none ]]; then
    manager_command "$manager" >/dev/null || fail "unknown window manager $manager"
    require_tools "$manager" wmctrl
fi

# A quick click on the strip, the button down for `hold` seconds, must leave no move running:
# afterwards the window stays where it is however the pointer moves. With `stall`, the window
# manager is stopped for 300 ms from just before the press, so that the release reaches the
# server before the manager has even seen the request to move.
tap_strip() {
    local button=$1 hold=$2 stall=$3 what wx wy
    what="tap with button $button for ${hold} s${stall:+, the manager stalled}"
    read -r wx wy _ < <(geometry)
    xdotool mousemove $((wx + 140)) $((wy + 16))
    [[ -n $stall ]] && kill -STOP "$wm_pid"
    xdotool mousedown "$button"
    sleep "$hold"
    xdotool mouseup "$button"
    if [[ -n $stall ]]; then
        sleep "$(awk -v h="$hold" 'BEGIN { print (h < 0.3 ? 0.3 - h : 0) }')"
        kill -CONT "$wm_pid"
    fi
    sleep 0.1
    xdotool mousemove $((wx + 220)) $((wy + 90))
    xdotool mousemove $((wx + 60)) $((wy + 200))
    expect_still_at "$wx" "$wy" "$what"
}

# The place the window must take on a screen whose available area is the root's work area
# (the whole screen without one): the fixed place where the strip (257 x 33 at the top-left)
# fits, else pushed the least distance onto the area, to its top-left where it cannot fit.
expected_place() {
    local ax=0 ay=0 aw ah
    read -r aw ah < <(xwininfo -root | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    [[ -n $area ]] && read -r ax ay aw ah <<<"$area"
    awk -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" 'function span(s, n, lo, room) {
            if (n >= room) return lo
            if (s < lo) return lo
            if (s > lo + room - n) return lo + room - n
            return s
        }
        BEGIN {
            if (477 >= ax && 140 >= ay && 477 + 257 <= ax + aw && 140 + 33 <= ay + ah) print 477, 140
            else print span(477, 316, ax, aw), span(140, 443, ay, ah)
        }'
}

frameless() {
    local extents
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS)
    [[ $extents == *"not found"* || $extents == *"= 0, 0, 0, 0" ]] ||
        fail "$1: the window manager draws a frame: $extents"
}

managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qi "$(printf '0x%x' "$wid")"; }

# The window manager must outlive the program's windows. metacity alone, seldom and only when it
# is slow, ends itself right after the program has ended: an X error it does not trap, BadWindow
# on a ChangeWindowAttributes request for a window that the ending program has already
# destroyed (its toolkit ends on any untrapped X error). That race is metacity's, not the
# program's: noted, and metacity started again for the next step. Any other end of a manager fails.
expect_manager_running() {
    # The manager has let go of the window once it is off its client list (or it has ended).
    manager_done() { ! managed || gone "$wm_pid"; }
    wait_until 10 manager_done || fail "$1: $manager still lists the window: $(xprop -root _NET_CLIENT_LIST)"
    gone "$wm_pid" || return 0
    local log=$work/wm.log
    if [[ $manager == metacity ]] && grep -q "error_code 3 request_code 2 " "$log"; then
        echo "note: $1: metacity ended on its own BadWindow race; started again"
        wait "$wm_pid" 2>/dev/null || true
        mv "$log" "$work/wm-ended.log"
        start_manager "$manager"
        return 0
    fi
    fail "$1: $manager has ended"
}

# ---- a large screen ------------------------------------------------------------------------

start_x_server 1280x1024

step "with no window manager yet: the fixed place, and the window says it has no taskbar button"
start "$program"
expect_at 477 140 "at start without a window manager"
expect_no_taskbar_button "at start without a window manager"

if [[ $manager == none ]]; then
    step "without a window manager the window is moved by hand, with each button"
    drag 3 60 12 -70 55
    drag 1 200 20 33 -21
    drag 2 250 30 -37 145
    step "quick clicks on the strip start no move"
    for button in 1 3; do
        tap_strip "$button" 0 ''
        tap_strip "$button" 0.1 ''
    done
    press_without_drag 1 257 15 "left press at x 257"
    press_without_drag 3 287 28 "right press at x 287"
    step "a click on the close mark ends the program with status 0"
    click 296 16
    expect_exit_status_0 "close mark without a window manager"
else
    step "$manager starts after the program: the window keeps its place and has no taskbar button"
    start_manager "$manager"
    wait_until 15 managed || fail "$manager did not take the window on: $(xprop -root _NET_CLIENT_LIST)"
    expect_no_taskbar_button "after $manager started"
    sleep 0.3
    expect_no_taskbar_button "a moment after $manager started"
    click 296 16
    expect_exit_status_0 "close mark after $manager started"
    expect_manager_running "close mark after $manager started"

    step "under $manager: place, no frame, no taskbar button, the keyboard focus"
    start "$program"
    expect_at 477 140 "at start"
    frameless "at start"
    expect_no_taskbar_button "at start"
    has_focus() { [[ $(xdotool getwindowfocus) == "$wid" ]]; }
    wait_until 10 has_focus || fail "the window has not got the keyboard focus: focus on $(xdotool getwindowfocus), window $wid, manager $(gone "$wm_pid" && echo gone || echo running), $(xprop -root _NET_ACTIVE_WINDOW), $(xprop -id "$wid" _NET_WM_STATE _NET_WM_USER_TIME WM_HINTS | tr '\n' ' ')"

    step "dragging by the title strip with the left, right and middle button"
    drag 1 100 15 -150 90
    drag 3 30 10 200 -60
    drag 2 250 30 -37 145
    drag 3 1 1 -13 -195

    step "quick clicks on the strip start no move, also with the manager stalled"
    for button in 1 3; do
        for try in 1 2 3; do
            tap_strip "$button" 0 ''
        done
        tap_strip "$button" 0.1 stalled
        tap_strip "$button" 0 stalled
    done

    step "presses on the title bar beside the strip do not drag"
    press_without_drag 1 257 15 "left press at x 257"
    press_without_drag 3 287 28 "right press at x 287"
    press_without_drag 2 270 3 "middle press at x 270"

    step "a click on the close mark ends the program with status 0"
    click 296 16
    expect_exit_status_0 "close mark"
    expect_manager_running "close mark"

    step "a close request from the window manager ends the program with status 0"
    start "$program"
    expect_at 477 140 "at the second start"
    wmctrl -i -c "$wid"
    expect_exit_status_0 "close request"
    expect_manager_running "close request"

    step "the manager dies in the middle of a drag: the next drag starts where the window is"
    start "$program"
    expect_at 477 140 "at the third start"
    xdotool mousemove $((477 + 120)) $((140 + 16)) mousedown 1
    sleep 0.2
    for i in 1 2 3 4; do
        xdotool mousemove $((477 + 120 + 50 * i / 4)) $((140 + 16 + 50 * i / 4))
        sleep 0.03
    done
    wait_until 10 at 527 190 || fail "drag before the manager died: window at $(geometry)"
    kill_manager
    xdotool mouseup 1
    drag 1 120 16 -50 40
    at 477 230 || fail "drag after the manager died: window at $(geometry), expected 477 230"

    step "$manager starts again: the window still has no taskbar button"
    start_manager "$manager"
    wait_until 15 managed || fail "$manager did not take the window on again: $(xprop -root _NET_CLIENT_LIST)"
    sleep 0.3
    expect_no_taskbar_button "after $manager started again"
    click 296 16
    expect_exit_status_0 "close mark after $manager started again"
fi

# ---- a screen too small for the fixed place ------------------------------------------------

step "on a 400 x 300 screen the title strip is on the screen"
start_x_server 400x300
[[ $manager != none ]] && start_manager "$manager"
start "$program"
read -r want_x want_y < <(expected_place)
expect_at "$want_x" "$want_y" "on a 400 x 300 screen"
# The strip (0..257 x 0..33 of the window) lies on the screen: the window can be dragged back.
read -r x y _ < <(geometry)
((x >= 0 && y >= 0 && x + 257 <= 400 && y + 33 <= 300)) || fail "the strip is off the screen: $(geometry)"
# mutter 48 holds the window one pixel further from the pointer here than the pointer's offset
# in it (on the large screen it is exact): its own rounding, the program asks for the true
# pointer position. That pixel is allowed under mutter alone; the window must then stay put.
slack=0
[[ $manager == mutter ]] && slack=1
drag 1 120 16 0 40 "$slack"
click 296 16
expect_exit_status_0 "close mark on a 400 x 300 screen"

echo "PASS"
