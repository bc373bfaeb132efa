#!/usr/bin/env bash
# A shot into a ball is heard: the real program under Xvfb, its sound captured by SDL's disk driver.
# The player slings a ball at another along a clear line; the captured sound must hold the release
# click and, where the balls meet, the click of the contact. A spectrogram of that stretch is
# written beside the screenshots. Usage: contact_click.sh SCRIPTED_BINARY RUN_DIR OUT_DIR
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Each step needs the one before it: the first failure ends the script.
fail() { echo "FAIL: $*"; exit 1; }
# The disk driver writes in real time (no SDL_DISKAUDIODELAY=0): the time between the release and
# the contact must be the time the game took.
unset SDL_DISKAUDIODELAY
audio=$out/contact_click.raw
report=$(mktemp)
rm -f "$audio"

cd "$run_dir"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio TARNWICK_TEST_SEED=11 TARNWICK_TEST_REPORT=$report "$scripted" &
game_pid=$!
wid=$(find_window) || fail "no window"
top=$(client_top "$wid")
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
wait_report '^turn 1' || fail "no player turn"

# A striker and a target 120 to 320 px apart, no other ball within 45 px of the line between them
# and the line well clear of the built-in zone's two holes.
read -r ax ay tx ty < <(awk '
  /^ball / {n++; x[n] = $2; y[n] = $3}
  function clear(px, py, ax, ay, bx, by, r,   dx, dy, t, cx, cy) {
    dx = bx - ax; dy = by - ay; t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    if (t < 0) t = 0; if (t > 1) t = 1
    cx = ax + t * dx - px; cy = ay + t * dy - py
    return cx * cx + cy * cy > r * r
  }
  END {
    for (i = 1; i <= n; i++) for (j = 1; j <= n; j++) {
      if (i == j) continue
      d = sqrt((x[j] - x[i]) ^ 2 + (y[j] - y[i]) ^ 2)
      if (d < 120 || d > 320) continue
      ok = clear(144, 129, x[i], y[i], x[j], y[j], 80) && clear(641, 388, x[i], y[i], x[j], y[j], 80)
      for (k = 1; k <= n && ok; k++) if (k != i && k != j) ok = clear(x[k], y[k], x[i], y[i], x[j], y[j], 45)
      if (ok) {print x[i], y[i], x[j], y[j]; exit}
    }
  }' "$report")
[ -n "${ax:-}" ] || fail "no clear pair of balls on this table"
# Pull 100 px straight away from the target: 2 px a substep towards it.
read -r mx my ticks < <(awk -v ax="$ax" -v ay="$ay" -v tx="$tx" -v ty="$ty" 'BEGIN {
  d = sqrt((tx - ax) ^ 2 + (ty - ay) ^ 2)
  printf "%d %d %d\n", ax - 100 * (tx - ax) / d, ay - 100 * (ty - ay) / d, int((d - 40) / 2 / 7) + 1 }')
xdotool mousemove --window "$wid" "$ax" $((ay + top)) mousedown 1
xdotool mousemove --window "$wid" $(((ax + mx) / 2)) $(((ay + my) / 2 + top))
xdotool mousemove --window "$wid" "$mx" $((my + top))
sync_game
before=$(stat -c %s "$audio")
xdotool mouseup 1
# The sound of the release and of the contact, and a second more: 4 bytes a sample at 44.1 kHz.
heard_through() { [ "$(stat -c %s "$audio")" -ge $((before + (ticks * 25 + 1000) * 441 * 4 / 10)) ]; }
wait_until 60 heard_through || fail "the sound stopped before the contact"
stop_game

# Peaks of the left channel in 5 ms windows from the release on; a sound starts in a window much
# louder than the 20 ms before it.
onsets=$(od -An -td2 -v -w4 -j "$before" "$audio" | awk '
  {v = $1 < 0 ? -$1 : $1; w = int(NR / 220); if (v > p[w]) p[w] = v; last = w}
  END {for (w = 4; w <= last; w++) {q = 0; for (k = 1; k <= 4; k++) if (p[w - k] > q) q = p[w - k]
       if (p[w] > 2000 && p[w] > 6 * q) printf "%d ", w * 5}}')
read -r strike rest <<<"$onsets"
[ -n "${strike:-}" ] || fail "no release click in the captured sound"
# The contact comes `ticks` Draw ticks of 25 ms after the release; a busy machine runs late.
want=$((ticks * 25))
heard=""
for t in $rest; do
  gap=$((t - strike))
  if [ $gap -ge $((want - 30)) ] && [ $gap -le $((want + 150)) ]; then heard=$gap; break; fi
done
echo "release click at ${strike} ms after the release; sounds starting after it at (ms):$(for t in $rest; do printf ' %d' $((t - strike)); done); contact expected at ${want} ms"
[ -n "$heard" ] || fail "no click near the contact"
echo "ok: a click ${heard} ms after the release click, where the balls meet (${want} ms)"

# A spectrogram of the release and the contact, for a person to look at.
from=$(awk -v b="$before" -v s="$strike" 'BEGIN {printf "%.3f", b / 4 / 44100 + s / 1000 - 0.05}')
sox -t raw -r 44100 -e signed -b 16 -c 2 "$audio" -n remix 1 trim "$from" 0.6 \
  spectrogram -t "release and contact" -o "$out/contact_click_spectrogram.png"
echo "spectrogram: $out/contact_click_spectrogram.png"
rm -f "$audio" "$report"
