# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run something in a Debian root of its own, inside a mount
# namespace of their own: mount_at mounts into "$root", unmount_all undoes every such mount, the
# last first. Nothing mounted here reaches the machine's own tree.
mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    mounts=()
}
mount_at() { # mount_at TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}
