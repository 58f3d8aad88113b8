#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, configures, builds and runs every test: the suite, the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded run.
# Each workflow runs even when one before it failed, so that one failure hides none of the
# others; each step's time is printed as it ends, so that a slow machine's run shows where it
# goes. Fails when any step failed.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=()
step() { # step NAME COMMAND...
    local name=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    if ((status == 0)); then
        echo "test: $name took $((SECONDS - started)) s" >&2
    else
        echo "test: $name FAILED (status $status) after $((SECONDS - started)) s" >&2
        failed+=("$name")
    fi
    return "$status"
}
# Nothing can be built without the tool-chain.
step "set-up" scripts/setup-deps.sh || exit 1
step "dev workflow" cmake --workflow --preset dev
step "asan workflow" cmake --workflow --preset asan
step "fuzz workflow" cmake --workflow --preset fuzz
if ((${#failed[@]} > 0)); then
    echo "test: FAILED: ${failed[*]}" >&2
    exit 1
fi
