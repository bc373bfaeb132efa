#!/usr/bin/env bash
# A level won with the keyboard alone: the real window under Xvfb, driven by xdotool key presses and
# nothing else (the pointer never moves or clicks), checked on screenshots. The seeded game reports
# where the balls and holes lie and how the keys aim, so that the script can choose its shots as a
# player would: a ball of the other side that a straight cut sends into a hole.
# Usage: keyboard.sh SCRIPTED_BINARY RUN_DIR OUT_DIR. Runs under x_server.sh (see CMake).
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

differing_in() {
  convert "$2" -crop "$1" +repage "$out/region_a.png"
  convert "$3" -crop "$1" +repage "$out/region_b.png"
  compare -metric AE "$out/region_a.png" "$out/region_b.png" null: 2>&1 || true
  rm -f "$out/region_a.png" "$out/region_b.png"
}
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
field() { awk -v k="$1" '$1 == k {$1 = ""; print substr($0, 2); exit}' "$report"; }
# Keys pressed, and handled by the game before the script goes on.
keys() {
  xdotool key --delay 40 "$@"
  sync_game
}

report=$(mktemp)
cd "$run_dir"
TARNWICK_TEST_SEED=${TARNWICK_KEYS_SEED:-1} TARNWICK_TEST_REPORT=$report "$scripted" &
game_pid=$!
wid=$(find_window) || { fail "no main window"; exit 1; }
top=$(client_top "$wid")
read -r ox oy < <(origin "$wid")
# With no window manager the keyboard goes where the input focus is: the game's window.
xdotool windowfocus --sync "$wid"
wait_report '^phase menu' || fail "no level-select screen"
shot menu

# --- The level-select screen: D turns the dial (Normal, Hard, Easy), an arrow shows the focus ----
keys d
wait_report '^level [0-9]+ 2 ' && pass "D turns the dial to Hard" || fail "D: $(field level)"
keys d
wait_report '^level [0-9]+ 0 ' && pass "D again turns it to Easy" || fail "D: $(field level)"
shot menu_easy
n=$(differing_in 137x90+$((ox + 602))+$((oy + top + 160)) "$out/menu.png" "$out/menu_easy.png")
[ "${n%% *}" -gt 1000 ] && pass "the badge shows Easy ($n pixels changed)" || fail "the badge did not change ($n)"
keys Right
wait_report '^level 0 0 1 0' && pass "the focus shows on the one open level" || fail "focus: $(field level)"
shot menu_focus
# The ring stands 4 pixels around level 1's button at (175, 25); the button itself is left alone.
ring=$(differing_in 33x4+$((ox + 171))+$((oy + top + 21)) "$out/menu_easy.png" "$out/menu_focus.png")
button=$(differing_in 25x25+$((ox + 175))+$((oy + top + 25)) "$out/menu_easy.png" "$out/menu_focus.png")
[ "${ring%% *}" -gt 50 ] && pass "the focus ring is drawn ($ring pixels above the button)" || fail "no ring ($ring)"
# Its light is aqua, unlike the gold of the blinking current level.
rgb=$(pixel "$out/menu_focus.png" $((ox + 173)) $((oy + top + 37)) | tr -c '0-9' ' ')
read -r r g b <<<"$rgb"
[ "$g" -gt 200 ] && [ "$b" -gt 200 ] && [ "$r" -lt "$b" ] && pass "the ring is aqua (rgb $r $g $b)" ||
  fail "the ring's colour is rgb $r $g $b"
[ "${button%% *}" -lt 700 ] && pass "the button inside the ring is the button ($button pixels of blink)" ||
  fail "the ring covers the button ($button)"

# --- The level, played by keys: Enter starts it -------------------------------------------------
keys Return
wait_report '^phase settling' && pass "Enter starts the level" || fail "Enter: $(field phase)"

# The best straight cut for the player, or else the nearest ball of the other side: prints "slot
# target_x target_y".
choose_shot() {
  awk '
    BEGIN {nh = 0; nb = 0}  # counted from 0, or the first hole and ball would be filed under ""
    /^first / {first = $2} /^human / {human = $2}
    /^hole / {hx[nh] = $2; hy[nh] = $3; nh++}
    /^ball / {bx[nb] = $2; by[nb] = $3; bt[nb] = $4; nb++}
    function clear(ax, ay, cx, cy, skip1, skip2,   i, dx, dy, l2, t, px, py) {
      dx = cx - ax; dy = cy - ay; l2 = dx * dx + dy * dy
      for (i = 0; i < nb; i++) {
        if (i == skip1 || i == skip2) continue
        t = l2 > 0 ? ((bx[i] - ax) * dx + (by[i] - ay) * dy) / l2 : 0
        if (t < 0) t = 0; if (t > 1) t = 1
        px = ax + t * dx - bx[i]; py = ay + t * dy - by[i]
        if (px * px + py * py < 42 * 42) return 0
      }
      return 1
    }
    END {
      best = 1e18
      for (b = 0; b < nb; b++) {
        if (!first && bt[b] != human) continue
        for (o = 0; o < nb; o++) {
          if (bt[o] == bt[b]) continue
          for (k = 0; k < nh; k++) {
            ux = hx[k] - bx[o]; uy = hy[k] - by[o]; lo = sqrt(ux * ux + uy * uy); ux /= lo; uy /= lo
            gx = bx[o] - 40 * ux; gy = by[o] - 40 * uy
            if (gx < 22 || gx > 768 || gy < 22 || gy > 498) continue
            dx = gx - bx[b]; dy = gy - by[b]; d = sqrt(dx * dx + dy * dy)
            if (d < 5) continue
            c = (dx * ux + dy * uy) / d
            if (c < 0.7) continue
            if (!clear(bx[b], by[b], gx, gy, b, o) || !clear(bx[o], by[o], hx[k], hy[k], o, b)) continue
            score = d + 1.5 * lo + 800 * (1 - c)
            if (score < best) {best = score; pick = b " " gx " " gy}
          }
        }
      }
      if (best < 1e18) {print pick; exit}
      # No clear cut: straight at the nearest ball of the other side that can be reached.
      for (b = 0; b < nb; b++) {
        if (!first && bt[b] != human) continue
        for (o = 0; o < nb; o++) {
          if (bt[o] == bt[b]) continue
          dx = bx[o] - bx[b]; dy = by[o] - by[b]; d = sqrt(dx * dx + dy * dy)
          score = d + (clear(bx[b], by[b], bx[o], by[o], b, o) ? 0 : 10000)
          if (score < best) {best = score; pick = b " " bx[o] " " by[o]}
        }
      }
      if (best < 1e18) print pick
    }' "$report"
}

# Takes ball `slot` with Tab, turns the keys' aim towards (tx, ty) and pulls it to full strength.
aim_at() {
  local slot=$1 tx=$2 ty=$3 presses
  for _ in $(seq 1 30); do
    [ "$(field selected)" = "$slot" ] && break
    keys Tab
  done
  [ "$(field selected)" = "$slot" ] || return 1
  read -r _ dx dy pull < <(field keyaim)
  read -r px py _ < <(field aim)
  presses=$(awk -v dx="$dx" -v dy="$dy" -v px="$px" -v py="$py" -v tx="$tx" -v ty="$ty" -v pull="$pull" 'BEGIN {
    pi = atan2(0, -1)
    diff = (atan2(ty - py, tx - px) - atan2(dy, dx)) * 180 / pi
    while (diff > 180) diff -= 360; while (diff <= -180) diff += 360
    coarse = int(diff / 5); fine = diff - 5 * coarse
    fine = fine >= 0 ? int(fine / 0.5 + 0.5) : -int(-fine / 0.5 + 0.5)
    out = ""
    for (i = 0; i < (coarse < 0 ? -coarse : coarse); i++) out = out (coarse < 0 ? " Left" : " Right")
    for (i = 0; i < (fine < 0 ? -fine : fine); i++) out = out (fine < 0 ? " shift+Left" : " shift+Right")
    for (p = pull; p < 150; p += 5) out = out " Up"
    print out }')
  # shellcheck disable=SC2086
  [ -z "$presses" ] || keys $presses
}

won=0
shots=0
attempts=1
aimed_shot_taken=0
for _ in $(seq 1 60); do
  wait_report '^phase (user|result)' || { fail "the game never came back to the player"; break; }
  if grep -q '^phase result' "$report"; then
    read -r mine theirs < <(field left)
    if [ "$theirs" = 0 ] && [ "$mine" != 0 ]; then
      won=1
      shot won
      break
    fi
    shot "lost_$attempts"
    echo "attempt $attempts lost ($mine of mine left, $theirs of theirs): Enter plays the level again"
    attempts=$((attempts + 1))
    [ $attempts -le 4 ] || break
    keys Return
    wait_report '^phase settling' || fail "Enter on the result did not go on"
    continue
  fi
  slot=""
  read -r slot tx ty < <(choose_shot) || true
  if [ -z "$slot" ]; then
    # The other side's last ball has gone down: the result comes next.
    wait_report '^phase result' 10 && continue
    fail "no ball to shoot"
    break
  fi
  # A ball that Tab cannot reach is chosen afresh once from the report as it is now.
  aim_at "$slot" "$tx" "$ty" || { read -r slot tx ty < <(choose_shot) && aim_at "$slot" "$tx" "$ty"; } || {
    cp "$report" "$out/report_at_failure.txt"
    fail "Tab did not reach ball $slot (the report is in $out/report_at_failure.txt)"
    break
  }
  if [ $aimed_shot_taken = 0 ]; then
    shot aimed_by_keys
    aimed_shot_taken=1
  fi
  keys space
  shots=$((shots + 1))
  # The shot has been handled (keys waits for that): the report no longer says it is the player's.
  wait_report '^phase (rolling|computer-wait|settling|result)' 10 || true
done
[ $won = 1 ] && pass "a level won with the keyboard alone ($shots shots, attempt $attempts)" ||
  fail "no level won by keys ($shots shots, $attempts attempts)"

# After the win Enter goes on to the next level.
if [ $won = 1 ]; then
  keys Return
  wait_report '^level 1 ' && pass "Enter on the result goes on to level 2" || fail "after the win: $(field level)"
fi
stop_game
rm -f "$report"
echo "$failures failed"
[ "$failures" = 0 ]
