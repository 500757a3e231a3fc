#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in this
# order: the suite (warnings as errors), the suite built with clang, the core
# and kalmor-calc built without the terminal libraries with their tests, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, every
# kalmor-calc subcommand on mutated designs under the sanitizers (a new draw at
# each run, its seed printed), a short run of the fuzz target of the
# design-file reader, and every command of the README from a clean clone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_WERROR=ON -DKALMOR_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_WERROR=ON >/dev/null
cmake --build build-clang -j"$jobs"
ctest --test-dir build-clang --output-on-failure -j"$jobs"

cmake -S . -B build-noterminal -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_WERROR=ON -DKALMOR_TERMINAL=OFF >/dev/null
cmake --build build-noterminal -j"$jobs"
ctest --test-dir build-noterminal --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKALMOR_SANITIZE=ON -DKALMOR_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
G_SLICE=always-malloc ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

python3 tests/fuzz/calc_fuzz.py build-sanitize/tools/kalmor-calc tests/fixtures --designs 40 --seconds 5 \
  --keep build-sanitize/calc-fuzz
tests/fuzz/run-fuzz.sh 30

# The README's commands, as written, from a clean clone of what is committed.
python3 tests/readme/readme_commands_test.py
