#!/usr/bin/env bash
# Two players at one computer, and the hint, as players use them: the real program in a real X
# server, driven by xdotool and checked on screenshots. Usage: duo.sh SCRIPTED_BINARY RUN_DIR OUT_DIR
# Runs under x_server.sh (see CMake).
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/duo_*.png "$out"/hint_*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# Pixels of a screenshot (a -crop geometry of it) in exactly the colour r,g,b.
count_colour() {
  convert "$1" -crop "$2" +repage -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
    -format '%[fx:round(mean*w*h)]' info:
}
field() { awk -v k="$1" '$1 == k {print $2; exit}' "$report"; }

cd "$run_dir"

start_game() {
  report=$(mktemp)
  TARNWICK_TEST_SEED=$1 TARNWICK_TEST_REPORT=$report "$scripted" &
  game_pid=$!
  wid=$(find_window) || { fail "no window"; exit 1; }
  top=$(client_top "$wid")
  read -r ox oy < <(origin "$wid")
  wait_report '^phase menu' || fail "no level-select screen"
}

# Drags from the planned ball to the planned release point, the way a player pulls back, and lets go;
# with "soft", only 25 pixels back along the same line: a nudge that sinks nothing, so the turn passes.
play_planned() {
  local bx by ax ay
  read -r bx by ax ay < <(awk -v soft="${1:-}" '$1 == "plan" {
      if (soft != "") { d = sqrt(($4 - $2) ^ 2 + ($5 - $3) ^ 2); if (d > 0) { $4 = int($2 + 25 * ($4 - $2) / d); $5 = int($3 + 25 * ($5 - $3) / d) } }
      print $2, $3, $4, $5; exit}' "$report")
  [ -n "$bx" ] || return 1
  xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
  xdotool mousemove --window "$wid" $(((bx + ax) / 2)) $(((by + ay) / 2 + top))
  xdotool mousemove --window "$wid" "$ax" $((ay + top))
  sync_game
  xdotool mouseup 1
  sync_game
}

# --- 1. Two players: chosen under Options on the level-select screen, a level played to its end ----
start_game 5
read -r opx opy < <(awk '$1 == "options-item" {print $2, $3}' "$report")
xdotool mousemove --window "$wid" "$opx" "$opy" click 1
shot duo_options
xdotool key Down Down Return
wait_report '^two 1' && pass "Options > Two players ticked on the level-select screen" || fail "two players not chosen"
max_before=$(awk '$1 == "maxlevel" {print $2}' "$report")
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
wait_report '^phase user' || fail "no first turn"
grep -q '^status Player 1: take a ball of either colour; it becomes your side$' "$report" &&
  pass "the status gives Player 1 the opening shot" || fail "status: $(grep '^status' "$report")"
shot duo_opening
seen1=0 seen2=0 shots=0
while [ $shots -lt 80 ]; do
  wait_report '^phase (user|result)' || { fail "the table never came to rest"; break; }
  grep -q '^phase result' "$report" && break
  status=$(grep '^status' "$report" | cut -d' ' -f2-)
  if [ "$status" = "Player 1's turn" ] && [ $seen1 = 0 ]; then seen1=1; shot duo_player1; fi
  if [ "$status" = "Player 2's turn" ] && [ $seen2 = 0 ]; then seen2=1; shot duo_player2; fi
  grep -q '^phase computer-wait' "$report" && fail "the computer aimed in a two-player game"
  # Player 1 holds back until Player 2 has had the table, which a perfect player 1 might never give up.
  soft=""
  [ $seen2 = 0 ] && [ "$status" != "Player 2's turn" ] && soft=soft
  play_planned $soft || { fail "no shot to play"; break; }
  shots=$((shots + 1))
  wait_report '^phase (rolling|settling|result)' 10 || true
done
[ $seen1 = 1 ] && pass "the status says \"Player 1's turn\"" || fail "never \"Player 1's turn\""
[ $seen2 = 1 ] && pass "the status says \"Player 2's turn\"" || fail "never \"Player 2's turn\""
# The table's frame takes the colour of the side whose turn it is: the two turns' frames differ.
if [ $seen1 = 1 ] && [ $seen2 = 1 ]; then
  edge() { convert "$out/$1.png" -crop 1x1+$((ox + 2))+$((oy + top + 260)) -format '%[pixel:p{0,0}]' info:; }
  [ "$(edge duo_player1)" != "$(edge duo_player2)" ] &&
    pass "the table's frame shows whose turn it is ($(edge duo_player1) against $(edge duo_player2))" ||
    fail "the frame is the same on both players' turns"
fi
if grep -q '^phase result' "$report"; then
  pass "a two-player level played with the mouse for both sides ends after $shots shots"
  shot duo_result
  # The result picture at (222, 58): the winner's picture or the draw's, with the statistics.
  n=$(convert "$out/duo_result.png" -crop 350x245+$((ox + 222))+$((oy + top + 58)) +repage \
    -format '%[fx:standard_deviation]' info:)
  awk "BEGIN {exit !($n > 0.05)}" && pass "the result picture is drawn (stddev $n)" || fail "blank result ($n)"
  [ "$(awk '$1 == "maxlevel" {print $2}' "$report")" = "$max_before" ] &&
    pass "the stored progress did not change (highest open level $max_before)" || fail "progress changed"
  level=$(awk '$1 == "level" {print $2}' "$report")
  xdotool mousemove --window "$wid" 397 $((180 + top)) click 1
  wait_report '^phase (settling|user)' && grep -q "^level $level " "$report" &&
    pass "a click on the result plays level $level again" || fail "the click did not play the level again"
else
  fail "no result after $shots shots"
fi
stop_game

# --- 2. The hint: H on the player's turn, playing alone on Normal ----------------------------------
start_game 11
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
wait_report '^phase user' || fail "no first turn"
shot hint_before
xdotool key h
wait_report '^hint 1' && pass "H shows a hint" || fail "H showed no hint: $(grep '^status' "$report")"
shot hint_shown
hinted=$(count_colour "$out/hint_shown.png" 790x520+$ox+$((oy + top)) 255,236,120)
[ "$hinted" -gt 200 ] && pass "the hint's ways and hole are drawn in its own light line ($hinted pixels)" ||
  fail "no hint pixels ($hinted)"
# A right press takes no ball: the hint stays.
xdotool mousemove --window "$wid" 5 $((5 + top)) click 3
sync_game
grep -q '^hint 1' "$report" && pass "a press on no ball leaves the hint" || fail "the hint went on a press"
# H again takes it: the hinted ball, aimed as the keys aim; Space shoots it, and it pots.
balls_before=$(field balls)
xdotool key h
wait_report '^keyaim 1' && pass "H again takes the hint" || fail "H did not take the hint"
shot hint_taken
grep -q '^hint 1' "$report" && pass "the hint stays under the aim taken" || fail "taking the hint took it off"
xdotool key space
sync_game
wait_report '^phase (user|computer-wait|result)' || fail "the hinted shot never came to rest"
shot hint_shot
balls_after=$(field balls)
[ "$balls_after" -lt "$balls_before" ] && pass "the hint taken with H and shot with Space pots ($balls_before to $balls_after balls)" ||
  fail "the hinted shot sank nothing ($balls_before balls before, $balls_after after)"
stop_game
start_game 11
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
wait_report '^phase user' || fail "no first turn"
# The menu bar's "Hint" item does the same.
read -r hx hy < <(awk '$1 == "hint-item" {print $2, $3}' "$report")
xdotool mousemove --window "$wid" "$hx" "$hy" click 1
wait_report '^hint 1' && pass "the Hint item shows the hint" || fail "the Hint item showed nothing"
shot hint_item
stop_game

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed; screenshots in $out"
  exit 1
fi
echo "all two-player and hint checks passed; screenshots in $out"
