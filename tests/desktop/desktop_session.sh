# SPDX-License-Identifier: GPL-3.0-or-later
# A private desktop for one test, sourced by the desktop test scripts: its own X server, session
# bus, window manager, runtime and configuration folders, and the helpers that drive the program
# there with xdotool as a person would. Every process started here is stopped by its process id:
# other tests run their own desktops on the same machine at the same time.

# Every bound on a wait is multiplied by LGC_TEST_TIME_SCALE, a whole number (1 unless set), for
# a slow machine. The suite hands each desktop test its own setting, by which it multiplies the
# tests' timeouts as well (tests/desktop/CMakeLists.txt).
time_scale=${LGC_TEST_TIME_SCALE:-1}
if ! [[ $time_scale =~ ^[1-9][0-9]*$ ]]; then
    echo "LGC_TEST_TIME_SCALE is '$time_scale', expected a whole number from 1 up" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lgc-desktop.XXXXXX")
xvfb_pid='' bus_pid='' wm_pid='' app_pid='' wm_name=''
# The step the test is in, and the last wait that ran out: a failure names both.
current_step='' given_up=''
# Whether the process is gone (or only waits to be reaped).
gone() { [[ ! -e /proc/$1 ]] || [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) == Z ]]; }

# ---- time ----------------------------------------------------------------------------------

# Bounds are kept in microseconds of the clock: EPOCHREALTIME without its point, which bash
# reads without starting a process.

# Stops one process the test started, by its id: asked first (and woken, should a test have
# stopped it), forced after two seconds (times the scale).
stop_pid() {
    local pid=$1 end
    end=$((${EPOCHREALTIME/[^0-9]/} + 2000000 * time_scale))
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    while ! gone "$pid" && ((${EPOCHREALTIME/[^0-9]/} < end)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# Stops the processes the test started, newest first.
stop_desktop() {
    local pid
    for pid in $app_pid $wm_pid $bus_pid $xvfb_pid; do
        stop_pid "$pid"
    done
    app_pid='' wm_pid='' bus_pid='' xvfb_pid=''
}
cleanup() {
    stop_desktop
    rm -rf "$work"
}
trap 'stop_watchdog; cleanup' EXIT
# A timeout or Ctrl-C still stops the X server and the window manager.
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL${wm_name:+ under $wm_name}: $*" >&2
    [[ -z $current_step ]] || echo "--- in the step: $current_step" >&2
    [[ -z $given_up ]] || echo "--- the last wait that ran out: $given_up" >&2
    if [[ -s $work/app.log ]]; then
        echo "--- program output:" >&2
        cat "$work/app.log" >&2
    fi
    if [[ -s $work/wm.log ]]; then
        echo "--- window manager output:" >&2
        tail -n 20 "$work/wm.log" >&2
    fi
    exit 1
}
step() {
    current_step=$*
    echo "-- $*"
}

# Runs the command every 50 ms until it succeeds, for at most $1 seconds of the clock (times the
# scale): a try that takes long on a loaded machine uses the time up rather than adding to it.
# The bounds are generous: they only end a wait that would never succeed, and a slow sanitizer
# build on a loaded machine must not reach them. A wait that runs out is named in $given_up, one
# under way in $waiting (for the watchdog).
waiting=''
wait_until() {
    local seconds=$(($1 * time_scale)) end
    shift
    end=$((${EPOCHREALTIME/[^0-9]/} + seconds * 1000000))
    waiting="$seconds s for: $*"
    until "$@"; do
        if ((${EPOCHREALTIME/[^0-9]/} >= end)); then
            given_up=$waiting waiting=''
            return 1
        fi
        sleep 0.05
    done
    waiting=''
}

# The test ends itself, saying where it was, before ctest would end it without a word: the suite
# sets LGC_TEST_SECONDS a little inside its timeout. The script takes the signal once its
# command of the moment returns; a command that hangs is ended a few seconds later.
watchdog_pid=''
if [[ -n ${LGC_TEST_SECONDS:-} ]]; then
    [[ $LGC_TEST_SECONDS =~ ^[1-9][0-9]*$ ]] || {
        echo "LGC_TEST_SECONDS is '$LGC_TEST_SECONDS', expected a whole number of seconds" >&2
        exit 2
    }
    (
        # Stopped, it stops its nap at once; a script that ends without stopping it (one with an
        # exit trap of its own) leaves it to end by itself within a second.
        trap 'kill "$nap_pid" 2>/dev/null; exit 0' TERM
        nap() {
            sleep "$1" &
            nap_pid=$!
            wait "$nap_pid"
        }
        script=$$ end=$((${EPOCHREALTIME/[^0-9]/} + LGC_TEST_SECONDS * 1000000))
        while ((${EPOCHREALTIME/[^0-9]/} < end)); do
            [[ -e /proc/$script ]] || exit 0
            nap 1
        done
        kill -USR1 "$script" 2>/dev/null || exit 0
        nap 5
        [[ -e /proc/$script ]] || exit 0
        for pid in $(cat /proc/"$script"/task/*/children 2>/dev/null); do
            [[ $pid == "$BASHPID" ]] || kill "$pid" 2>/dev/null || true
        done
    ) &
    watchdog_pid=$!
    trap 'trap - USR1
          fail "no end after $LGC_TEST_SECONDS s: it was in ${FUNCNAME[*]:-main}, at \"$BASH_COMMAND\"${waiting:+, waiting $waiting}"' USR1
fi
stop_watchdog() {
    [[ -n $watchdog_pid ]] || return 0
    kill "$watchdog_pid" 2>/dev/null || true
    wait "$watchdog_pid" 2>/dev/null || true
    watchdog_pid=''
}

# Fails (or skips outside CI) when one of the named tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it)"
            # CI has run the set-up: a missing tool there is a failure, not a reason to skip.
            [[ -n "${CI:-}" ]] && exit 1
            exit 77
        fi
    done
}

# Nothing of the caller's desktop (browser, desktop environment, settings) may leak in.
mkdir -m 0700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
# The window managers' settings stay in memory: no settings service is started on their behalf.
export GSETTINGS_BACKEND=memory
# xdotool reads the Chinese text it types in the locale's encoding: a plain C locale (as on a
# bare CI machine) makes it refuse the text.
export LC_ALL=C.UTF-8
# A sanitizer build of the program leak-checks at exit; leaks inside system libraries are theirs.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-system-libraries.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# An X server of the given size ("1280x1024") on a display number of its own choosing.
start_x_server() {
    stop_desktop
    rm -f "$work/display"
    # -noreset: with no window manager yet, the server would reset whenever a program ends.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    display_known() { [[ -s $work/display ]]; }
    wait_until 10 display_known || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
    start_session_bus
}

# A session bus of the test's own. Without one the program would start a bus of its own that
# outlives it until the X server ends. Nothing is started on demand on this bus.
start_session_bus() {
    cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    local reply
    reply=$(dbus-daemon --config-file="$work/bus.conf" --fork --print-address=1 --print-pid=1) ||
        fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$reply")
    bus_pid=$(sed -n 2p <<<"$reply")
    export DBUS_SESSION_BUS_ADDRESS
    [[ $bus_pid =~ ^[0-9]+$ ]] || fail "dbus-daemon gave no process id: $reply"
}

# ---- window managers -----------------------------------------------------------------------

# The command line that starts each window manager the tests know, on its own.
manager_command() {
    case $1 in
    openbox) echo openbox --sm-disable ;;
    xfwm4) echo xfwm4 --compositor=off --sm-client-disable ;;
    icewm) echo icewm ;;
    fluxbox) echo fluxbox ;;
    metacity) echo metacity --sm-disable --no-composite ;;
    mutter) echo mutter --x11 --replace --sm-disable ;;
    *) return 1 ;;
    esac
}

# An EWMH window manager names its check window on the root and on that window itself; a
# dead manager's root property stays behind, so both are read.
manager_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [[ -n $check ]] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

start_manager() {
    local command
    command=$(manager_command "$1") || fail "unknown window manager $1"
    wm_name=$1
    if [[ $1 == fluxbox ]]; then
        # Its style would start a wallpaper setter which, failing on a bare server, leaves a
        # message window behind that no test started.
        mkdir -p "$HOME/.fluxbox"
        echo 'background: none' >"$HOME/.fluxbox/overlay"
        echo "session.styleOverlay: $HOME/.fluxbox/overlay" >"$HOME/.fluxbox/init"
    fi
    $command >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_until 15 manager_ready || fail "$1 did not start"
}

# Ends the window manager at once, as a crash would.
kill_manager() {
    kill -KILL "$wm_pid"
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=''
}

# ---- the program's window ------------------------------------------------------------------

wid=''
start() {
    "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=''
    window_found() {
        wid=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Form1$' 2>/dev/null | head -n1)
        [[ -n $wid ]]
    }
    # A start on a busy 2-core machine (four tests at once beside a package installation) was
    # seen to show no window within 15 s.
    wait_until 30 window_found || fail "no window named Form1 appeared; $(program_state)"
}
# What became of the program started last: its status if it has ended, else its windows.
program_state() {
    local status=0 w windows=''
    if gone "$app_pid"; then
        wait "$app_pid" 2>/dev/null || status=$?
        echo "the program has ended with status $status"
        return
    fi
    for w in $(xdotool search --pid "$app_pid" 2>/dev/null); do
        windows+=" $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
        xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && windows+=" (shown)"
    done
    echo "the program (pid $app_pid) still runs; its windows:${windows:- none}"
}

exited() { gone "$app_pid"; }
expect_exit_status_0() {
    wait_until 15 exited || fail "$1: the program is still running"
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
    wait_until 10 at "$1" "$2" || fail "$3: window at $(geometry), expected $1 $2 316 443"
}
# Stays put: nothing to wait for, so give the window manager a moment to get it wrong.
expect_still_at() {
    sleep 0.3
    at "$1" "$2" || fail "$3: window moved to $(geometry), expected it to stay at $1 $2"
}

skips_taskbar() { xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
expect_no_taskbar_button() {
    wait_until 10 skips_taskbar || fail "$1: no _NET_WM_STATE_SKIP_TASKBAR: $(xprop -id "$wid" _NET_WM_STATE)"
}

# Pointer to a point of the window, given in window pixels.
point() {
    local x y
    read -r x y _ < <(geometry)
    xdotool mousemove $((x + $1)) $((y + $2))
}
click() { point "$1" "$2" && xdotool click 1; }

# Presses `button` on the strip at (x, y), moves the pointer by (dx, dy) in steps and releases.
# The window must follow the pointer while the button is held and stay once it is released.
# With `slack`, the window may end that many pixels to either side of where the pointer's move
# takes it; it must then stay where it ended.
drag() {
    local button=$1 x=$2 y=$3 dx=$4 dy=$5 slack=${6:-0} what="drag with button $1"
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
    local end_x=''
    follows() {
        local gx gy gw gh
        read -r gx gy gw gh < <(geometry)
        if ((gx >= $1 - slack && gx <= $1 + slack && gy == $2 && gw == 316 && gh == 443)); then
            end_x=$gx
            return 0
        fi
        xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
        return 1
    }
    wait_until 10 follows $((wx + dx)) $((wy + dy)) ||
        fail "$what, button held: window at $(geometry), expected $((wx + dx)) $((wy + dy)) 316 443"
    xdotool mouseup "$button"
    # Once the button is up, moving the pointer leaves the window where it is.
    xdotool mousemove_relative -- 23 -17
    xdotool mousemove_relative -- 9 31
    expect_still_at "$end_x" $((wy + dy)) "$what, after the release"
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

# Binds each character that the keymap lacks to a spare key, for the rest of the test, so that
# xdotool types it with a key of the keymap. Left to itself xdotool remaps a spare key for each
# such character and restores the keymap right after the key; the program reads the keymap from
# the server only when it handles the change, which on a loaded machine is after the restore,
# and the key then yields no character at all. A keymap that stays as it is leaves no such race:
# the server sends the change before the key, and the program reads the keymap it types with.
# Keycode 8, the lowest, is left alone: Wine never maps it to a key.
bind_spare_keys() {
    local c keymap keysym spare=() bindings=() n=0
    keymap=$(xmodmap -pke)
    mapfile -t spare < <(awk 'NF == 3 && $1 == "keycode" && $3 == "=" && $2 > 8 {print $2}' <<<"$keymap")
    for c in "$@"; do
        # The server's keymap has the ASCII characters.
        (($(printf '%d' "'$c") < 0x7f)) && continue
        keysym=$(printf 'U%04X' "'$c")
        grep -qw "$keysym" <<<"$keymap" && continue
        ((n < ${#spare[@]})) || fail "no spare key left for '$c'"
        bindings+=(-e "keycode ${spare[n++]} = $keysym")
    done
    ((${#bindings[@]} == 0)) || xmodmap "${bindings[@]}" || fail "xmodmap could not bind ${bindings[*]}"
}

# The probes' fields, read through `field NAME`, which the test defines for its probe.
field_is() { [[ $(field "$1") == "$2" ]]; }
expect_field() {
    wait_until 10 field_is "$1" "$2" || fail "$3: $1 is '$(field "$1")', expected '$2'"
}

# Types characters one at a time into the focused control and waits for each in `field`.
type_chars() {
    local name=$1 text c
    text=$(field "$name")
    shift
    bind_spare_keys "$@"
    for c in "$@"; do
        text+=$c
        xdotool type "$c"
        wait_until 10 field_is "$name" "$text" ||
            fail "typing '$c': $name is '$(field "$name")', expected '$text'"
    done
}
