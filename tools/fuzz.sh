#!/usr/bin/env bash
# Fuzzes the zone data reader and the stored-progress rules (fuzz/): the libFuzzer targets of the
# sanitizer tree (build-asan, the "asan" preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), built here if they are not yet. Replays every committed seed and the
# build's own zone files through them, then fuzzes each target for a bounded time
# (TARNWICK_FUZZ_SECONDS, 60 by default), the two targets side by side, one on each core.
# Any finding fails the script: a crash, a leak, undefined behaviour, a broken promise of the game,
# one allocation over the limit below, a run past the time limit or the memory limit. Each run's
# output is in build-asan/fuzz-logs/; an input that fuzzing found is kept in build-asan/fuzz-findings/.
#
# Runs after the Release build, whose zone files it replays (build/run/sclzone* code).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TARNWICK_FUZZ_SECONDS:-60}
tree=build-asan

[ -f "$tree/CMakeCache.txt" ] || cmake --preset asan >/dev/null
cmake --build "$tree" -j2 --target fuzz_zone_data fuzz_progress >/dev/null

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# Large pictures dominate the run: AddressSanitizer poisons the shadow of every large block, and
# on 4 KiB shadow pages that costs far more than the decoding. Huge pages make it several times
# faster; nothing is checked less. The tracking of __tls_get_addr is off, as in the sanitizer pass
# of tools/test.sh (which says why).
export ASAN_OPTIONS="no_huge_pages_for_shadow=0:intercept_tls_get_addr=0"
# The largest picture a decoder accepts is 8192 x 8192 x 4 bytes = 256 MiB, and no other single
# allocation comes near it: one over 300 MiB is a finding. The zone target checks the tighter
# bound itself (nothing larger than the input's own headers declare). A whole run may hold that
# picture, a second copy while it is stored, the decoder's own buffers and the sanitizers'
# quarantine: 2 GiB of RSS is a leak or a runaway. Every input takes well under a second; ten
# seconds is a hang.
options=(-malloc_limit_mb=300 -rss_limit_mb=2048 -timeout=10 -detect_leaks=1)
logs=$tree/fuzz-logs
findings=$tree/fuzz-findings
mkdir -p "$findings" "$logs"

run() {
  local log=$1
  shift
  if ! "$@" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: finding in $log (a replayed input is named there; a fuzzed one is kept in $findings/)"
    exit 1
  fi
}

# One target: every committed seed (and, for the zone reader, the built zone files) replayed, then
# fuzzed for the whole time. New inputs go to a corpus of the build's own; the committed seeds are
# only read.
fuzz_target() {
  local target=$1
  local binary=$tree/fuzz/fuzz_$target
  local inputs=(fuzz/corpus/$target/*)
  [ "$target" = zone_data ] && inputs+=(build/run/sclzone*)
  run "$logs/$target-replay.log" "$binary" "${options[@]}" \
    -artifact_prefix="$findings/$target-" "${inputs[@]}"
  echo "fuzz_$target: replayed ${#inputs[@]} inputs"

  local work=$tree/fuzz-corpus/$target
  mkdir -p "$work"
  run "$logs/$target.log" "$binary" "${options[@]}" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work" "fuzz/corpus/$target"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$logs/$target.log" |
    sed "s/^stat::/fuzz_$target: /"
}

# Each fuzzer runs on one core, so the two targets run side by side, each for its whole time; their
# reports follow in a fixed order.
targets=(zone_data progress)
pids=()
for target in "${targets[@]}"; do
  fuzz_target "$target" > "$logs/$target-summary.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
done
for target in "${targets[@]}"; do
  cat "$logs/$target-summary.txt"
done
exit $failed
