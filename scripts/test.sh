#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, configures, builds and runs every test: the suite, the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded run.
# Each step's time is printed as it ends, so that a slow machine's run shows where it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
step() { # step NAME COMMAND...
    local name=$1 started=$SECONDS
    shift
    "$@"
    echo "test: $name took $((SECONDS - started)) s" >&2
}
step "set-up" scripts/setup-deps.sh
step "dev workflow" cmake --workflow --preset dev
step "asan workflow" cmake --workflow --preset asan
step "fuzz workflow" cmake --workflow --preset fuzz
