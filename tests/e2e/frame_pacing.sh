#!/usr/bin/env bash
# Frame pacing on a large screen, measured by hand (see the README's developer notes): the game full
# screen at 1920 x 1080 under openbox, playing the 48-ball level (level 3) through the player's and
# the computer's turns for a while. Prints the p50, p99 and largest interval between the frames of
# successive Draw ticks while the Draw timer runs, how many ticks changed the picture without a paint
# of their own, how many changed pixels the paints left out, how long a frame took to paint and hand
# over, and the processor time of the game and of the X server.
# Usage (under xvfb-run -s "-screen 0 1920x1080x24"): frame_pacing.sh SCRIPTED_BINARY RUN_DIR [SECONDS]
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
seconds=${3:-60}
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/Quillfen"
printf '[General]\nWindowFullScreen=1\n' >"$XDG_CONFIG_HOME/Quillfen/Tarnwick.conf"

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 1
report=$(mktemp)
frames=$(mktemp)
cd "$run_dir"
TARNWICK_TEST_SEED=5 TARNWICK_TEST_LEVEL=2 TARNWICK_TEST_REPORT=$report TARNWICK_TEST_FRAMES=$frames "$scripted" &
game_pid=$!
trap 'kill $game_pid $wm_pid 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarnwick$' | tail -n 1)
# The processor time the game and the X server spend while it plays, in seconds.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{printf "%.1f", ($14 + $15) / hz}' "/proc/$1/stat"; }
x_pid=$(ps -C Xvfb -o pid=,args= | awk -v d="$DISPLAY" '$3 == d {print $1}')
x_start=$(cpu_seconds "$x_pid")

end=$((SECONDS + seconds))
shots=0
while [ $SECONDS -lt $end ]; do
  if grep -q '^result 1' "$report" 2>/dev/null; then break; fi
  if grep -q '^phase user' "$report" 2>/dev/null; then
    # The player's first ball (any ball on the opening shot), pulled 120 px away from the table's
    # middle, in window coordinates of the scaled table.
    human=$(awk '/^human / {print $2}' "$report")
    first=$(awk '/^first / {print $2}' "$report")
    read -r vx vy vw vh bx by < <(awk -v h="$human" -v f="$first" '
      /^view / {vx = $2; vy = $3; vw = $4; vh = $5}
      /^ball / && (f == 1 || $4 == h) && !bx {bx = $2; by = $3}
      END {print vx, vy, vw, vh, bx, by}' "$report")
    read -r px py qx qy < <(awk -v vx="$vx" -v vy="$vy" -v w="$vw" -v h="$vh" -v bx="$bx" -v by="$by" 'BEGIN {
      s = w / 790; if (h / 520 < s) s = h / 520; k = int(s); if (k >= 1 && s <= k * 1.1) s = k
      l = int((w - 790 * s) / 2); t = int((h - 520 * s) / 2)
      dx = bx - 395; dy = by - 260; d = sqrt(dx * dx + dy * dy); if (d < 1) {dx = 1; dy = 0; d = 1}
      mx = bx + 120 * dx / d; my = by + 120 * dy / d
      printf "%d %d %d %d\n", vx + l + (bx + 0.5) * s, vy + t + (by + 0.5) * s, vx + l + (mx + 0.5) * s, vy + t + (my + 0.5) * s }')
    xdotool mousemove --window "$wid" "$px" "$py" mousedown 1
    xdotool mousemove --window "$wid" $(((px + qx) / 2)) $(((py + qy) / 2))
    xdotool mousemove --window "$wid" "$qx" "$qy" mouseup 1
    shots=$((shots + 1))
    sleep 1
  fi
  sleep 0.3
done
game_cpu=$(cpu_seconds "$game_pid")
x_cpu=$(awk -v a="$(cpu_seconds "$x_pid")" -v b="$x_start" 'BEGIN {printf "%.1f", a - b}')
kill $game_pid 2>/dev/null || true
wait $game_pid 2>/dev/null || true

echo "window: $(awk '/^view / {print $4 " x " $5 " view"}' "$report"); player shots: $shots"
echo "processor time: the game ${game_cpu} s, the X server ${x_cpu} s while the game ran"
gaps=$(mktemp)
costs=$(mktemp)
# A tick that changed no pixel of the table needs no paint; one that changed any must have a paint of
# its own, between it and the next tick (or the timer's stop), and the paints must cover every pixel
# it changed. A frame is the first paint after a tick; an interval runs from one tick's frame to the
# next tick's, counted only when both ticks painted and the Draw timer ran from one to the other (no
# stop between them).
awk -v gaps="$gaps" -v costs="$costs" -v debug="${FRAMES_DEBUG:-}" '
  function close_tick() {
    if (!ticks) return
    if (changed && !painted) {unpainted++; if (debug) print "changed tick without a paint at " tick_at}
    if (!changed) unchanged++
  }
  $1 == "run" {runs++}
  # A stop ends the last tick of a run: a paint after it belongs to no tick.
  $1 == "stop" {in_tick = 0}
  $1 == "tick" {
    close_tick()
    ticks++; in_tick = 1; painted = 0; changed = 0; tick_at = $2; tick_run = runs
  }
  $1 == "paint" && in_tick && !painted {
    painted = 1
    if (frame_tick == ticks - 1 && frame_run == tick_run) print $2 - frame_at > gaps
    frame_at = $2; frame_tick = ticks; frame_run = tick_run
  }
  # From the frame to the picture handed to the X server: the paint and its upload.
  $1 == "synced" && in_tick && painted {print $2 - frame_at > costs}
  $1 == "drawn" {
    changed = $3 > 0; uncovered += $4
    if ($4 > 0 && debug) print $4 " changed pixels left unpainted by the tick at " tick_at
  }
  END {
    close_tick()
    printf "Draw timer runs: %d, Draw ticks: %d (%d changed nothing on screen), changed ticks without their own paint: %d, changed pixels left unpainted: %d\n",
      runs, ticks, unchanged, unpainted, uncovered
  }' "$frames"
sort -n "$gaps" | awk '{g[NR] = $1} END {
  printf "frame intervals while the Draw timer runs: %d, p50 %.1f ms, p99 %.1f ms, largest %.1f ms\n",
    NR, g[int(NR * 0.5)], g[int(NR * 0.99)], g[NR]}'
sort -n "$costs" | awk '{g[NR] = $1} END {
  printf "a frame painted and handed to the X server in: p50 %.2f ms, p99 %.2f ms\n", g[int(NR * 0.5)], g[int(NR * 0.99)]}'
[ -n "${FRAMES_DEBUG:-}" ] && cp "$frames" /tmp/frames.log
rm -f "$gaps" "$costs" "$report" "$frames"
