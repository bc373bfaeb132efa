#!/usr/bin/env bash
# Fuzzes the zone data reader and the stored-progress rules (fuzz/): builds the libFuzzer targets
# with clang (the "fuzz" preset), replays every committed seed and the build's own zone files
# through them, then fuzzes each target for a bounded time (TARNWICK_FUZZ_SECONDS, 60 by default).
# Any finding fails the script: a crash, a leak, undefined behaviour, a broken promise of the game,
# one allocation over the limit below, a run past the time limit or the memory limit. Each run's
# output is in build-fuzz/logs/; an input that fuzzing found is kept in build-fuzz/findings/.
#
# Runs after the Release build, whose zone files it replays (build/run/sclzone* code).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TARNWICK_FUZZ_SECONDS:-60}

cmake --workflow --preset fuzz

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# Large pictures dominate the run: AddressSanitizer poisons the shadow of every large block, and
# on 4 KiB shadow pages that costs far more than the decoding. Huge pages make it several times
# faster; nothing is checked less. The tracking of __tls_get_addr is off, as in the sanitizer pass
# of tools/test.sh (which says why): clang 14's runtime makes the same faulty guess of TLS blocks.
export ASAN_OPTIONS="no_huge_pages_for_shadow=0:intercept_tls_get_addr=0"
# The largest picture a decoder accepts is 8192 x 8192 x 4 bytes = 256 MiB, and no other single
# allocation comes near it: one over 300 MiB is a finding. The zone target checks the tighter
# bound itself (nothing larger than the input's own headers declare). A whole run may hold that
# picture, a second copy while it is stored, the decoder's own buffers and the sanitizers'
# quarantine: 2 GiB of RSS is a leak or a runaway. Every input takes well under a second; ten
# seconds is a hang.
options=(-malloc_limit_mb=300 -rss_limit_mb=2048 -timeout=10 -detect_leaks=1)
mkdir -p build-fuzz/findings build-fuzz/logs

run() {
  local log=$1
  shift
  if ! "$@" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: finding in $log (a replayed input is named there; a fuzzed one is kept in build-fuzz/findings/)" >&2
    exit 1
  fi
}

for target in zone_data progress; do
  binary=build-fuzz/fuzz/fuzz_$target
  inputs=(fuzz/corpus/$target/*)
  [ "$target" = zone_data ] && inputs+=(build/run/sclzone*)
  run "build-fuzz/logs/$target-replay.log" "$binary" "${options[@]}" \
    -artifact_prefix="build-fuzz/findings/$target-" "${inputs[@]}"
  echo "fuzz_$target: replayed ${#inputs[@]} inputs"

  # New inputs go to a corpus of the build's own; the committed seeds are only read.
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  run "build-fuzz/logs/$target.log" "$binary" "${options[@]}" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "$work" "fuzz/corpus/$target"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "build-fuzz/logs/$target.log" |
    sed "s/^stat::/fuzz_$target: /"
done
