#!/usr/bin/env bash
# Builds the program and its tests with gcc under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there
# (widgets offscreen). Any sanitizer report fails the test that met it; the
# leaks of the Firebird client library itself are suppressed (scripts/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVAT_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
./scripts/cups-pdf.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
