#!/bin/sh
# Builds the design file reader's fuzz target with clang++ (libFuzzer and
# AddressSanitizer) and runs it for a while from the seeds of tests/fuzz/seeds.
# Usage: tests/fuzz/run-fuzz.sh [seconds]   (30 by default)
set -eu
seconds=${1:-30}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
mkdir -p "$build/corpus"
cp "$root"/tests/fuzz/seeds/* "$build/corpus/"

sources="$root/tests/fuzz/DesignReaderFuzz.cpp
$root/core/fileformats/DesignFileFormat.cpp
$root/core/fileformats/DesignItems.cpp
$root/core/design/RodDesign.cpp
$root/core/numbers/Formats.cpp
$root/core/numbers/NumberText.cpp
$root/core/numbers/Numbers.cpp
$root/platform/Cp850.cpp"

# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root" $sources -o "$build/design-reader-fuzz"
"$build/design-reader-fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$build/corpus"
