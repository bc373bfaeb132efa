#!/usr/bin/env bash
# How loud the game gets where it is busiest, measured by hand (see the README's developer notes): the
# real program under Xvfb plays the 48-ball level (level 3, the third of the built-in zone) with its
# sound captured by SDL's disk driver in real time. Two stretches are measured: the level's start, from
# the launch sound to the end of the settling, and a break, a full pull into the middle of the table,
# for 4 s from the release. For each it prints the peak in dBFS and the count of clipped samples (at
# +-32767 or -32768); the script fails when any sample clipped.
# Usage (under xvfb-run -a -s "-screen 0 1024x768x24"): mix_peaks.sh SCRIPTED_BINARY RUN_DIR [SEED]
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
seed=${3:-5}

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Each step needs the one before it: the first failure ends the script.
fail() { echo "FAIL: $*"; exit 1; }
# Real time, so that the sounds overlap as a player hears them.
unset SDL_DISKAUDIODELAY
work=$(mktemp -d)
audio=$work/mix.raw
report=$work/report

cd "$run_dir"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio TARNWICK_TEST_SEED=$seed TARNWICK_TEST_LEVEL=2 \
  TARNWICK_TEST_REPORT=$report "$scripted" &
game_pid=$!
wid=$(find_window) || fail "no window"
top=$(client_top "$wid")
wait_report '^phase user' 600 || fail "the balls never settled"
settled=$(stat -c %s "$audio")

# The break: the ball nearest the table's middle whose full pull (160 px straight away from the middle)
# stays on the table, shot towards the middle.
read -r bx by px py < <(awk '
  /^ball / {
    dx = $2 - 395; dy = $3 - 260; d = sqrt(dx * dx + dy * dy); if (d < 1) next
    px = $2 + 160 * dx / d; py = $3 + 160 * dy / d
    if (px < 10 || px > 780 || py < 10 || py > 510) next
    if (best == "" || d < best) {best = d; line = $2 " " $3 " " int(px) " " int(py)}
  }
  END {print line}' "$report")
[ -n "${bx:-}" ] || fail "no ball to break with"
xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
xdotool mousemove --window "$wid" $(((bx + px) / 2)) $(((by + py) / 2 + top))
xdotool mousemove --window "$wid" "$px" $((py + top))
sleep 0.3
released=$(stat -c %s "$audio")
xdotool mouseup 1
wait_report '^phase rolling' 50 || fail "the break did not start"
# Four seconds of sound after the release, however slowly the driver writes.
want=$((released + 4 * 44100 * 4))
for _ in $(seq 1 300); do [ "$(stat -c %s "$audio")" -ge "$want" ] && break; sleep 0.1; done
stop_game

# Peak in dBFS and clipped samples of the bytes [from, to) of the capture; then, from 0.1 s after the
# first sound (the launch sound) on, the peak of what follows and how many sounds start a second (a
# 5 ms stretch much louder than the 20 ms before it).
measure() {
  od -An -td2 -v -w2 -j "$2" -N $(($3 - $2)) "$audio" | awk -v what="$1" '
    function dbfs(x) {return x > 0 ? 20 * log(x / 32768) / log(10) : -999}
    {
      v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v; if ($1 >= 32767 || $1 <= -32768) clipped++; n++
      if (first == 0 && v > 1000) first = n
      if (first && n > first + 8820) {if (v > after) after = v; w = int((n - first - 8820) / 441); if (v > p[w]) p[w] = v; last = w}
    }
    END {
      for (w = 4; w <= last; w++) {q = 0; for (k = 1; k <= 4; k++) if (p[w - k] > q) q = p[w - k]; if (p[w] > 1000 && p[w] > 4 * q) onsets++}
      printf "%s: %.2f s, peak %d (%.2f dBFS), clipped samples %d; after the launch sound: peak %d (%.2f dBFS), %.1f sounds starting a second\n",
        what, n / 2 / 44100, peak, dbfs(peak), clipped, after, dbfs(after), (last > 0 ? onsets / (last * 0.005) : 0)
      exit (clipped > 0)
    }'
}
status=0
measure "level start (48 balls settling)" 0 "$settled" || status=1
measure "break (full pull, 4 s)" "$released" "$want" || status=1
rm -rf "$work"
[ $status -eq 0 ] || fail "the mix clipped"
echo "ok: no clipped sample"
