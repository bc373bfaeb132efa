#!/usr/bin/env bash
# Start-up speed: process start to the level-select picture painted, median of several runs in a
# real X server. Usage: xvfb-run -a -s "-screen 0 1024x768x24" startup.sh RUN_DIR STARTUP_BINARY [RUNS]
set -euo pipefail
run_dir=$(realpath "$1")
binary=$(realpath "$2")
runs=${3:-9}
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$run_dir"
times=()
for _ in $(seq 1 "$runs"); do
  t=$(TARNWICK_LAUNCHED_AT=$(date +%s%N) "$binary" | awk '/painted after/ {print $4}')
  times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "start-up to the level-select picture: median %.3f s over %d runs (min %.3f, max %.3f)\n", a[int((NR + 1) / 2)], NR, a[1], a[NR]}'
rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
