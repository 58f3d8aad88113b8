#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen-reader user hears: Orca itself on the test's own X server, session bus and
# accessibility bus, speaking through a speech-dispatcher of the test's own (its dummy voice
# into libao's null driver, so that no sound device is needed), the program driven as a
# screen-reader user drives it: the keys for the gas and the temperature, and the calculate
# button pressed through its accessible action, which is what a screen reader's command to
# perform an object's default action does. Return calculates nothing. Orca's debug file says
# what it speaks in its SPEECH OUTPUT lines; the speech server's log shows each text as it
# arrives, which the test waits for.
#
# usage: screen_reader_speech.sh PROGRAM
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_session.sh"
source "$here/accessibility_bus.sh"

# scripts/setup-deps.sh installs all of these: a missing one is a failure, never a skip.
for tool in Xvfb dbus-daemon xprop xdotool openbox orca speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps.sh installs it)"
done
# Debian's interpreter, which has pyatspi, whatever other python comes first on the PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "$python cannot import pyatspi (scripts/setup-deps.sh installs it)"

speechd_pid='' orca_pid=''
stop_with_children() {
    local pid
    for pid in $(descendants "$1") "$1"; do
        stop_pid "$pid"
    done
}
# Orca writes its debug file through a buffer and flushes it as it ends: it is asked to end and
# given time for that before anything else goes.
stop_orca() {
    [[ -n $orca_pid ]] || return 0
    kill "$orca_pid" 2>/dev/null || true
    orca_ended() { gone "$orca_pid"; }
    wait_until 20 orca_ended || true
    stop_with_children "$orca_pid"
    orca_pid=''
}
cleanup() {
    [[ -n $app_pid ]] && stop_pid "$app_pid"
    app_pid=''
    # Past the end of the test its debug file is read no more: no time for its flush.
    [[ -n $orca_pid ]] && stop_with_children "$orca_pid"
    orca_pid=''
    [[ -n $speechd_pid ]] && stop_with_children "$speechd_pid"
    speechd_pid=''
    stop_accessibility_bus
    stop_desktop
    rm -rf "$work"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_x_server 1280x1024
# A window manager gives the window the focus and activates it, which Orca announces.
start_manager openbox
start_accessibility_bus

# ---- the speech server ---------------------------------------------------------------------

# Its own configuration, socket and log; at log level 5 the log holds every text it is sent.
mkdir -p "$work/speechd/modules" "$work/speechd-log"
printf 'default_driver=null\n' >"$HOME/.libao"
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 5
LogDir "$work/speechd-log"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$work/speechd.sock" --config-dir "$work/speechd" \
    --log-dir "$work/speechd-log" >"$work/speechd.out" 2>&1 &
speechd_pid=$!
speechd_up() { [[ -S $work/speechd.sock ]]; }
wait_until 10 speechd_up || fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"
# Orca's speech client goes to this server and never starts one of its own.
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" SPEECHD_CMD=$work/no-speech-server

# Every text the speech server has been sent, in order.
sent_to_speech() {
    sed -n 's/.*DATA:|<speak>\(.*\)<\/speak>.*/\1/p' "$work/speechd-log/speech-dispatcher.log" 2>/dev/null |
        sed 's/<[^>]*>//g'
}
# Waits until a text sent since the given line holds all the given strings.
heard_since() {
    local from=$1
    shift
    local line
    while IFS= read -r line; do
        local all=1 s
        for s in "$@"; do
            [[ $line == *"$s"* ]] || all=0
        done
        ((all)) && return 0
    done < <(sent_to_speech | tail -n +"$((from + 1))")
    return 1
}
# Waits until a text sent since the given line is, whole, one that the extended regular
# expression matches.
heard_line_since() {
    sent_to_speech | tail -n +"$(($1 + 1))" | grep -qE -- "^($2)[[:space:]]*\$"
}
spoken_count() { sent_to_speech | wc -l; }
expect_heard() {
    local what=$1 from=$2
    shift 2
    wait_until 20 heard_since "$from" "$@" ||
        fail "$what: Orca never said $*; it said: $(sent_to_speech | tail -n +"$((from + 1))" | tr '\n' '|')"
}

# ---- Orca ----------------------------------------------------------------------------------

# Orca refuses to start while any other Orca of the same user runs anywhere on the machine,
# which it asks pgrep about by name. The Orcas of other tests have buses of their own and
# cannot meet this one, so the pgrep Orca finds here knows of none.
mkdir "$work/orca-bin"
printf '#!/bin/sh\nexit 1\n' >"$work/orca-bin/pgrep"
chmod +x "$work/orca-bin/pgrep"
PATH=$work/orca-bin:$PATH orca --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
orca_ready() { heard_since 0 "Screen reader on"; }
wait_until 30 orca_ready || fail "Orca did not start: $(cat "$work/orca.out")"

# ---- the program, keyboard only ------------------------------------------------------------

mark=$(spoken_count)
start "$program"
step "the window is announced by its drawn title"
expect_heard "the window's name" "$mark" "液化气体密度计算"
expect_heard "the focus at start" "$mark" "气体名称"

# Orca hears every key before the program does: Qt's accessibility bridge holds each key back
# until Orca has answered it, for a short while at most, and then hands on the keys it
# holds to the control that had the focus when they came. Keys sent faster than their effects
# on a starved machine go to a control that the keys before them were to leave, or come after
# keys sent after them. So each key goes alone, and the next only once its effect is seen.
# `press KEY WHAT CHECK...` presses KEY and waits until CHECK... holds, where the checks read
# what was said since the key from $mark; WHAT names the effect.
press() {
    local key=$1 what=$2
    shift 2
    mark=$(spoken_count)
    : >"$work/holds.err"
    xdotool key "$key"
    wait_until 20 "$@" ||
        fail "$key, for $what: $(cat "$work/holds.err") Orca said: $(sent_to_speech | tail -n +"$((mark + 1))" | tr '\n' '|')"
}
heard() { heard_since "$mark" "$@"; }
# Whether a text sent since $mark is the row's name alone, as Orca tells a row it moved to.
row_said() {
    local line
    while IFS= read -r line; do
        [[ $line == "$1" || $line == "$1."* || $line == "$1 "* ]] && return 0
    done < <(sent_to_speech | tail -n +"$((mark + 1))")
    return 1
}
# Whether the gas or the temperature box holds the text, as the accessible text interface
# tells; the python waits itself, for at most the seconds given, and says what the box held.
holds() { "$python" "$here/expect_text.py" "$app_pid" "$1" "$2" "$((5 * time_scale))" >/dev/null 2>"$work/holds.err"; }
# Types the characters into the temperature box one at a time, each once the last is there.
type_temperature() {
    local text='' c i
    for ((i = 0; i < ${#1}; i++)); do
        c=${1:i:1} text+=${1:i:1}
        xdotool type "$c"
        wait_until 20 holds temperature "$text" || fail "typing '$c': $(cat "$work/holds.err")"
    done
}

# The list's rows, in the order the program lists its gases.
mapfile -t rows < <("$program" --list | cut -f1)
((${#rows[@]} == 156)) || fail "the program lists ${#rows[@]} gases, expected 156"
# Opens the list, which opens at the row of the gas shown (`at`, none at first), goes to its
# first or last row and `n` rows on from there, each row's name heard before the next key, and
# picks that row with Return: few keys, as every row passed is announced.
# The list's focus is on that row, or on the list itself when there is none. Orca 43 announces
# the list with its size ("List with 156 items") either way. Orca 48 takes a combo box's list
# for layout only (its AXUtilities: "is inside combo box") and speaks it only when the list
# itself has the focus; else it says the row alone ("丙烷."). Either is the list opened.
pick_row() {
    local at=$1 from=$2 direction=$3 n=$4 opened_as='List with 156 items\.?' row step=1
    [[ -z $at ]] || opened_as+="|$at\\."
    list_opened() { heard_line_since "$mark" "$opened_as"; }
    press alt+Down "the list opened ('$opened_as')" list_opened
    if [[ $from == End ]]; then
        row=$((${#rows[@]} - 1)) step=-1
    else
        row=0
    fi
    press "$from" "its row ${rows[row]}" row_said "${rows[row]}"
    for ((; n > 0; n--)); do
        row=$((row + step))
        press "$direction" "its row ${rows[row]}" row_said "${rows[row]}"
    done
    press Return "${rows[row]} in the gas box" holds gas "${rows[row]}"
}

# The calculate button is in no Tab order: a screen-reader user reaches it with the screen
# reader's own navigation and has its default action performed, the button's Press.
press_calculate() { "$python" "$here/press_action.py" "$app_pid" "计算" || fail "计算 could not be pressed"; }

step "丙烷 picked in the list, Tab, 20"
picked=$(spoken_count)
pick_row "" End Up 27
expect_heard "丙烷 picked" "$picked" "丙烷"
press Tab "the temperature box" heard "温度"
type_temperature 20

step "Return in the temperature box, then Tab: no result is spoken"
# Return has no effect to wait for; the Tab after it goes to the same box, to which the bridge
# hands on the keys in their order.
since_return=$(spoken_count)
xdotool key Return
press Tab "back in the gas box" heard "丙烷" "combo box"
# Read whole first: under pipefail, grep -q leaving early would break the pipe and hide a result.
if grep -q -e "0\.501" -e "充装系数" <<<"$(sent_to_speech | tail -n +"$((since_return + 1))")"; then
    fail "Return spoke a result: $(sent_to_speech | tail -n +"$((since_return + 1))" | tr '\n' '|')"
fi

step "计算 pressed"
mark=$(spoken_count)
press_calculate
expect_heard "丙烷 at 20" "$mark" "0.501" "0.48"

step "乙炔 picked in the list, Tab, 40, 计算 pressed, and pressed again"
picked=$(spoken_count)
pick_row 丙烷 Home Down 6
expect_heard "乙炔 picked" "$picked" "乙炔"
press Tab "the temperature box" heard "温度"
type_temperature 40
mark=$(spoken_count)
press_calculate
expect_heard "乙炔 at 40" "$mark" "高于临界"
mark=$(spoken_count)
press_calculate
expect_heard "乙炔 at 40 again" "$mark" "高于临界"

# ---- what Orca says it spoke ---------------------------------------------------------------

stop_pid "$app_pid"
app_pid=''
stop_orca
# The text of each SPEECH OUTPUT line, without its time stamp and the details Orca adds after
# the quoted text (" {'established': False}"): a check of what was spoken reads nothing else.
grep -a 'SPEECH OUTPUT:' "$work/orca.log" |
    sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{[^{}]*}[[:space:]]*\$//" -e "s/'[[:space:]]*\$//" >"$work/spoken" ||
    fail "Orca's debug file has no SPEECH OUTPUT line"
echo "-- what Orca's SPEECH OUTPUT lines say:"
sed 's/^/   /' "$work/spoken"
# The cases in the order they were asked for, each in one text of Orca's.
expect_spoken_in_order() {
    local rest=$work/spoken pattern
    cp "$rest" "$work/rest"
    for pattern in "$@"; do
        local n
        n=$(grep -n -m1 -- "$pattern" "$work/rest" | cut -d: -f1) ||
            fail "Orca spoke nothing matching '$pattern' after the texts before"
        tail -n +"$((n + 1))" "$work/rest" >"$work/rest.next"
        mv "$work/rest.next" "$work/rest"
    done
}
expect_spoken_in_order "^液化气体密度计算" "0\.501.*0\.48" "高于临界" "高于临界"
# One result for 丙烷, the press's: Return told none.
[[ $(grep -c "0\.501" "$work/spoken") -eq 1 ]] || fail "Orca spoke 0.501 more than once"
! grep -q "Form1" "$work/spoken" || fail "Orca spoke the window's title Form1"
echo "PASS"
