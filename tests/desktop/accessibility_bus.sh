# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus of a private desktop, sourced after desktop_session.sh: the launcher
# starts the bus on the test's session bus as a desktop does, and the registry on that bus is
# started here rather than by the bus on demand, which would leave it to nobody. Each is stopped
# by its id, before the session bus and the X server go.

bus_launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
launcher_pid='' registry_pid=''

# The processes a process started, and theirs, deepest first.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}

# Starts the bus and the registry; the X server and the session bus must be running.
start_accessibility_bus() {
    local file
    for file in "$bus_launcher" "$registry"; do
        [[ -x $file ]] || fail "$file is missing (scripts/setup-deps.sh installs it)"
    done
    unset AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY NO_AT_BRIDGE
    "$bus_launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    # Once its bus is up, the launcher writes the bus's address on the root window.
    a11y_address() { xprop -root AT_SPI_BUS 2>/dev/null | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p'; }
    a11y_bus_up() { [[ -n $(a11y_address) ]]; }
    wait_until 10 a11y_bus_up || fail "the accessibility bus did not start: $(cat "$work/launcher.log")"
    AT_SPI_BUS_ADDRESS=$(a11y_address) "$registry" >"$work/registry.log" 2>&1 &
    registry_pid=$!
    registry_up() { grep -qs "SpiRegistry daemon is running" "$work/registry.log"; }
    wait_until 10 registry_up || fail "the registry did not start: $(cat "$work/registry.log")"
}

stop_accessibility_bus() {
    local pid
    if [[ -n $registry_pid ]]; then
        stop_pid "$registry_pid"
    fi
    if [[ -n $launcher_pid ]]; then
        for pid in $(descendants "$launcher_pid") $launcher_pid; do
            stop_pid "$pid"
        done
    fi
    launcher_pid='' registry_pid=''
}
