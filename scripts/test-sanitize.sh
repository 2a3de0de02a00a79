#!/usr/bin/env bash
# Builds the program and its tests with gcc under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there
# (widgets offscreen). Any sanitizer report fails the test that met it; the
# leaks of the Firebird client library itself are suppressed (scripts/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# intercept_tls_get_addr=0: the leak check's thread tracer of this compiler's
# runtime can crash ("Tracer caught signal 11") on the dynamic thread-local
# blocks of libraries loaded at run time (the Firebird engine, Qt's plugins);
# static thread-local storage and every stack are still searched for pointers.
export ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# The build runs the instrumented guide's picture tool, under the same options.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVAT_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
./scripts/cups-pdf.sh
if ctest --test-dir build-asan --output-on-failure -j"$(nproc)"; then
  exit 0
fi
# Should the tracer still crash, a test whose only fault is that crash runs
# again, at most twice; any other failure, a real sanitizer report among them,
# stands at once.
for runda in 1 2; do
  ./scripts/doar-tracer-lsan.sh build-asan/Testing/Temporary/LastTest.log \
      build-asan/Testing/Temporary/LastTestsFailed.log || exit 1
  echo "The leak checker's tracer crashed in the tests above: they run again ($runda)."
  if ctest --test-dir build-asan --output-on-failure --rerun-failed; then
    exit 0
  fi
done
exit 1
