#!/usr/bin/env bash
# Installs what building and running need, builds the program and starts it in
# this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kalmor
exec build/kalmor
