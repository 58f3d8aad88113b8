#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, on a private X server with openbox and a Wine prefix of its own:
# the core's and the command line's tests built for Windows; the command line byte for byte as
# the Linux program's; the window's place, face, calculation, drags, links and close mark; and
# the setup program installing and uninstalling silently.
#
# usage: under_wine.sh WINDOWS_BUILD LINUX_PROGRAM SETUP_PROGRAM
# With LGC_WINDOWS_SHOT_DIR set, the screenshots are kept there.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 WINDOWS_BUILD LINUX_PROGRAM SETUP_PROGRAM" >&2
    exit 2
fi
cross=$(realpath "$1") linux_program=$(realpath "$2") setup_program=$(realpath "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/desktop/desktop_session.sh"
# The Linux window is started on X11 by name; Qt for Windows must not be sent looking for xcb.
unset QT_QPA_PLATFORM
require_tools wine wineserver Xvfb openbox xdotool xmodmap xprop xwininfo import compare \
    dbus-daemon strings script x86_64-w64-mingw32-objdump

# ---- Wine ------------------------------------------------------------------------------------

# A prefix of the test's own, without the offers to download Mono and Gecko.
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"

# About one start in a few thousand fails under Wine before the program runs: wine ends with
# status 1 at once, having written nothing. Runs COMMAND (wine, or what runs wine) with its
# output in LOG and tries again only such a start: status 1, nothing in LOG, and no MARK (a file
# the program makes whenever it runs; '' for none). Up to three tries, each retry said and
# counted; a program that ran gave its answer, which stands.
shell_start_retries=0
wine_started() { # wine_started LOG MARK COMMAND...
    local log=$1 mark=$2 status try
    shift 2
    for try in 1 2 3; do
        status=0
        "$@" >"$log" 2>&1 || status=$?
        if [[ $status -ne 1 || -s $log || $try -eq 3 ]] || [[ -n $mark && -e $mark ]]; then
            return "$status"
        fi
        shell_start_retries=$((shell_start_retries + 1))
        echo "   did not start: $*: status 1, nothing written; trying again (try $((try + 1)) of 3)" >&2
        sleep 0.2
    done
}

wineserver_pid=''
# One server for the whole run, started here with its output going to its own log. A server
# that Wine starts on demand inherits the output of the program that started it and keeps it
# open until it ends, seconds later, or never for a persistent one: whoever waits for the end
# of that output (ctest does) waits as long.
start_wine() {
    wineserver -f -p >"$work/wineserver.log" 2>&1 &
    wineserver_pid=$!
    wine_started "$work/wineboot.log" '' wine wineboot --init ||
        fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
    # Windows shows a window's contents while it is dragged; Wine's default is an outline.
    wine_started "$work/reg-add.log" '' \
        wine reg add 'HKCU\Control Panel\Desktop' /v DragFullWindows /t REG_SZ /d 1 /f ||
        fail "could not set DragFullWindows: $(cat "$work/reg-add.log")"
}
# Ends what runs in this prefix (its own services too), then its server.
stop_wine() {
    [[ -n $wineserver_pid ]] || return 0
    wineserver -k >/dev/null 2>&1 || true
    stop_pid "$wineserver_pid"
    wineserver_pid=''
}
trap 'stop_wine; stop_watchdog; cleanup' EXIT

# A Windows path for a file of the test: Wine's drive Z: is the root of this system.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

start_x_server 1280x1024
start_manager openbox
start_wine

# ---- the programs as files ---------------------------------------------------------------------

step "each program is one file needing no DLL beyond Windows' own, of its subsystem"
# The MinGW run-times (libstdc++, libgcc, libwinpthread) and Qt are linked in.
for exe in liquefied-gas-calculator.exe:GUI liquefied-gas-calculator-cli.exe:CUI; do
    file=$cross/${exe%:*}
    x86_64-w64-mingw32-objdump -p "$file" >"$work/headers.txt"
    grep -qE "^Subsystem.*\(Windows ${exe#*:}\)" "$work/headers.txt" ||
        fail "${exe%:*}: $(grep '^Subsystem' "$work/headers.txt"), expected Windows ${exe#*:}"
    foreign=$(awk '/DLL Name:/ {print $3}' "$work/headers.txt" | grep -iE '^(lib|qt)' || true)
    [[ -z $foreign ]] || fail "${exe%:*} needs $(echo $foreign)"
done

# ---- the test programs -----------------------------------------------------------------------

# Runs one test program directly, with Qt Test's own log file, since a Windows program started
# by Wine keeps its standard output for itself when it is no console program. The log is named
# after the test, or after the second argument; a test program that ran always wrote it. The
# test programs start the programs they test through tests/support/program_run.h, which tries
# again, in the same way, only a start that failed.
run_windows_test() {
    local test=$1 log=${2:-$1} status=0 totals
    rm -f "$work/$log.txt"
    LGC_TEST_DATA_DIR=$root/tests/data wine_started "$work/$log.out" "$work/$log.txt" \
        wine "$cross/$test.exe" -o "$(windows_path "$work/$log.txt"),txt" || status=$?
    totals=$(grep '^Totals:' "$work/$log.txt" 2>/dev/null || echo "no totals")
    echo "   $log: $totals"
    if [[ $status -ne 0 ]]; then
        grep -E -A 4 '^(FAIL|XPASS)' "$work/$log.txt" | head -n 60 >&2 || true
        echo "   $log ended with status $status" >&2
        return 1
    fi
}

step "the core's and the command line's tests and the test harness's, built for Windows"
for test in tst_gas_table tst_calculation tst_number_text tst_reference_densities \
    tst_program_run tst_command_line tst_command_line_console; do
    run_windows_test "$test" || fail "$test failed"
done

# ---- the command line, byte for byte -----------------------------------------------------------

step "the command line answers byte for byte as the Linux program, in both Windows programs"
# A table of the Linux program's answers, which the Windows test program tst_answers_as_linux
# reads: each Windows program listed in `programs` must give each row's status and both streams
# byte for byte. It starts them through the test harness, so that a start Wine failed is tried
# again and not read as an answer. QProcess joins the arguments into one Windows command line
# which the programs split again; the row with blanks and quotes shows, in the message it
# repeats, that the argument arrived whole, as it does from wine's own command line.
answer_rows=0
add_answer() { # add_answer TABLE ARGUMENT...
    local table=$1 status=0
    shift
    answer_rows=$((answer_rows + 1))
    if [[ $# -gt 0 ]]; then printf '%s\0' "$@"; fi >"$table/$answer_rows.args"
    LC_ALL=C.UTF-8 "$linux_program" "$@" >"$table/$answer_rows.out" 2>"$table/$answer_rows.err" ||
        status=$?
    echo "$status" >"$table/$answer_rows.status"
}
answers=$work/answers
mkdir -p "$answers"
for exe in liquefied-gas-calculator-cli.exe liquefied-gas-calculator.exe; do
    windows_path "$cross/$exe"
    echo
done >"$answers/programs"
add_answer "$answers" --list
add_answer "$answers" --table --gas 丙烷 --from -40 --to 60 --step 5
add_answer "$answers" --table --gas 乙炔 --from 20 --to 60 --step 15.17
add_answer "$answers" --gas 丙烷 --temperature 20
add_answer "$answers" --gas 乙炔 --temperature 40
add_answer "$answers" --gas 氦气 --temperature 20
add_answer "$answers" --gas 丙烷 --temperature ２０．５
add_answer "$answers" --table --gas 丙烷 --from -100 --to 0 --step 0.01
add_answer "$answers" --step 0 --table --gas 丙烷 --from 0 --to 1
add_answer "$answers" "an argument with blanks and \"quotes\""
add_answer "$answers" --help
add_answer "$answers" --version
# The row reaches the program as one argument only if its message names it whole.
grep -qF "unexpected argument 'an argument with blanks and \"quotes\"'" "$answers/10.err" ||
    fail "the Linux program's answer to the row with blanks and quotes: $(cat "$answers/10.err")"
LGC_ANSWERS_DIR=$(windows_path "$answers") run_windows_test tst_answers_as_linux ||
    fail "the Windows programs do not answer as the Linux program"

step "on a console the text goes out as characters"
# script(1) gives the program a terminal, which Wine turns into a console.
wine_started "$work/console.out" '' \
    script -qec "wine '$cross/liquefied-gas-calculator-cli.exe' --gas 丙烷 --temperature 20" /dev/null ||
    fail "the console run failed: $(cat "$work/console.out")"
# The console lays the tabs out as blanks.
grep -qE '丙烷[[:space:]]+20[[:space:]]+0\.501[[:space:]]+0\.48' "$work/console.out" ||
    fail "the console showed: $(cat -A "$work/console.out" | head -n 5)"

# ---- the window ------------------------------------------------------------------------------

# start() runs one command: each program gets a script that becomes the program (or Wine),
# keeping its process id.
mkdir -p "$work/bin"
for name in liquefied-gas-calculator lgc_file_probe_app; do
    printf '#!/bin/sh\nexec wine %q\n' "$cross/$name.exe" >"$work/bin/$name"
done
printf '#!/bin/sh\nQT_QPA_PLATFORM=xcb exec %q\n' "$linux_program" >"$work/bin/linux-window"
chmod +x "$work/bin/"*
# Stands in for the desktop's opener, which Wine's browser bridge starts: records each start,
# its argument count and each argument.
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
{ printf '%s' "\$#"; for a in "\$@"; do printf ' [%s]' "\$a"; done; echo; } >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
: >"$work/opened"

shots=${LGC_WINDOWS_SHOT_DIR:-$work/shots}
mkdir -p "$shots"
# The window's client area from a screenshot of the whole screen.
shoot() {
    local x y w h
    read -r x y w h < <(geometry)
    import -window root "$shots/$1-screen.png"
    convert "$shots/$1-screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1.png"
}
# The two input controls, whose native look differs between the systems, blacked out. Their
# rectangles are the published layout's: Combo1 at 8,152, 137 x 20; Text1 at 176,152, 113 x 20.
without_inputs() {
    convert "$1" -fill black -draw 'rectangle 8,152 144,171' -draw 'rectangle 176,152 288,171' "$2"
}
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

step "the Linux window's face, for the comparison"
start linux-window
expect_at 477 140 "the Linux window at start"
# Painted once the pointer's crossing would change nothing; two equal shots mean it is done.
settled() {
    shoot "$1" && cp "$shots/$1.png" "$work/previous.png"
    sleep 0.2
    shoot "$1"
    [[ $(differing_pixels "$shots/$1.png" "$work/previous.png") == 0 ]]
}
wait_until 10 settled linux || fail "the Linux window did not settle"
click 296 16
expect_exit_status_0 "close mark of the Linux window"

step "the Windows window: place, no taskbar button, its face as the Linux window's"
start liquefied-gas-calculator
expect_at 477 140 "at start"
# Wine makes a tool window, which Windows leaves out of the taskbar, a window no window manager
# handles, so no taskbar lists it either.
xwininfo -id "$wid" | grep -q 'Override Redirect State: yes' ||
    fail "the window is not a tool window: $(xwininfo -id "$wid" | grep Override)"
wait_until 10 settled windows || fail "the Windows window did not settle"
without_inputs "$shots/linux.png" "$work/linux-masked.png"
without_inputs "$shots/windows.png" "$work/windows-masked.png"
all=$(differing_pixels "$shots/linux.png" "$shots/windows.png")
outside=$(differing_pixels "$work/linux-masked.png" "$work/windows-masked.png")
echo "   pixels differing from the Linux window: $all of $((316 * 443)) in all," \
    "$outside outside the two input controls ($((137 * 20 + 113 * 20)) pixels)"
[[ $outside == 0 ]] || fail "the face differs from the Linux window in $outside pixels outside the inputs"

step "each link hands its address to the desktop's opener as one argument, every time"
click 156 68
click 208 68
click 256 68
click 288 416
point 160 70
xdotool click --repeat 2 --delay 60 1
opened_reaches() { [[ $(wc -l <"$work/opened") -ge $1 ]]; }
wait_until 20 opened_reaches 6 || fail "the opener was started $(wc -l <"$work/opened") times, expected 6"
expected_opened="1 [https://partner1.example.com/]
1 [https://partner2.example.com/]
1 [https://partner3.example.com/]
1 [https://example.org/liquefied-gas-calculator/]
1 [https://partner1.example.com/]
1 [https://partner1.example.com/]"
[[ $(sort "$work/opened") == "$(sort <<<"$expected_opened")" ]] ||
    fail "the opener got other arguments:$(printf '\n%s' "$(cat "$work/opened")")"

step "a drag on the strip with each button ends at the release"
drag 1 100 15 -150 90
drag 3 30 10 200 -60
drag 2 250 30 -37 145
press_without_drag 1 257 15 "left press at x 257"
press_without_drag 3 287 28 "right press at x 287"

step "a click on the close mark ends the program with status 0"
click 296 16
expect_exit_status_0 "close mark"

# ---- the probe variant: what the window shows --------------------------------------------------

export LGC_PROBE_FILE=$work/state
field() { sed -n "s/^$1=//p" "$LGC_PROBE_FILE" 2>/dev/null; }

step "typing 丙烷 and 20, crossing the face and clicking the magnifier shows 0.501 and 0.48"
bind_spare_keys 丙 烷
start lgc_file_probe_app
expect_at 477 140 "probe variant at start"
expect_field focus Combo1 "at start"
expect_field Text1 "-196.4" "at start"
type_chars Combo1 丙 烷
xdotool key Tab
expect_field focus Text1 "Tab from the selector"
xdotool key ctrl+a BackSpace
expect_field Text1 "" "temperature box emptied"
type_chars Text1 2 0
point 100 290
point 102 292
expect_field Label1 "-187.69" "range of 丙烷"
expect_field Label2 "96.67" "range of 丙烷"
point 150 405
point 152 408
expect_field shown "Image15" "pointer on the magnifier"
xdotool click 1
expect_field Label3 "0.501" "density of 丙烷 at 20 °C"
expect_field Label27 "0.48" "filling coefficient of 丙烷 at 20 °C"
expect_field shown "Image15 Image16" "magnifier clicked"
shoot calculation

step "after a drag with each button the bare skin hides a lit highlight again"
point 150 112
point 152 114
expect_field shown "" "pointer on the bare skin after the calculation"
for button in 1 3 2; do
    drag "$button" 120 12 40 25
    point 296 16
    expect_field shown Image13 "pointer on the close mark after drag with button $button"
    point 150 112
    point 152 114
    expect_field shown "" "pointer on the bare skin after drag with button $button"
done
click 296 16
expect_exit_status_0 "close mark of the probe variant"

# ---- the setup program -------------------------------------------------------------------------

step "the setup program installs silently, and the uninstaller removes it silently"
folder="$WINEPREFIX/drive_c/Program Files/Liquefied Gas Density Calculator"
menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Liquefied Gas Density Calculator.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.LiquefiedGasCalculator'
status=0
# It writes nothing; having run, it leaves at least its folder.
wine_started "$work/setup.log" "$folder" wine "$setup_program" /S || status=$?
[[ $status -eq 0 ]] || fail "the setup program ended with status $status"
for file in liquefied-gas-calculator.exe liquefied-gas-calculator-cli.exe LICENSE.txt \
    OFL-1.1.txt data-accuracy.txt uninstall.exe; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
done
cmp -s "$folder/liquefied-gas-calculator.exe" "$cross/liquefied-gas-calculator.exe" ||
    fail "the installed program is not the one built"
[[ -f $menu_entry ]] || fail "no Start-menu entry"
registry_value() {
    wine_started "$work/reg.log" '' wine reg query "$key" /v "$1" || true
    tr -d '\r' <"$work/reg.log" | awk -v n="$1" '$1 == n {print $3}'
}
[[ $(registry_value DisplayVersion) == 1.0.0 ]] ||
    fail "Add/Remove Programs entry: DisplayVersion '$(registry_value DisplayVersion)'"
wine_started "$work/reg.log" '' wine reg query "$key" /v QuietUninstallString ||
    fail "no QuietUninstallString: $(cat "$work/reg.log")"
# The version resources, as UTF-16 texts in the programs; read whole, since grep -q leaving at
# its first match would break the pipe of a program still writing, which pipefail counts.
grep -qx 'Liquefied Gas Density Calculator, command line' \
    <<<"$(strings -el "$folder/liquefied-gas-calculator-cli.exe")" ||
    fail "no file description in the command-line program"
grep -qx '1.0.0' <<<"$(strings -el "$folder/liquefied-gas-calculator.exe")" ||
    fail "no version in the program"
# The installed command line calculates, through the same harness as the built programs.
installed=$work/installed-answers
mkdir -p "$installed"
windows_path "$folder/liquefied-gas-calculator-cli.exe" >"$installed/programs"
answer_rows=0
add_answer "$installed" --gas 丙烷 --temperature 20
[[ $(cat "$installed/1.status") == 0 && $(cat "$installed/1.out") == $'丙烷\t20\t0.501\t0.48' ]] ||
    fail "the Linux program's answer to --gas 丙烷 --temperature 20: $(cat "$installed/1.out")"
LGC_ANSWERS_DIR=$(windows_path "$installed") run_windows_test tst_answers_as_linux installed-answers ||
    fail "the installed command line does not calculate"

# The uninstaller copies itself away and runs from there, so its own start returns at once.
wine_started "$work/uninstall.log" '' wine "$folder/uninstall.exe" /S ||
    fail "the uninstaller did not start: $(cat "$work/uninstall.log")"
removed() { [[ ! -e $folder && ! -e $menu_entry ]]; }
wait_until 30 removed || fail "left behind: $(ls -A "$folder" 2>/dev/null | tr '\n' ' ')"
# reg says so when it finds no key; a start that failed says nothing.
entry_gone() {
    local status=0
    wine_started "$work/reg.log" '' wine reg query "$key" || status=$?
    [[ $status -eq 1 && -s $work/reg.log ]]
}
wait_until 10 entry_gone || fail "the Add/Remove Programs entry stayed"

# How often a start failed and was tried again: by the shell, and by the harness in the test
# programs (each retry is a line of their logs).
grep -h 'program_run: could not start' "$work"/*.txt >&2 || true
harness_retries=$(cat "$work"/*.txt | grep -c 'program_run: could not start' || true)
echo "   start retries: $shell_start_retries from the shell, $harness_retries in the test programs"
echo "PASS"
