#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs CI as a brand-new machine would: in a fresh minimal Debian root holding nothing but git,
# on a fresh clone of a commit, with `CI=true bash .ci/run`, optionally pinned to some cores.
# Nothing of this machine's installs, caches or builds reaches the run; a missing install step
# fails here as it would on CI's next new machine. Each step's time is in the log.
# The root shares the machine's network, and with it the abstract sockets X servers listen on,
# which X clients try first: run no other X server beside it (no second run, no desktop tests),
# or a test's program may reach another test's display of the same number.
#
# usage: scripts/ci-on-new-machine.sh [--cores LIST] [--keep] [COMMIT]   (as root)
#   --cores LIST  taskset's CPU list for the whole run, e.g. 0,1 for a 2-core machine
#   --keep        keep the root afterwards (default: removed)
# LGC_NEW_MACHINE_DIR: where the root is made (default /var/tmp/lgc-new-machine.XXXXXX)
set -euo pipefail

if [[ ${1:-} == --in-namespace ]]; then
    shift
    root=$1 cores=$2
    source "$(dirname "$0")/root-mounts.sh"
    trap unmount_all EXIT
    mount --make-rprivate /
    # The root a mount of its own, as a machine's root is: what CI runs makes its mounts
    # private there (unshare --propagation), which fails on a directory that is no mount.
    mount_at / --bind "$root"
    mount_at /proc -t proc proc
    mount_at /sys --bind /sys
    mount_at /dev --bind /dev
    mount_at /dev/pts --bind /dev/pts
    mount_at /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    mount_at /run -t tmpfs -o mode=0755,nosuid,nodev tmpfs
    mkdir -m 1777 "$root/run/lock"
    mount_at /tmp -t tmpfs -o mode=1777,nosuid,nodev tmpfs
    pin=()
    [[ -n $cores ]] && pin=(taskset -c "$cores")
    status=0
    "${pin[@]}" chroot "$root" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root TERM=dumb CI=true LANG=C.UTF-8 \
        bash -c 'cd /work/checkout && exec bash .ci/run </dev/null' || status=$?
    exit "$status"
fi

cores='' keep=''
while [[ ${1:-} == --* ]]; do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) echo "usage: $0 [--cores LIST] [--keep] [COMMIT]" >&2; exit 2 ;;
    esac
done
[[ $(id -u) -eq 0 ]] || { echo "$0: run as root" >&2; exit 2; }
checkout=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$checkout" rev-parse --verify "${1:-HEAD}^{commit}")
say() { echo "new-machine $(date -u +%T): $*" >&2; }

"$checkout/scripts/setup-deps.sh" --root
root=${LGC_NEW_MACHINE_DIR:-$(mktemp -d /var/tmp/lgc-new-machine.XXXXXX)}
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(awk '/^URIs:/ { print $2; exit } $1 == "deb" { print $2; exit }' \
    /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}
started=$(date +%s)
say "debootstrap --variant=minbase --include=git,ca-certificates $codename $root $mirror"
unshare --mount --propagation private debootstrap --variant=minbase \
    --include=git,ca-certificates "$codename" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    say "debootstrap failed"
    exit 1
}
# The machine's own package sources, as a new machine of this kind has them.
cp -a /etc/apt/sources.list.d/. "$root/etc/apt/sources.list.d/" 2>/dev/null || true
# debootstrap's own list, where the machine has none, would name the same archive twice.
if [[ -f /etc/apt/sources.list ]]; then
    cp /etc/apt/sources.list "$root/etc/apt/sources.list"
else
    rm -f "$root/etc/apt/sources.list"
fi
find "$root/etc/apt/sources.list.d" -name '*.disabled*' -delete
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 0755 "$root/usr/sbin/policy-rc.d"
tr -d '-' </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
git clone -q --no-local "$checkout" "$root/work/checkout"
git -C "$root/work/checkout" checkout -q "$commit"
say "root ready in $(($(date +%s) - started)) s; running CI=true bash .ci/run at $commit${cores:+ on cores $cores}"

ci_started=$(date +%s)
status=0
unshare --mount --propagation private bash "$0" --in-namespace "$root" "$cores" || status=$?
say "CI ended with status $status after $(($(date +%s) - ci_started)) s"
if [[ -z $keep ]]; then
    rm -rf --one-file-system "$root" "$root.debootstrap.log"
fi
exit "$status"
