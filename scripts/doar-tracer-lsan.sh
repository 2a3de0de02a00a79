#!/usr/bin/env bash
# doar-tracer-lsan.sh LastTest.log LastTestsFailed.log
# Succeeds when every failed test of the last ctest run passed its own checks
# and failed only because LeakSanitizer's tracer crashed at exit.
set -euo pipefail
jurnal=$1
esuate=$2
[ -s "$esuate" ] || exit 1
while IFS=: read -r _ nume; do
  iesire=$(awk -v t="$nume" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); in_test = ($0 == t) }
    in_test { print }' "$jurnal")
  grep -q "LeakSanitizer has encountered a fatal error" <<<"$iesire" || exit 1
  grep -q "Tracer caught signal" <<<"$iesire" || exit 1
  grep -q "\[  PASSED  \]" <<<"$iesire" || exit 1
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|\[  FAILED  \]" <<<"$iesire"; then
    exit 1
  fi
done <"$esuate"
