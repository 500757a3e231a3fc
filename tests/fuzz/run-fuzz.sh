#!/bin/sh
# Builds the design file reader's fuzz target with clang++ (libFuzzer and
# AddressSanitizer) and runs it for a while from the seeds of tests/fuzz/seeds.
# Prints a summary; a fault found is shown with its report (llvm-symbolizer on
# the PATH gives the functions and lines), the whole log stays in build-fuzz.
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
$root/platform/Cp850.cpp
$build/Cp850Table.cpp"

# Code page 850's tables, read from iconv as the build does.
clang++ -std=c++20 -O1 "$root/cmake/Cp850Table.cpp" -o "$build/cp850-table"
"$build/cp850-table" "$build/Cp850Table.cpp"

# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root" $sources -o "$build/design-reader-fuzz"
log="$build/fuzz.log"
status=0
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  "$build/design-reader-fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build/" "$build/corpus" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -n 1 |
  sed 's/cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\)/\1 edges, \2 features, \3 inputs in the corpus/')
if [ "$status" -eq 0 ]; then
  echo "Fuzzing the design file reader for $seconds s: ${runs:-?} runs, coverage ${coverage:-?}, no fault found."
  exit 0
fi
echo "Fuzzing the design file reader found a fault after ${runs:-?} runs (exit status $status):"
sed -n '/ERROR: \|runtime error: \|WARNING: \(Address\|Undefined\)/,$p' "$log"
echo "The whole log: $log"
exit 1
