#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing for the window alone (none of the test tools), builds the calculator
# and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --window
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/ui/liquefied-gas-calculator
