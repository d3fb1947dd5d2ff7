#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a plain build, then in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; then runs every fuzz target for a
# short while, all at once, to catch one that no longer builds or fails at once.
#   --quick   only the plain build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages
jobs=$(nproc)

configure_and_build build
ctest --test-dir build --output-on-failure --parallel "$jobs"

[ "${1:-}" = "--quick" ] && exit 0

configure_and_build build-sanitize -DMENSURIX_SANITIZE=ON -DMENSURIX_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

FUZZ_JOBS=6 bash scripts/fuzz.sh 30
