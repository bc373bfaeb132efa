#!/usr/bin/env bash
# The keys stay the game's after a menu of the menu bar closes, however it closes: Escape, a click
# elsewhere, or a chosen item; on the level-select screen and on the table; in English, German and
# French. The menu bar takes the keys only when the player asks with Alt, and shows its item lit
# while it has them. The real window under Xvfb, driven by xdotool; the scripted game reports who has
# the keyboard ("bar": the menu bar's focus and lit item; "popup": an open menu and its items), the
# level-select focus, the ball aimed and the pull gauge. Screenshots in OUT_DIR.
# Usage: menu_keys.sh SCRIPTED_BINARY RUN_DIR OUT_DIR. Runs under x_server.sh (see CMake).
set -euo pipefail

scripted=$(realpath "$1")
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
unset LANGUAGE LC_ALL LC_MESSAGES  # the language comes from LANG alone
report=$(mktemp)
cd "$run_dir"

keys() { xdotool key --delay 60 "$@"; }
field() { awk -v k="$1" '$1 == k {$1 = ""; print substr($0, 2); exit}' "$report"; }
# The centre of the menu bar's item with this text, on the screen.
item_at() {
  awk -v t="$1" -v ox="$ox" -v oy="$oy" '/^item / {s = $6; for (i = 7; i <= NF; i++) s = s " " $i;
    if (s == t) {print ox + int($2 + $4 / 2), oy + int($3 + $5 / 2); exit}}' "$report"
}
# The centre of the open menu's first item, on the screen.
first_popup_item() { awk '/^popupitem / {print int($2 + $4 / 2), int($3 + $5 / 2); exit}' "$report"; }
# A table point at least 60 pixels from every ball, on the screen: a click there takes nothing.
empty_table_point() {
  awk -v ox="$ox" -v oy="$((oy + top))" '/^ball / {bx[n] = $2; by[n] = $3; n++}
    END {for (y = 60; y < 480; y += 20) for (x = 60; x < 740; x += 20) {
      ok = 1; for (i = 0; i < n; i++) if ((bx[i] - x) ^ 2 + (by[i] - y) ^ 2 < 3600) ok = 0
      if (ok) {print ox + x, oy + y; exit}}}' "$report"
}
open_menu() {
  local x y
  read -r x y < <(item_at "$1") || { fail "no menu item \"$1\""; return 1; }
  xdotool mousemove "$x" "$y" click 1
  wait_report '^popup 1' || { fail "the menu \"$1\" did not open"; return 1; }
}
# Closes the open menu one way: escape, elsewhere (a click on POINT "x y") or item (its first item).
close_menu() {
  local x y
  case $1 in
    escape) keys Escape ;;
    elsewhere) read -r x y <<<"$2" && xdotool mousemove "$x" "$y" click 1 ;;
    item) read -r x y < <(first_popup_item) && xdotool mousemove "$x" "$y" click 1 ;;
  esac
  wait_report '^popup 0' || fail "the menu did not close ($1)"
}
# The menu bar holds no keyboard: not focused, no item lit.
bar_is_free() {
  wait_report '^bar 0 -$' && pass "$1: the menu bar gave the keys back" || fail "$1: the menu bar kept the keys ($(field bar))"
}

# lang code | Options | Help | Menu
languages=("en|C|Options|Help|Menu" "de|de_DE.UTF-8|Optionen|Hilfe|Menü" "fr|fr_FR.UTF-8|Options|Aide|Menu")
for row in "${languages[@]}"; do
  IFS='|' read -r code lang options help menu <<<"$row"
  echo "--- $lang"
  : >"$report"
  env LANG="$lang" TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT="$report" "$scripted" &
  game_pid=$!
  wid=$(find_window) || { fail "no main window"; exit 1; }
  read -r ox oy < <(origin "$wid")
  top=$(client_top "$wid")
  xdotool windowfocus --sync "$wid"
  wait_report '^phase menu' || fail "no level-select screen"
  wait_report "^item .* $options\$" || fail "no \"$options\" in the menu bar"

  # --- The level-select screen (Normal, level 1 the only one open) -------------------------------
  # A click elsewhere: on the level-select picture's title, which takes no click.
  open_menu "$help" && close_menu elsewhere "$((ox + 395)) $((oy + top + 380))"
  bar_is_free "$code level-select, a click elsewhere"
  keys d
  wait_report '^level 0 2 ' && pass "$code: then D turns the dial to Hard" || fail "$code: D after the click: $(field level)"
  # A chosen item: "Sounds" (twice, to leave the sound as it was).
  for _ in 1 2; do open_menu "$options" && close_menu item; done
  bar_is_free "$code level-select, an item chosen"
  keys d
  wait_report '^level 0 0 ' && pass "$code: then D turns the dial to Easy" || fail "$code: D after the item: $(field level)"
  keys d
  wait_report '^level 0 1 ' || fail "$code: D back to Normal: $(field level)"
  # Escape, then Right and Enter: the focus ring shows and Enter plays its level (the fault opened
  # the next menu instead).
  open_menu "$options" && shot "${code}_menu_open" && close_menu escape
  bar_is_free "$code level-select, Escape"
  keys Right
  wait_report '^level 0 1 1 0' && pass "$code: then Right shows the focus ring" || fail "$code: Right after Escape: $(field level)"
  keys Return
  wait_report '^phase settling' && pass "$code: then Enter starts the level" || fail "$code: Enter after Escape: $(field phase), popup $(field popup)"
  grep -q '^popup 0' "$report" || fail "$code: a menu opened on Enter"

  # --- The table, on the player's turn ------------------------------------------------------------
  wait_report '^phase user' || { fail "$code: the player's turn never came"; stop_game; continue; }
  empty=$(empty_table_point)
  for way in escape elsewhere item; do
    open_menu "$options" && close_menu "$way" "$empty"
    bar_is_free "$code table, $way"
    keys Tab
    if wait_report '^selected [0-9]'; then
      pass "$code table, $way: Tab takes a ball"
    else
      fail "$code table, $way: Tab took no ball"
      continue
    fi
    # The pull gauge shows the keys' start pull, 100 pixels: two thirds of the strongest shot.
    wait_report '^gauge 1 0\.666' && pass "$code: the gauge shows the pull ($(field gauge))" ||
      fail "$code: gauge $(field gauge)"
    [ "$way" = escape ] && shot "${code}_table_aimed"
    keys Escape
    wait_report '^selected -1' && pass "$code table, $way: Escape lets the ball go" ||
      fail "$code table, $way: Escape kept the ball"
    wait_report '^gauge 0 ' || fail "$code: the gauge stayed after the aim ($(field gauge))"
  done
  # Escape with no ball aimed chooses "Menu", and Escape again "Continue".
  keys Escape
  wait_report '^phase menu' && pass "$code table: Escape chooses \"$menu\"" || fail "$code: Escape: $(field phase)"
  keys Escape
  wait_report '^phase user' && pass "$code: Escape again chooses \"Continue\"" || fail "$code: Escape: $(field phase)"

  # --- Alt hands the keys to the menu bar, lit; Escape gives them back ----------------------------
  shot "${code}_before_alt"
  keys alt
  wait_report "^bar 1 $menu\$" && pass "$code: Alt gives the menu bar the keys, on \"$menu\"" ||
    fail "$code: after Alt: bar $(field bar)"
  shot "${code}_alt"
  read -r mx my < <(item_at "$menu")
  convert "$out/${code}_before_alt.png" -crop "30x14+$((mx - 15))+$((my - 7))" +repage "$out/a.png"
  convert "$out/${code}_alt.png" -crop "30x14+$((mx - 15))+$((my - 7))" +repage "$out/b.png"
  n=$(compare -metric AE "$out/a.png" "$out/b.png" null: 2>&1 || true)
  rm -f "$out/a.png" "$out/b.png"
  [ "${n%% *}" -gt 100 ] && pass "$code: the lit item shows ($n pixels changed)" || fail "$code: no light on the item ($n)"
  # A menu opened from there goes back to the bar on Escape, and the next Escape leaves the bar.
  keys Right Down
  wait_report '^popup 1' || fail "$code: Right, Down opened no menu"
  keys Escape
  wait_report "^bar 1 $options\$" && pass "$code: Escape in it goes back to the bar" || fail "$code: bar $(field bar)"
  keys Escape
  bar_is_free "$code: Escape on the bar"
  keys Tab
  wait_report '^selected [0-9]' && pass "$code: then Tab takes a ball" || fail "$code: Tab after Alt"
  keys Escape
  stop_game
done
rm -f "$report"
echo "$failures failed"
[ "$failures" = 0 ]
