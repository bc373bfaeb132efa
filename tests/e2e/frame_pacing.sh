#!/usr/bin/env bash
# Frame pacing on a large screen, measured by hand (see the README's developer notes): the game full
# screen at 1920 x 1080 under openbox, playing the 48-ball level (level 3) through the player's and
# the computer's turns for a while. Prints the p50, p99 and largest interval between paints of the
# table while balls move, and how many Draw ticks had no paint of their own.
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
kill $game_pid 2>/dev/null || true
wait $game_pid 2>/dev/null || true

echo "window: $(awk '/^view / {print $4 " x " $5 " view"}' "$report"); player shots: $shots"
gaps=$(mktemp)
awk -v gaps="$gaps" '
  $1 == "tick" {ticks++; if (ticks > 1 && !painted) {unpainted++; if (ENVIRON["FRAMES_DEBUG"]) print "unpainted tick at " last_tick}; painted = 0; last_tick = $2}
  # A tick paints before it returns, however long it took (the computer plans in the tick where the
  # balls come to rest). A frame is the first paint after a tick; intervals count while ticks run, between
  # frames less than 200 ms apart.
  $1 == "paint" && last_tick && !painted {
    painted = 1
    if (prev && $2 - prev < 200) print $2 - prev > gaps
    prev = $2
  }
  END {printf "Draw ticks: %d, without their own paint: %d\n", ticks, unpainted}' "$frames"
sort -n "$gaps" | awk '{g[NR] = $1} END {
  printf "paint intervals while balls move: %d, p50 %.1f ms, p99 %.1f ms, largest %.1f ms\n",
    NR, g[int(NR * 0.5)], g[int(NR * 0.99)], g[NR]}'
[ -n "${FRAMES_DEBUG:-}" ] && cp "$frames" /tmp/frames.log
rm -f "$gaps" "$report" "$frames"
