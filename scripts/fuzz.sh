#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ (everything
# under AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for the
# given number of seconds (default 30), one per core at a time, on a copy of its
# seed corpus plus the inputs of past findings. Fails on any finding: a crash,
# a sanitizer report, a leak, an input running over 10 s or 2 GiB. The findings
# are left in build-fuzz/fuzz/<name>/artefacte/, the run's output in .../log.
set -euo pipefail
cd "$(dirname "$0")/.."
secunde="${1:-30}"

./scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEROVAT_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz -j"$(nproc)"

ruleaza() {
  local nume="$1" secunde="$2"
  local lucru="build-fuzz/fuzz/$nume"
  rm -rf "$lucru"
  mkdir -p "$lucru/corpus" "$lucru/artefacte"
  cp -R "fuzz/$nume/corpus/." "$lucru/corpus/"
  local corpusuri=("$lucru/corpus")
  [ -d "fuzz/$nume/regresii" ] && corpusuri+=("fuzz/$nume/regresii")
  # Any artefact left by the run counts as a finding.
  if "build-fuzz/fuzz/fuzz_$nume" "${corpusuri[@]}" -max_total_time="$secunde" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$lucru/artefacte/" -print_final_stats=1 >"$lucru/log" 2>&1 \
      && [ -z "$(ls -A "$lucru/artefacte")" ]; then
    echo "$nume: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$lucru/log" | tail -1)"
  else
    echo "$nume: FINDING, see $lucru/log and $lucru/artefacte/"
    grep -E 'ERROR:|SUMMARY:|proprietate incalcata|Test unit written' "$lucru/log" | head -20
    return 1
  fi
}
export -f ruleaza

ls -d fuzz/*/corpus | cut -d/ -f2 | xargs -P "$(nproc)" -I{} bash -c 'ruleaza "$1" "$2"' _ {} "$secunde"
