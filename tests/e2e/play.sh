#!/usr/bin/env bash
# Plays Tarnwick as a player would: the real program in a real X server, driven by xdotool and
# checked on screenshots. Usage: play.sh RUN_DIR SCRIPTED_BINARY OUT_DIR
# RUN_DIR holds the game (tarnwick) and its zone data files. Runs under x_server.sh (see CMake).
set -euo pipefail

run_dir=$(realpath "$1")
scripted=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Screenshots are of the whole screen, where the window sits centred (there is no window manager to
# move it).

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
stddev() { convert "$1" -format '%[fx:standard_deviation]' info:; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Sound comes out through SDL's disk driver: raw signed 16-bit samples in real time. loudest FILE FROM
# prints the largest sample magnitude from byte FROM on.
unset SDL_DISKAUDIODELAY  # the disk driver then writes in real time
loudest() {
  od -An -td2 -v -j "$2" "$1" | awk '{for (i = 1; i <= NF; i++) {v = $i < 0 ? -$i : $i; if (v > m) m = v}} END {print m + 0}'
}
size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }
# The menu bar right of its items, where the status stands, as pixels of a screenshot.
status_crop() { echo "$((790 - 420))x${top}+$((ox + 420))+$oy"; }
same_size() {
  local w h
  w=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
  [ "$w" = 790 ] && [ "$h" = $((top + 520)) ] && pass "window stays 790 x $((top + 520)) $1" ||
    fail "window ${w}x${h} $1"
}
# Pixels that differ between the same region (a -crop geometry) of two screenshots.
differing_in() {
  convert "$2" -crop "$1" +repage "$out/region_a.png"
  convert "$3" -crop "$1" +repage "$out/region_b.png"
  differing "$out/region_a.png" "$out/region_b.png"
  rm -f "$out/region_a.png" "$out/region_b.png"
}
# Whether the status region of two screenshots differs (text or pictures came or went).
status_differs() {
  local n
  n=$(differing_in "$(status_crop)" "$1" "$2")
  [ "${n%% *}" -gt 40 ]
}
# Pulls the first ball of team $1 in the report 100 px away and lets go.
shoot_team() {
  local bx by mx
  read -r bx by < <(awk -v t="$1" '/^ball / && $4 == t {print $2, $3; exit}' "$report")
  [ -n "$bx" ] || return 1
  mx=$((bx - 100))
  [ $mx -lt 25 ] && mx=$((bx + 100))
  xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
  xdotool mousemove --window "$wid" $(((bx + mx) / 2)) $((by + top))
  xdotool mousemove --window "$wid" "$mx" $((by + top)) mouseup 1
}

# --- 1. Start-up: the level-select screen in a fixed 790 x 520 client area -----------------------
cd "$run_dir"
audio=$(mktemp)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio ./tarnwick &
game_pid=$!
wid=$(find_window) || { fail "no main window"; exit 1; }
top=$(client_top "$wid")
read -r ox oy < <(origin "$wid")
width=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
[ "$width" = 790 ] && pass "window is 790 wide" || fail "window width $width"
[ "$top" -gt 10 ] && [ "$top" -lt 60 ] && pass "menu bar of $top px above a 520 px table" || fail "client top $top"
shot menu
sd=$(stddev "$out/menu.png")
awk "BEGIN {exit !($sd > 0.08)}" && pass "level-select picture drawn (stddev $sd)" || fail "menu looks blank ($sd)"

# The current level's button blinks: its square changes from one look to another.
crop=25x25+$((ox + 175))+$((oy + top + 25))
button_looks() { import -window root -crop "$crop" +repage rgb:- | md5sum; }
first_look=$(button_looks)
wait_until 20 eval '[ "$(button_looks)" != "$first_look" ]' && pass "current level button blinks" ||
  fail "level button does not blink"

# The menu music plays while the level-select screen is up.
music_heard() { [ "$(loudest "$audio" 0)" -gt 500 ]; }
wait_until 30 music_heard && pass "menu music plays on the level-select screen (peak $(loudest "$audio" 0))" ||
  fail "no menu music (peak $(loudest "$audio" 0))"
# Resting on a locked level's button (level 4: zone 2's second) brings up why it is locked, over the
# small view of zone 2's table (284, 64)-(404, 143), where it covers nothing to read.
# Qt shows tooltips in the active window only; with no window manager, focus makes it active.
xdotool windowfocus --sync "$wid"
# The game has seen the focus come before the pointer comes to rest (Qt wakes a tooltip only for a
# pointer that rests in the active window).
sync_game
xdotool mousemove --window "$wid" 450 $((37 + top))
tooltip_shown() {
  snap tooltip_locked
  tip=$(differing_in 180x40+$((ox + 254))+$((oy + top + 84)) "$out/menu.png" "$out/tooltip_locked.png")
  [ "${tip%% *}" -gt 300 ]
}
# The pointer comes to rest on the button; where no tooltip has come, it moves a pixel and rests again,
# as a player's hand would.
for x in 460 461 460; do
  xdotool mousemove --window "$wid" "$x" $((37 + top))
  wait_until 10 tooltip_shown && break
done
shot tooltip_locked
tip=$(differing_in 180x40+$((ox + 254))+$((oy + top + 84)) "$out/menu.png" "$out/tooltip_locked.png")
[ "${tip%% *}" -gt 300 ] && pass "a tooltip shows over the zone's table view ($tip pixels)" || fail "no tooltip ($tip)"
rest=$(differing_in 790x$((520 - 84))+$ox+$((oy + top + 124)) "$out/menu.png" "$out/tooltip_locked.png")
head=$(differing_in 790x84+$ox+$((oy + top)) "$out/menu.png" "$out/tooltip_locked.png")
# The header row holds the blinking button of level 1 (25 x 25 pixels) and nothing else that changes.
[ "${rest%% *}" -lt 50 ] && [ "${head%% *}" -le 625 ] && pass "the tooltip covers nothing else" ||
  fail "the tooltip reaches beyond the view ($head above, $rest below)"
xdotool mousemove --window "$wid" 300 $((300 + top))

# --- 2. A level starts from its button and settles ------------------------------------------------
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
shot status_settling
status_differs "$out/menu.png" "$out/status_settling.png" && pass "the status says the balls settle" ||
  fail "no status while settling"
same_size "with the settling status"
table_shown() {
  snap table
  n=$(differing "$out/menu.png" "$out/table.png")
  [ "${n%% *}" -gt 100000 ]
}
wait_until 60 table_shown || true
shot table
n=$(differing "$out/menu.png" "$out/table.png")
[ "${n%% *}" -gt 100000 ] && pass "level 1 shows its table ($n pixels changed)" || fail "table not shown ($n)"
stop_game
rm -f "$audio"

# --- 3. Aiming and shooting with the mouse (seeded build that reports the table) ------------------
report=$(mktemp)
audio=$(mktemp)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT=$report "$scripted" &
game_pid=$!
wid=$(find_window) || { fail "no scripted window"; exit 1; }
top=$(client_top "$wid")
read -r ox oy < <(origin "$wid")
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
wait_report '^turn 1' && pass "the table opens for the player's first shot" || fail "no player turn"
shot status_opening
grep -q '^status Your shot: take a ball of either colour; it becomes your side$' "$report" &&
  pass "the status asks for the opening shot" || fail "status: $(grep '^status' "$report")"
same_size "with the opening-shot status"
read -r bx by bteam < <(awk '/^ball / {print $2, $3, $4; exit}' "$report")
# Pull 100 px to the left: the ball goes right; the line starts at the mouse point.
mx=$((bx - 100)); my=$by
[ $mx -lt 25 ] && mx=$((bx + 100))
xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
xdotool mousemove --window "$wid" $(((bx + mx) / 2)) $((my + top))
xdotool mousemove --window "$wid" "$mx" $((my + top))
shot aiming
p=$(pixel "$out/aiming.png" $((ox + mx)) $((oy + top + my)))
[ "$p" = "srgb(255,255,255)" ] && pass "aim line starts at the mouse point in white" || fail "aim line pixel $p"
p=$(pixel "$out/aiming.png" $((ox + bx)) $((oy + top + by)))
[ "$p" = "srgb(255,255,255)" ] && pass "selection mark on the ball's centre" || fail "mark pixel $p"
# Music pauses during a level: before the release the output is silent (a quarter of a second
# written while the ball is held), then the strike sounds.
held=$(size_of "$audio")
grown() { [ "$(size_of "$audio")" -ge $((held + 44100)) ]; }
wait_until 30 grown || true
before=$(size_of "$audio")
quiet=$(loudest "$audio" $((before - 44100)))
xdotool mouseup 1
struck() { [ "$(loudest "$audio" "$before")" -gt 500 ]; }
wait_until 30 struck || true
snap rolling
strike=$(loudest "$audio" "$before")
[ "$quiet" -lt 200 ] && [ "$strike" -gt 500 ] && pass "the released shot strikes (peak $strike after $quiet)" ||
  fail "no strike on release (before $quiet, after $strike)"
cp "$out/rolling.png" "$out/status_your_turn.png"
wait_report '^status Your turn$' && pass "the opening shot rolls as the player's turn" ||
  fail "status: $(grep '^status' "$report")"
wait_report '^first 0' && wait_report '^(turn|result) 1' || true
grep -q "^human $bteam" "$report" && pass "the first shot chose team $bteam for the player" || fail "human team not $bteam"
grep -q '^first 0' "$report" && pass "the opening shot was released" || fail "first shot still pending"
shot after_turns

# Shot after shot until the computer has the turn; its aim is shown 1.5 s before it shoots.
human=$(awk '/^human / {print $2}' "$report")
computer_seen=0
for _ in $(seq 1 12); do
  wait_report "^turn 1|^status Computer's turn|^result 1" || break
  grep -q '^result 1' "$report" && break
  if grep -q "^status Computer's turn" "$report"; then
    shot status_computer
    computer_seen=1
    break
  fi
  shoot_team "$human" || break
  wait_report '^turn 0' || break
done
[ $computer_seen = 1 ] && pass "the status names the computer's turn" || fail "no computer's turn seen"
same_size "with the computer's-turn status"

# Escape while aiming, the button still held: the first press lets go of the ball only, as a right
# press does; the table stays, and the release that follows shoots nothing.
if wait_report '^turn 1' && ! grep -q '^result 1' "$report"; then
  xdotool mousemove --window "$wid" 395 $((5 + top))
  shot before_aim
  read -r bx by < <(awk -v t="$human" '/^ball / && $4 == t {print $2, $3; exit}' "$report")
  mx=$((bx - 100))
  [ $mx -lt 25 ] && mx=$((bx + 100))
  xdotool mousemove --window "$wid" "$bx" $((by + top)) mousedown 1
  xdotool mousemove --window "$wid" $(((bx + mx) / 2)) $((by + top))
  xdotool mousemove --window "$wid" "$mx" $((by + top))
  wait_report '^selected [0-9]' && pass "a ball is taken for aiming" || fail "no ball taken"
  shot aim_held
  n=$(differing "$out/before_aim.png" "$out/aim_held.png")
  [ "${n%% *}" -gt 100 ] && pass "the aim line and mark are drawn ($n pixels)" || fail "no aim shown ($n)"
  xdotool keydown Escape
  wait_report '^selected -1' && pass "Escape while aiming lets go of the ball" || fail "the ball is still taken"
  shot aim_escaped
  xdotool keyup Escape
  grep -q '^menu 0' "$report" && pass "the first Escape leaves the table up" || fail "the first Escape showed the menu"
  n=$(differing "$out/before_aim.png" "$out/aim_escaped.png")
  [ "${n%% *}" -lt 50 ] && pass "the aim line and mark are gone ($n pixels differ)" || fail "the aim stays drawn ($n)"
  xdotool mousemove --window "$wid" 395 $((5 + top)) mouseup 1
  sync_game
  grep -q '^phase user' "$report" && grep -q '^turn 1' "$report" &&
    pass "the release after Escape shoots nothing" || fail "the release shot: $(grep '^phase' "$report")"
fi

# Escape twice more on the player's turn: to the level-select screen and back to the same table.
if wait_report '^turn 1' && ! grep -q '^result 1' "$report"; then
  xdotool mousemove --window "$wid" 395 $((5 + top))
  shot before_escape
  xdotool key Escape
  wait_report '^menu 1' && pass "Escape chooses Menu" || fail "Escape did not show the level-select screen"
  shot escape_menu
  n=$(differing "$out/before_escape.png" "$out/escape_menu.png")
  [ "${n%% *}" -gt 100000 ] && pass "the level-select screen covers the table" || fail "menu not shown ($n)"
  status_differs "$out/before_escape.png" "$out/escape_menu.png" && pass "the status goes with the table" ||
    fail "status still shown over the level-select screen"
  xdotool key Escape
  wait_report '^menu 0' && pass "Escape chooses Continue" || fail "Escape did not go back to the level"
  shot escape_back
  n=$(differing "$out/before_escape.png" "$out/escape_back.png")
  [ "${n%% *}" -lt 50 ] && pass "the same table and status are back ($n pixels differ)" ||
    fail "the table came back changed ($n)"
else
  fail "no player's turn to try Escape on"
fi
stop_game
rm -f "$audio" "$report"

# --- 4. Help: the About box is modal and closes with Ok -------------------------------------------
cd "$run_dir"
./tarnwick &
game_pid=$!
wid=$(find_window) || { fail "no main window"; exit 1; }
# "Help" is the fourth item of the menu bar; Up from its first item wraps to "About", the last.
xdotool mousemove --window "$wid" 188 8 click 1
sync_game
xdotool key Up Return
about=$(timeout 5 xdotool search --sync --onlyvisible --name '^About Tarnwick$' | head -n 1 || true)
[ -n "$about" ] && pass "About box opens" || fail "About box did not open"
shot about
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name '^About Tarnwick$' >/dev/null 2>&1; }
wait_until 30 about_gone && pass "About box closed by Ok" || fail "About box still open"
stop_game

# --- 5. Started from another folder, the game finds its data beside the executable ------------
elsewhere=$(mktemp -d)
cd "$elsewhere"
"$run_dir/tarnwick" &
game_pid=$!
wid=$(find_window) || { fail "no main window when started from another folder"; exit 1; }
top=$(client_top "$wid")
shot elsewhere_menu
xdotool mousemove --window "$wid" 187 $((37 + top)) click 1
level_shown() {
  snap elsewhere_level
  n=$(differing "$out/elsewhere_menu.png" "$out/elsewhere_level.png")
  [ "${n%% *}" -gt 100000 ]
}
wait_until 60 level_shown || true
n=$(differing "$out/elsewhere_menu.png" "$out/elsewhere_level.png")
kill -0 "$game_pid" 2>/dev/null && [ "${n%% *}" -gt 100000 ] &&
  pass "started from another folder, a level plays ($n pixels changed)" || fail "no level from another folder ($n)"
stop_game

# --- 6. No data folder at all stops the start with its message ----------------------------------
# The executable alone in a folder of its own, started from an empty folder: neither holds the data.
empty=$(mktemp -d)
mkdir "$empty/bin"
cp "$run_dir/tarnwick" "$empty/bin/"
cd "$empty"
"$empty/bin/tarnwick" &
game_pid=$!
box=$(find_window '^Tarnwick$') || true
wid=$box
shot missing_zone
wid=""
# Return answers the message box once it has the focus; the program must then end by itself.
answered() {
  kill -0 "$game_pid" 2>/dev/null || return 0
  xdotool key Return
  return 1
}
wait_until 30 answered || true
if kill -0 "$game_pid" 2>/dev/null; then
  fail "program still running after the missing-data message"
else
  wait "$game_pid" && rc=0 || rc=$?
  game_pid=""
  [ $rc = 0 ] && pass "no data folder: message, then exit code 0" || fail "exit code $rc"
fi
cd "$run_dir"

echo "$failures failed"
[ "$failures" = 0 ]
