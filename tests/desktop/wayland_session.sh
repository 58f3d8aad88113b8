# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland compositor nested in the desktop's X server (desktop_session.sh, sourced first),
# with its Xwayland, sourced by the tests and the start-up benchmark that run programs there:
# start_compositor starts $compositor (mutter, kwin or weston) on the X server named by $outer
# and learns its Wayland socket ($wayland_socket), its Xwayland ($xwayland, $xwayland_auth) and
# where its output window lies on the outer screen ($output_x, $output_y). Every process is
# stopped by its process id, the compositor's helpers (Xwayland, its shell) after it.

wayland_socket=wayland-lgc
# The compositor's output, on the outer screen: the window's fixed place is on it.
output_width=1024 output_height=768
wm_name=$compositor

on_outer() { DISPLAY=$outer "$@"; }

# Besides the desktop's own processes, the compositor's helpers (Xwayland, its shell) are
# stopped by their process ids, after the compositor.
stop_desktop() {
    local pid helpers=''
    [[ -n $app_pid ]] && stop_pid "$app_pid"
    stop_compositor
    for pid in $bus_pid $xvfb_pid; do stop_pid "$pid"; done
    app_pid='' wm_pid='' bus_pid='' xvfb_pid=''
}
stop_compositor() {
    local pid helpers
    [[ -n $wm_pid ]] || return 0
    helpers=$(children_of "$wm_pid")
    stop_pid "$wm_pid"
    for pid in $helpers; do stop_pid "$pid"; done
    wm_pid='' xwayland='' xwayland_auth=''
}
# The processes whose parent is $1. The kernel lists a process's children; reading the parent of
# every process instead takes a fraction of a second on a busy machine, for each try of a wait.
children_of() {
    [[ -d /proc/$1 ]] || return 0
    local lists=(/proc/"$1"/task/*/children)
    if [[ -r ${lists[0]} ]]; then
        cat "${lists[@]}" 2>/dev/null | tr ' ' '\n' | grep -v '^$' || true
        return 0
    fi
    local stat
    for stat in /proc/[0-9]*/stat; do
        # The command name, in parentheses, holds no blank for the processes asked about.
        [[ $(awk '{print $4}' "$stat" 2>/dev/null) == "$1" ]] && basename "$(dirname "$stat")"
    done
    return 0
}

on_xwayland() { DISPLAY=$xwayland XAUTHORITY=$xwayland_auth "$@"; }

# ---- the compositor ------------------------------------------------------------------------

write_weston_config() {
    # No panel (its clock would change the picture), a black background, which shows no
    # shadow, and no animations.
    cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff000000
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
}

start_compositor() {
    local log=$work/wm.log
    rm -f "$XDG_RUNTIME_DIR/$wayland_socket" "$XDG_RUNTIME_DIR/$wayland_socket.lock" \
        "$work/kwin-x11"
    case $compositor in
    mutter)
        # Animations off, in GNOME's settings, here a file of the session's own (mutter's own
        # shell still lets a window grow into place after its first frame).
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/desktop/interface]\nenable-animations=false\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        DISPLAY=$outer MUTTER_DEBUG_DUMMY_MODE_SPECS=${output_width}x$output_height \
            GSETTINGS_BACKEND=keyfile \
            mutter --nested --wayland --wayland-display="$wayland_socket" >"$log" 2>&1 &
        ;;
    kwin)
        # The installed binary carries a file capability, which a container refuses to run; a
        # copy has none. Its scripts' output goes to its log.
        cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
        # Animations off, in KDE's settings.
        mkdir -p "$XDG_CONFIG_HOME"
        printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"
        # KWin 6 starts its Xwayland only for the first X client and names its display nowhere
        # but in the environment of the programs it starts: one of them writes it down.
        cat >"$work/kwin-x11.sh" <<EOF
#!/bin/sh
printf '%s\n%s\n' "\$DISPLAY" "\$XAUTHORITY" >"$work/kwin-x11.new"
mv "$work/kwin-x11.new" "$work/kwin-x11"
EOF
        chmod +x "$work/kwin-x11.sh"
        QT_LOGGING_RULES=kwin_scripting.debug=true "$work/kwin_wayland" --no-lockscreen \
            --x11-display "$outer" --xwayland --socket "$wayland_socket" \
            --width "$output_width" --height "$output_height" "$work/kwin-x11.sh" >"$log" 2>&1 &
        ;;
    weston)
        write_weston_config
        # Newer westons name their backends and renderers by words of their own.
        local help backend=x11-backend.so renderer=--use-pixman
        help=$(weston --help 2>&1 || true)
        [[ $help == *x11-backend.so* ]] || backend=x11
        [[ $help == *--renderer* ]] && renderer=--renderer=pixman
        DISPLAY=$outer weston --config="$work/weston.ini" --backend="$backend" "$renderer" \
            --xwayland --width="$output_width" --height="$output_height" \
            --socket="$wayland_socket" >"$log" 2>&1 &
        ;;
    esac
    wm_pid=$!
    socket_ready() { [[ -S $XDG_RUNTIME_DIR/$wayland_socket ]] || { gone "$wm_pid" && fail "$compositor ended"; }; }
    wait_until 60 socket_ready || fail "$compositor made no Wayland socket"
    wait_until 60 xwayland_known || fail "$compositor names no Xwayland"
    # The first client starts an Xwayland that waits for one; its window manager follows. The
    # Xwayland's authority file is known once its process is there.
    xwayland_ready() { xwayland_known && on_xwayland manager_ready; }
    wait_until 60 xwayland_ready || fail "no window manager on $compositor's Xwayland $xwayland"
    wait_until 30 output_known || fail "$compositor's output window is not on the outer screen"
}

# The Xwayland display and its authority file: from the Xwayland the compositor started, or, for
# one it starts at the first client, from the display it says it listens on.
xwayland='' xwayland_auth=''
xwayland_known() {
    local pid
    local -a arguments
    for pid in $(children_of "$wm_pid"); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == Xwayland ]] || continue
        mapfile -d '' arguments <"/proc/$pid/cmdline" || continue
        local i
        for ((i = 1; i < ${#arguments[@]}; i++)); do
            [[ ${arguments[i]} =~ ^:[0-9]+$ ]] && xwayland=${arguments[i]}
            [[ ${arguments[i]} == -auth ]] && xwayland_auth=${arguments[i + 1]:-}
        done
    done
    if [[ -z $xwayland && -s $work/kwin-x11 ]]; then
        { read -r xwayland && read -r xwayland_auth; } <"$work/kwin-x11" || true
    fi
    if [[ -z $xwayland ]]; then
        xwayland=$(sed -n 's/.*\(listening on display\|Using public X11 display\) \(:[0-9][0-9]*\).*/\2/p' "$work/wm.log" | head -n1)
    fi
    [[ -n $xwayland ]]
}

# Where the compositor's output window lies on the outer screen.
output_x='' output_y=''
output_known() {
    local line
    line=$(on_outer xwininfo -root -children | grep -E " ${output_width}x${output_height}\+[0-9]+\+[0-9]+ " | head -n1)
    [[ $line =~ \+([0-9]+)\+([0-9]+)\ +\+ ]] || return 1
    output_x=${BASH_REMATCH[1]} output_y=${BASH_REMATCH[2]}
}

# Not a missing package but a compositor built without a way to run nested: nothing to run there.
skip() {
    echo "SKIP: $*"
    exit 77
}
if [[ $compositor == mutter ]] && ! mutter --help 2>&1 | grep -q -- --nested; then
    skip "this mutter cannot run nested in an X server (no --nested)"
fi
