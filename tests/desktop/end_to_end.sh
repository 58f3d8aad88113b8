#!/usr/bin/env bash
# The real program on its own X server, driven with xdotool as a person would. First on the bare
# server, where the window is moved by hand; then under openbox: where the window opens and what
# it asks of the window manager, dragging by the title strip with each button, the close mark and
# a close from the window manager, the links, and one whole calculation, read back through the
# probe variant of the program; last after the window manager has died.
#
# usage: end_to_end.sh PROGRAM PROBE_PROGRAM PROBE_QUERY
# With LGC_DESKTOP_SHOT_DIR set, a screenshot of the screen after the calculation is kept there.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 PROGRAM PROBE_PROGRAM PROBE_QUERY" >&2
    exit 2
fi
program=$1 probe_program=$2 probe_query=$3

for tool in Xvfb openbox xdotool xprop xwininfo wmctrl; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it)"
        # CI has run the set-up: a missing tool there is a failure, not a reason to skip.
        [[ -n "${CI:-}" ]] && exit 1
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lgc-desktop.XXXXXX")
xvfb_pid='' wm_pid='' app_pid=''
cleanup() {
    local pid
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
# A timeout or Ctrl-C still stops the X server and the window manager.
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/app.log ]]; then
        echo "--- program output:" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}
step() { echo "-- $*"; }

# Runs the command every 50 ms until it succeeds, for at most $1 seconds.
wait_until() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

# A private desktop: own X server, own window manager, own runtime and configuration folders.
# Nothing of the caller's desktop (browser, desktop environment) may leak in.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb
# xdotool reads the Chinese text it types in the locale's encoding: a plain C locale (as on a
# bare CI machine) makes it refuse the text.
export LC_ALL=C.UTF-8
# A sanitizer build of the program leak-checks at exit; leaks inside system libraries are theirs.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-system-libraries.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# -noreset: with no window manager yet, the server would reset whenever a program ends.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_known() { [[ -s $work/display ]]; }
wait_until 10 display_known || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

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

# ---- helpers on the program's window -------------------------------------------------------

wid=''
start() {
    "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=''
    window_found() {
        wid=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Form1$' 2>/dev/null | head -n1)
        [[ -n $wid ]]
    }
    wait_until 15 window_found || fail "no window named Form1 appeared"
}

exited() { [[ ! -e /proc/$app_pid ]] || [[ $(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null) == Z ]]; }
expect_exit_status_0() {
    wait_until 5 exited || fail "$1: the program is still running"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    [[ $status -eq 0 ]] || fail "$1: the program ended with status $status, expected 0"
}

# "x y width height" of the window's client area on the screen.
geometry() {
    xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
                               /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
at() { [[ $(geometry) == "$1 $2 316 443" ]]; }
expect_at() {
    wait_until 3 at "$1" "$2" || fail "$3: window at $(geometry), expected $1 $2 316 443"
}
# Stays put: nothing to wait for, so give the window manager a moment to get it wrong.
expect_still_at() {
    sleep 0.3
    at "$1" "$2" || fail "$3: window moved to $(geometry), expected it to stay at $1 $2"
}

# Pointer to a point of the window, given in window pixels.
point() {
    local x y
    read -r x y _ < <(geometry)
    xdotool mousemove $((x + $1)) $((y + $2))
}
click() { point "$1" "$2" && xdotool click 1; }

probe() { "$probe_query" "$LGC_PROBE_SOCKET"; }
field() { probe | sed -n "s/^$1=//p"; }
field_is() { [[ $(field "$1") == "$2" ]]; }
expect_field() {
    wait_until 3 field_is "$1" "$2" || fail "$3: $1 is '$(field "$1")', expected '$2'"
}

# Types characters one at a time into the focused control and waits for each in `field`.
# xdotool types a character outside the keymap by remapping a spare key for a moment; a key
# event that the program reads before it has taken in the new mapping yields no character at
# all. Such a lost character is typed again (a person's input method commits text instead).
type_chars() {
    local name=$1 text c try
    text=$(field "$name")
    shift
    for c in "$@"; do
        text+=$c
        for try in 1 2 3; do
            xdotool type "$c"
            if wait_until 1 field_is "$name" "$text"; then
                continue 2
            fi
        done
        fail "typing '$c': $name is '$(field "$name")', expected '$text'"
    done
}

# Presses `button` on the strip at (x, y), moves the pointer by (dx, dy) in steps and releases.
# The window must follow the pointer while the button is held and stay once it is released.
drag() {
    local button=$1 x=$2 y=$3 dx=$4 dy=$5 what="drag with button $1"
    local wx wy
    read -r wx wy _ < <(geometry)
    xdotool mousemove $((wx + x)) $((wy + y))
    xdotool mousedown "$button"
    # The window manager takes the pointer over once the program has seen the press; motion
    # before that would shift the point it measures from.
    sleep 0.2
    local i
    for i in 1 2 3 4; do
        xdotool mousemove $((wx + x + dx * i / 4)) $((wy + y + dy * i / 4))
        sleep 0.03
    done
    # Should the window manager have taken the pointer only after the last step, it has seen
    # no motion yet: a nudge there and back gives it one, at the same final place.
    follows() {
        at "$1" "$2" && return 0
        xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
        return 1
    }
    wait_until 3 follows $((wx + dx)) $((wy + dy)) ||
        fail "$what, button held: window at $(geometry), expected $((wx + dx)) $((wy + dy)) 316 443"
    xdotool mouseup "$button"
    # Once the button is up, moving the pointer leaves the window where it is.
    xdotool mousemove_relative -- 23 -17
    xdotool mousemove_relative -- 9 31
    expect_still_at $((wx + dx)) $((wy + dy)) "$what, after the release"
}

# A press that must not drag: press, move, release, and the window stays.
press_without_drag() {
    local button=$1 x=$2 y=$3 what=$4 wx wy
    read -r wx wy _ < <(geometry)
    xdotool mousemove $((wx + x)) $((wy + y)) mousedown "$button"
    sleep 0.2
    xdotool mousemove_relative -- 30 40
    sleep 0.05
    xdotool mouseup "$button"
    expect_still_at "$wx" "$wy" "$what"
}

# The opener runs detached; wait until it has been started `total` times in all.
opened_count() { wc -l <"$work/opened"; }
opened_reaches() { [[ $(opened_count) -ge $1 ]]; }
expect_opened() {
    wait_until 5 opened_reaches "$1" || fail "$2: the opener was started $(opened_count) times in all, expected $1"
}

# ---- the shipped program -------------------------------------------------------------------

step "without a window manager the window is moved by hand"
start "$program"
expect_at 477 140 "at start without a window manager"
drag 3 60 12 -70 55
drag 1 200 20 33 -21
click 296 16
expect_exit_status_0 "close mark without a window manager"

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; }
wait_until 10 wm_ready || fail "openbox did not start: $(cat "$work/wm.log")"

step "window placement and what the window manager is asked"
start "$program"
expect_at 477 140 "at start"
frame_extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS)
[[ $frame_extents == *"not found"* || $frame_extents == *"= 0, 0, 0, 0" ]] ||
    fail "the window manager draws a frame: $frame_extents"
skips_taskbar() { xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
wait_until 3 skips_taskbar || fail "no _NET_WM_STATE_SKIP_TASKBAR: $(xprop -id "$wid" _NET_WM_STATE)"
has_focus() { [[ $(xdotool getwindowfocus) == "$wid" ]]; }
wait_until 3 has_focus || fail "the window has not got the keyboard focus"

step "dragging by the title strip with the left, right and middle button"
drag 1 100 15 -150 90
drag 3 30 10 200 -60
drag 2 250 30 -37 145
drag 1 1 1 310 222

step "presses on the title bar beside the strip do not drag"
press_without_drag 1 257 15 "left press at x 257"
press_without_drag 3 287 28 "right press at x 287"
press_without_drag 2 270 3 "middle press at x 270"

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

step "a close request from the window manager ends the program with status 0"
start "$program"
expect_at 477 140 "at the second start"
wmctrl -i -c "$wid"
expect_exit_status_0 "close request"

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

step "after the window manager has died, the window is moved by hand"
kill -KILL "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
wm_pid=''
# The dead window manager's check property stays on the root window and must not be believed.
wm_ready || fail "the root window lost _NET_SUPPORTING_WM_CHECK; nothing stale to test"
start "$program"
drag 2 150 20 -44 -33
click 296 16
expect_exit_status_0 "close mark after the window manager died"

echo "PASS"
