#!/usr/bin/env bash
# Installs what building and running need, builds everything the README uses
# (the program, kalmor-calc and the manual pages: all default targets) and
# starts the program in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/kalmor
