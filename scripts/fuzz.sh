#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, AddressSanitizer, UBSan) in build-fuzz and
# runs each one for SECONDS (default 600), FUZZ_JOBS of them at once (default 3), or until it has
# run FUZZ_RUNS inputs when that comes first.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      TARGET as in the table below; all when none
# Each target keeps its corpus in build-fuzz/corpus/TARGET between runs, seeded from the
# fixtures and from the inputs of past findings in tests/fuzz/corpus/TARGET. The log of each
# run is build-fuzz/logs/TARGET.log; an input that crashes, hangs (over 1 s), leaks or takes
# over 2 GB is saved in build-fuzz/findings/ and makes the exit status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

# target: seed files, dictionary
declare -A SEEDS=(
    [presupuesto-bc3]="tests/fixtures/bc3/*.bc3"
    [presupuesto-b5d]="tests/fixtures/b5d/*.b5d"
    [fichero-trabajo]="tests/fixtures/fie/*.FIE"
    [tokenizador]="tests/fixtures/fie/*.FIE"
    [configuracion-rejillas]="tests/fixtures/rejilla/*.cfg"
    [libro]="build-fuzz/resources/PLANTILLA_EXCEL.xlsm"
)
declare -A DICTIONARY=(
    [presupuesto-bc3]=bc3
    [presupuesto-b5d]=b5d
    [fichero-trabajo]=fie
    [tokenizador]=fie
    [configuracion-rejillas]=rejilla
    [libro]=libro
)

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(presupuesto-bc3 presupuesto-b5d fichero-trabajo tokenizador
    configuracion-rejillas libro)
jobs=${FUZZ_JOBS:-3}

ensure_packages
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DMENSURIX_FUZZ=ON -DMENSURIX_BENCHMARKS=OFF
# The workbook template, built from its sources, is the package target's seed.
cmake --build build-fuzz --parallel "${BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz-}" \
    resources/PLANTILLA_EXCEL.xlsm

# AddressSanitizer keeps every distinct allocation stack for good; through Qt's libraries, built
# without frame pointers, almost every stack looks new, and a long run of a target that works on
# texts grows past the memory limit. Runs record no stacks; a finding replayed by hand has them.
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/logs build-fuzz/findings

run_target() {
    local target=$1
    local corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the seeds are a glob
    cp ${SEEDS[$target]} "$corpus"/
    if [ -d "tests/fuzz/corpus/$target" ]; then
        cp "tests/fuzz/corpus/$target"/* "$corpus"/
    fi
    local status=0
    "build-fuzz/tests/fuzz/fuzz-$target" -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -rss_limit_mb=2048 -timeout=1 \
        -dict="tests/fuzz/dict/${DICTIONARY[$target]}.dict" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" "$corpus" >"build-fuzz/logs/$target.log" 2>&1 ||
        status=$?
    echo "$status" >"build-fuzz/logs/$target.status"
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    log=build-fuzz/logs/$target.log
    status=$(cat "build-fuzz/logs/$target.status")
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
    echo "$target: status $status, ${executions:-?} executions, ${coverage:-no coverage line}"
    if [ "$status" -ne 0 ]; then
        failed=1
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5 || true
    fi
done
exit "$failed"
