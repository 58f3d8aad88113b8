#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped program under one Wayland compositor, nested in an X server of its own with the
# compositor's Xwayland; input comes from xdotool on that outer X server, so the compositor
# receives it as it would from a mouse. Two sessions: as users have it (WAYLAND_DISPLAY and
# DISPLAY both set) and Wayland alone. In each: the window appears 316 x 443 without decoration,
# at its fixed place where an X server is there, with no taskbar entry where that can be seen,
# follows drags with the left and the right button while held and stays at the release, and the
# close mark ends it with status 0.
#
# The compositor draws every window into its one output window, which the outer X server knows
# only as pixels: the window is found by its difference from a picture taken before its start.
#
# usage: compositor.sh COMPOSITOR PROGRAM FINDER
# COMPOSITOR is mutter, kwin or weston; FINDER is lgc_screen_window.
# LGC_SCREENSHOTS=DIR keeps a picture of the screen at each start there. LGC_KEEP_GOING=1 notes
# a case that fails and goes on with the next, for a table of what holds where.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 COMPOSITOR PROGRAM FINDER" >&2
    exit 2
fi
compositor=$1 program=$2 finder=$3
source "$(dirname "$0")/desktop_session.sh"

require_tools Xvfb Xwayland xdotool xprop dbus-daemon
case $compositor in
mutter) require_tools mutter ;;
kwin) require_tools kwin_wayland dbus-send ;;
weston) require_tools weston ;;
*) fail "unknown compositor $compositor" ;;
esac

# Here the program chooses its platform itself, as it does on a user's desktop.
unset QT_QPA_PLATFORM
source "$(dirname "$0")/wayland_session.sh"

missed=0
miss() {
    [[ -n ${LGC_KEEP_GOING:-} ]] || fail "$@"
    echo "   MISS: $*"
    missed=$((missed + 1))
}
# A failure keeps a picture of the screen too, where pictures are asked for.
eval "screenless_$(declare -f fail)"
fail() {
    if [[ -n ${LGC_SCREENSHOTS:-} && -n ${outer:-} ]]; then
        mkdir -p "$LGC_SCREENSHOTS"
        on_outer import -window root "$LGC_SCREENSHOTS/$compositor-failure.png" 2>/dev/null || true
    fi
    screenless_fail "$@"
}

# ---- the window on the outer screen --------------------------------------------------------

# Places the pointer at a point of the outer screen. Weston's nested pointer follows the outer
# one in relative steps from where it last entered the output window, so the pointer first
# leaves the output and enters it again.
pointer_to() {
    on_outer xdotool mousemove $((output_x + output_width + 50)) $((output_y + output_height + 50))
    sleep 0.05
    on_outer xdotool mousemove "$1" "$2"
}
# Where no window opens: the pointer rests there while the screen is pictured.
pointer_home() { pointer_to $((output_x + output_width - 20)) $((output_y + output_height - 20)); }

# "x y width height" of the window on the outer screen, or "none".
box() { on_outer "$finder" find "$work/before"; }
# The window has settled (a compositor may let it grow into place) at its full size.
last_box=''
settled() {
    local now
    now=$(box)
    [[ $now == "$last_box" && $now =~ \ 316\ 443$ ]] && return 0
    last_box=$now
    return 1
}
at() { [[ $(box) == "$1 $2 316 443" ]]; }

start() {
    local session=$1
    pointer_home
    if [[ $session == x11 ]]; then
        env DISPLAY="$xwayland" XAUTHORITY="$xwayland_auth" WAYLAND_DISPLAY="$wayland_socket" \
            "$program" >"$work/app.log" 2>&1 &
    else
        # A sanitizer build tells the leaks of Qt's Wayland platform from the program's by the
        # whole stack: the quick unwinder stops in the first library built without frame
        # pointers, or names none where that library has been unloaded by the end.
        env -u DISPLAY -u XAUTHORITY WAYLAND_DISPLAY="$wayland_socket" \
            ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
            "$program" >"$work/app.log" 2>&1 &
    fi
    app_pid=$!
    last_box=''
    wait_until 30 settled ||
        fail "$session session: the window did not appear at 316 x 443: the screen differs at $(box)"
    read -r wx wy _ < <(box)
    if [[ -n ${LGC_SCREENSHOTS:-} ]]; then
        mkdir -p "$LGC_SCREENSHOTS"
        on_outer import -window root "$LGC_SCREENSHOTS/$compositor-$session.png"
    fi
}

# Presses `button` on the strip, moves the pointer by (dx, dy) in steps and releases: the window
# follows while the button is held and stays where it is once it is up.
drag() {
    local button=$1 dx=$2 dy=$3 what="$session session: drag with button $1"
    local x y
    read -r x y _ < <(box)
    pointer_to $((x + 100)) $((y + 15))
    sleep 0.2
    on_outer xdotool mousedown "$button"
    # The compositor takes the pointer over once the program has seen the press.
    sleep 0.3
    local i
    for i in 1 2 3 4; do
        on_outer xdotool mousemove $((x + 100 + dx * i / 4)) $((y + 15 + dy * i / 4))
        sleep 0.05
    done
    follows() {
        at "$1" "$2" && return 0
        on_outer xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
        return 1
    }
    wait_until 15 follows $((x + dx)) $((y + dy)) ||
        miss "$what, button held: window at $(box), expected $((x + dx)) $((y + dy)) 316 443"
    on_outer xdotool mouseup "$button"
    sleep 0.2
    on_outer xdotool mousemove_relative -- 23 -17
    sleep 0.1
    on_outer xdotool mousemove_relative -- 9 31
    sleep 0.5
    if at $((x + dx)) $((y + dy)); then
        echo "   $what: follows while held, stays at the release"
    else
        miss "$what, after the release: window moved on to $(box), expected it to stay at $((x + dx)) $((y + dy))"
        # A move that goes on ends at a click.
        on_outer xdotool click 1
        sleep 0.5
    fi
}

# A press on the strip, a move and the release: the window stays where it is.
press_without_move() {
    local button=$1 x y
    read -r x y _ < <(box)
    pointer_to $((x + 100)) $((y + 15))
    sleep 0.2
    on_outer xdotool mousedown "$button"
    sleep 0.3
    on_outer xdotool mousemove_relative -- 40 30
    sleep 0.1
    on_outer xdotool mouseup "$button"
    on_outer xdotool mousemove_relative -- 30 20
    sleep 0.5
    if at "$x" "$y"; then
        echo "   press with button $button: no move"
    else
        miss "$session session: a press with button $button moved the window to $(box), expected it to stay at $x $y"
        on_outer xdotool click 1
        sleep 0.5
    fi
}

# A call to KWin over the session bus, which a KWin that hangs does not hold up for long.
kwin_call() { dbus-send --session --print-reply --reply-timeout=5000 --dest=org.kde.KWin "$@"; }

# The window as KWin's scripting interface sees it: "skipTaskbar=… noBorder=…".
kwin_window() {
    local script=$work/window.js tag=lgc-window-$RANDOM
    cat >"$script" <<EOF
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i)
    if (list[i].pid == $app_pid)
        print("$tag skipTaskbar=" + list[i].skipTaskbar + " noBorder=" + list[i].noBorder);
EOF
    local id
    id=$(kwin_call /Scripting org.kde.kwin.Scripting.loadScript string:"$script" string:"$tag" |
        awk '/int32/ {print $2}')
    [[ -n $id ]] || fail "KWin did not load the script"
    # KWin 5 names a script by its number, KWin 6 under /Scripting.
    kwin_call "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null 2>&1 ||
        kwin_call "/$id" org.kde.kwin.Script.run >/dev/null
    reported() { grep -q "$tag " "$work/wm.log"; }
    wait_until 10 reported || fail "KWin's script reported nothing on the window"
    sed -n "s/.*$tag //p" "$work/wm.log" | head -n1
    kwin_call /Scripting org.kde.kwin.Scripting.unloadScript string:"$tag" >/dev/null 2>&1 || true
}

expect_no_taskbar_entry() {
    if [[ $session == x11 ]]; then
        # Whatever window manager runs on Xwayland keeps the state it supports in the window.
        local wid supported
        wid=$(on_xwayland xdotool search --pid "$app_pid" --name '^Form1$' 2>/dev/null | head -n1) || true
        supported=$(on_xwayland xprop -root _NET_SUPPORTED)
        if [[ -z $wid ]]; then
            miss "$session session: no window named Form1 on Xwayland: the program is not on X"
        elif [[ $supported == *_NET_WM_STATE_SKIP_TASKBAR* ]]; then
            skips() { on_xwayland xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
            if wait_until 10 skips; then
                echo "   _NET_WM_STATE_SKIP_TASKBAR"
            else
                miss "$session session: no _NET_WM_STATE_SKIP_TASKBAR: $(on_xwayland xprop -id "$wid" _NET_WM_STATE)"
            fi
        fi
    fi
    if [[ $compositor == kwin ]]; then
        local state
        state=$(kwin_window)
        [[ $state == *skipTaskbar=true* ]] || miss "$session session: KWin lists the window in its taskbar: $state"
        # A Wayland window that draws its own face has no border of KWin's, noBorder or not;
        # the picture shows that there is none.
        [[ $session == wayland || $state == *noBorder=true* ]] ||
            miss "$session session: KWin gives the window a border: $state"
        echo "   KWin: $state"
    fi
}

# What each thread of a program that does not end waits in, as the kernel tells it.
threads_waiting() {
    local task
    for task in /proc/"$app_pid"/task/*; do
        printf '%s in %s; ' "$(cat "$task/comm" 2>/dev/null)" "$(cat "$task/wchan" 2>/dev/null)"
    done
}
expect_exit_status_0() {
    if ! wait_until 15 exited; then
        miss "$1: the program is still running, the screen differs at $(box), its threads: $(threads_waiting)"
        stop_pid "$app_pid"
        app_pid=''
        return 0
    fi
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    if [[ $status -eq 0 ]]; then
        echo "   ended with status 0"
    else
        miss "$1: the program ended with status $status, expected 0"
    fi
}

# ---- the sessions --------------------------------------------------------------------------

start_x_server 1280x1024
outer=$DISPLAY
unset DISPLAY
for session in x11 wayland; do
    # Each session on a compositor of its own: weston draws a closed X window's last pixels
    # again when the next window maps.
    stop_compositor
    start_compositor
    echo "-- $compositor: output at $output_x,$output_y, Xwayland $xwayland"
    # The picture the start is compared with: the empty desktop, once it has stayed the same
    # in several pictures over a second. A compositor short of the processor may pause in the
    # middle of its first frames, longer than the pause between two pictures.
    pointer_home
    still() {
        local since same=0
        on_outer "$finder" save "$work/before"
        since=${EPOCHREALTIME/[^0-9]/}
        while ((same < 4 || ${EPOCHREALTIME/[^0-9]/} - since < 1000000)); do
            sleep 0.25
            [[ $(box) == none ]] || return 1
            same=$((same + 1))
        done
    }
    wait_until 30 still || fail "the empty desktop does not settle: it changes at $(box)"
    if [[ $session == x11 ]]; then
        step "WAYLAND_DISPLAY and DISPLAY set: 316 x 443 without decoration, at the fixed place"
    else
        step "Wayland alone: 316 x 443 without decoration, where the compositor puts it"
    fi
    start "$session"
    echo "   at $wx,$wy"
    if [[ $session == x11 ]]; then
        [[ $((wx - output_x)) -eq 477 && $((wy - output_y)) -eq 140 ]] ||
            miss "$session session: window at $((wx - output_x)),$((wy - output_y)), expected 477,140"
    fi
    step "$session session: no taskbar entry where one can be seen"
    expect_no_taskbar_entry
    step "$session session: drags with the left and the right button end at the release"
    if [[ $compositor == mutter && $session == wayland ]]; then
        # Mutter ends its move only at the release of the left or the middle button, and a
        # Wayland client can neither end it nor move itself: there the right button moves
        # nothing, rather than a window that follows the pointer after the release.
        drag 1 80 40
        drag 2 -60 50
        press_without_move 3
        drag 1 -20 -90
    else
        drag 1 80 40
        drag 3 -60 50
        drag 1 -20 -90
        drag 3 45 -25
    fi
    step "$session session: the close mark ends the program with status 0"
    read -r x y _ < <(box)
    pointer_to $((x + 296)) $((y + 16))
    sleep 0.2
    on_outer xdotool click 1
    expect_exit_status_0 "$session session: close mark"
    gone "$wm_pid" && fail "$compositor has ended"
done

((missed == 0)) || fail "$missed cases failed"
echo "PASS"
