#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command, scripts/test.sh, on Debian 13 (trixie) from a fresh clone of
# the commit under test, inside a root made with debootstrap from this machine's Debian mirror.
# The root is kept between runs on this machine (a 2-core machine could not make and equip it
# inside CI's time every run) and brought up to date each run: apt's upgrade, then the set-up
# script inside scripts/test.sh. Nothing built by an earlier run is kept. A root left half made
# (debootstrap interrupted) is made again. The mounts the run needs exist only in a mount
# namespace of the run's own, and a trap removes them whatever happens.
# Prints what the run inside prints and ends with its exit status.
#
# usage: .ci/debian13.sh [--prepare] [COMMIT]   (default: the checkout's HEAD; run as root)
#   --prepare  only make the root, bring it up to date and install what the commit's set-up
#              script lists, without building: CI does this while the machine's own suite runs
# LGC_DEBIAN13_CACHE: where the root is kept (default /var/cache/liquefied-gas-calculator)
set -euo pipefail

if [[ ${1:-} == --in-namespace ]]; then
    in_namespace=1
    shift
else
    in_namespace=''
fi
mode=run
if [[ ${1:-} == --prepare ]]; then
    mode=prepare
    shift
fi
checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${LGC_DEBIAN13_CACHE:-/var/cache/liquefied-gas-calculator}
root=$cache/trixie
# Written once debootstrap has finished and the root is set up; without it the root is half made.
complete=$cache/trixie.complete
log() { echo "debian13 $(date -u +%T): $*" >&2; }

# ---- inside the run's own mount namespace --------------------------------------------------

if [[ -n $in_namespace ]]; then
    commit=$1
    source "$checkout/scripts/root-mounts.sh"
    trap unmount_all EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # Nothing mounted here reaches the machine's own tree.
    mount --make-rprivate /
    mount_at /proc --bind /proc
    mount_at /sys --bind /sys
    mount_at /dev --bind /dev
    mount_at /dev/pts --bind /dev/pts
    # Shared memory, /run and /tmp of the run's own: empty, writable by all, gone afterwards.
    mount_at /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    mount_at /run -t tmpfs -o mode=0755,nosuid,nodev tmpfs
    mkdir -m 1777 "$root/run/lock"
    mkdir -m 0755 "$root/run/user"
    mount_at /tmp -t tmpfs -o mode=1777,nosuid,nodev tmpfs

    in_root() {
        chroot "$root" /usr/bin/env -i \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" \
            ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
            ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} \
            DEBIAN_FRONTEND=noninteractive "$@"
    }

    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    # A root thrown away on any doubt needs no safe writes, and no manual-page index.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
    echo 'man-db man-db/auto-update boolean false' | in_root debconf-set-selections
    rm -f "$root/var/lib/man-db/auto-update"
    log "bringing the root up to date"
    # An earlier run stopped in the middle of an installation is finished first.
    apt_get() {
        in_root apt-get -y -qq -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "$@"
    }
    in_root dpkg --configure -a
    apt_get update
    apt_get --fix-broken install >/dev/null
    apt_get dist-upgrade >/dev/null

    # A fresh clone holding the commit under test alone: no build of an earlier run survives.
    source_dir=/build/liquefied-gas-calculator
    rm -rf --one-file-system "$root/build"
    mkdir -p "$root$source_dir"
    git init -q "$root$source_dir"
    git -C "$checkout" push -q "$root$source_dir" "$commit:refs/heads/under-test"
    git -C "$root$source_dir" checkout -q under-test
    if [[ $mode == prepare ]]; then
        log "installing what scripts/setup-deps.sh lists at $commit"
        status=0
        in_root bash -c "cd $source_dir && scripts/setup-deps.sh" || status=$?
        log "prepared, status $status"
        exit "$status"
    fi
    log "running scripts/test.sh on $(. "$root/etc/os-release" && echo "$PRETTY_NAME") at $commit"
    status=0
    in_root bash -c "cd $source_dir && scripts/test.sh" || status=$?
    log "scripts/test.sh ended with status $status"
    exit "$status"
fi

# ---- on the machine ------------------------------------------------------------------------

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=CI,LGC_DEBIAN13_CACHE "$0" "$@"
fi
# A new machine has none of the root's tools: the set-up script installs them.
"$checkout/scripts/setup-deps.sh" --root
for tool in debootstrap chroot unshare git; do
    command -v "$tool" >/dev/null || { log "$tool is missing after the set-up"; exit 1; }
done
commit=$(git -C "$checkout" rev-parse --verify "${1:-HEAD}^{commit}")

# The mirror this machine's apt uses for the suite ("bookworm", "bookworm-security"), in
# either format of /etc/apt/sources.list*; nothing when it has none.
host_mirror() {
    local suite=$1
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v c="$suite" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == c) print $i
            }'
        local file
        for file in /etc/apt/sources.list.d/*.sources; do
            [[ -f $file ]] || continue
            awk -v c="$suite" 'BEGIN { RS = ""; FS = "\n" }
                {
                    uri = ""; deb = 0; suite = 0; on = 1
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^URIs:/) { split($i, w, " "); uri = w[2] }
                        if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
                        if ($i ~ /^Suites:/ && (" " substr($i, 8) " ") ~ (" " c " ")) suite = 1
                        if ($i ~ /^Enabled:[ \t]*no/) on = 0
                    }
                    if (uri != "" && deb && suite && on) print uri
                }' "$file"
        done
    } | grep -m1 -E '^https?://' || true
}

mounted_under() { awk -v r="$1" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo; }
remove_root() {
    local left
    left=$(mounted_under "$root")
    if [[ -n $left ]]; then
        log "not removing $root: mounted inside it: $left"
        exit 1
    fi
    rm -rf --one-file-system "$root"
}

mkdir -p "$cache"
# One run at a time uses the root.
exec 9>"$cache/lock"
flock 9

if [[ -f $complete && $(. "$root/etc/os-release" 2>/dev/null && echo "${VERSION_ID:-}") == 13 ]]; then
    log "using the root kept in $root"
else
    [[ -e $root ]] && log "the root in $root is half made: making it again"
    rm -f "$complete"
    remove_root
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mirror=$(host_mirror "$codename")
    mirror=${mirror:-http://deb.debian.org/debian}
    security=$(host_mirror "$codename-security")
    log "debootstrap --variant=minbase trixie $root $mirror"
    # In a namespace of its own: the mounts debootstrap makes vanish if it is interrupted.
    unshare --mount --propagation private \
        debootstrap --variant=minbase trixie "$root" "$mirror" >"$cache/debootstrap.log" 2>&1 || {
        tail -n 20 "$cache/debootstrap.log" >&2
        log "debootstrap failed"
        exit 1
    }
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror trixie main
deb $mirror trixie-updates main
EOF
    if [[ -n $security ]]; then
        echo "deb $security trixie-security main" >>"$root/etc/apt/sources.list"
    fi
    # Packages installed here start no services.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 0755 "$root/usr/sbin/policy-rc.d"
    # The session buses the tests start read the machine's id, which a minimal root lacks.
    tr -d '-' </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
    touch "$complete"
fi

mode_flag=()
[[ $mode == prepare ]] && mode_flag=(--prepare)
exec unshare --mount --propagation private bash "$0" --in-namespace "${mode_flag[@]}" "$commit"
