#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, configures, builds and runs every test: the suite, the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --workflow --preset dev
cmake --workflow --preset asan
cmake --workflow --preset fuzz
