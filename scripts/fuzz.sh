#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) and runs each
# for a given time on the seed corpus in tests/fuzz/corpus:
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]      (default 60 seconds, every target)
# New inputs found go to build/fuzz/corpus/<target>, crashes to build/fuzz/crashes/<target>; the seed
# corpus in the tree is only read. Exits non-zero when a target crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save definitions remote_settings redeem console label_markup times)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

failed=()
for target in "${targets[@]}"; do
  found="build/fuzz/corpus/$target"
  crashes="build/fuzz/crashes/$target"
  mkdir -p "$found" "$crashes"
  echo "== fuzz_$target for ${seconds}s"
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$found" "tests/fuzz/corpus/$target" 2>"build/fuzz/fuzz_$target.log"; then
    echo "fuzz_$target found a failure; see build/fuzz/fuzz_$target.log and $crashes"
    tail -n 40 "build/fuzz/fuzz_$target.log"
    failed+=("$target")
  else
    grep -E "^stat::number_of_executed_units|^Done" "build/fuzz/fuzz_$target.log" || true
  fi
done
total=${#targets[@]}
echo "Fuzz targets without a failure: $((total - ${#failed[@]})) of $total"
[ ${#failed[@]} -eq 0 ]
