#!/usr/bin/env bash
# Runs an end-to-end script in an X server of its own: Xvfb takes the first free display number
# itself and says which (-displayfd), so scripts started side by side never race for one, as
# xvfb-run's guess from the lock files can. The server ends with the script.
# Usage: x_server.sh WIDTHxHEIGHT SCRIPT [ARG...]
set -euo pipefail
size=$1
shift
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
# The number comes once the server takes connections; no answer within a minute is a failure.
if ! read -r -t 60 display <"$fifo_dir/display" || [ -z "$display" ]; then
  echo "FAIL: Xvfb did not start"
  cat "$fifo_dir/log"
  exit 1
fi
export DISPLAY=":$display"
"$@"
