#!/usr/bin/env bash
# The game in German and in French, as a player with such a desktop sees it: the real program in a
# real X server, started with LANG=de_DE.UTF-8 and then fr_FR.UTF-8. Screenshots of the level-select
# screen, the open menus, the About box, a level and the result screen go to OUT_DIR
# (lang_<language>_*.png), to be looked at; the script checks the texts the window reports and that
# the pictures with words are not the English ones.
# Usage: languages.sh RUN_DIR SCRIPTED_BINARY OUT_DIR. Runs under x_server.sh (see CMake).
set -euo pipefail
run_dir=$(realpath "$1")
scripted=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/lang_*.png
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The language comes from LANG alone.
unset LANGUAGE LC_ALL LC_MESSAGES
cd "$run_dir"

report=$(mktemp)
# Starts the scripted game in a language; sets wid, ox, oy and top (the table's top in the window).
start() {
  local lang=$1
  shift
  : >"$report"
  env LANG="$lang" TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT="$report" "$@" "$scripted" &
  game_pid=$!
  wid=$(find_window)
  read -r ox oy < <(origin "$wid")
  top=$(client_top "$wid")
  wait_report '^item '
}
# Clicks the menu bar's item with this text.
click_item() {
  local x y w h
  read -r x y w h < <(awk -v t="$1" '/^item / {s = $6; for (i = 7; i <= NF; i++) s = s " " $i; if (s == t) {print $2, $3, $4, $5; exit}}' "$report")
  [ -n "$x" ] || { fail "no menu item \"$1\""; return 1; }
  xdotool mousemove $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
}
# The title of the visible window beside the main one: the About box's. (xdotool's own name search
# reads the Latin-1 name, which holds no "À".)
about_title() {
  local w n
  for w in $(xdotool search --onlyvisible --name 'Tarnwick' 2>/dev/null); do
    n=$(xdotool getwindowname "$w")
    [ "$n" != Tarnwick ] && echo "$n" && return 0
  done
  return 0
}
start_level() {
  xdotool mousemove $((ox + 187)) $((oy + top + 37)) click 1  # the first level's button
}
# Pixels that differ between the same region of two screenshots.
differing_in() {
  convert "$2" -crop "$1" +repage "$out/region_a.png"
  convert "$3" -crop "$1" +repage "$out/region_b.png"
  local n
  n=$(compare -metric AE "$out/region_a.png" "$out/region_b.png" null: 2>&1 || true)
  rm -f "$out/region_a.png" "$out/region_b.png"
  echo "${n%% *}"
}

# The level-select screen in English, to tell the translated pictures from it.
start C
shot lang_en_level_select
stop_game

# language, items of the menu bar, the About box's title, the settling and opening statuses (the
# French one with a no-break space before its colon), the two turns' statuses
languages=(
  "de|de_DE.UTF-8|Fortsetzen|Menü|Optionen|Hilfe|Über Tarnwick|Die Kugeln kommen zur Ruhe…|Erster Stoß: Nimm eine Kugel, ihre Farbe wird deine Seite|Du bist dran|Der Computer ist dran"
  "fr|fr_FR.UTF-8|Reprendre|Menu|Options|Aide|À propos de Tarnwick|Les billes s’immobilisent…|Premier coup : prenez une bille, sa couleur sera votre camp|À vous de jouer|Au tour de l’ordinateur"
)
for row in "${languages[@]}"; do
  IFS='|' read -r code lang continue menu options help about settling opening yours computers <<<"$row"
  echo "--- $lang"
  start "$lang"
  shot "lang_${code}_level_select"
  for item in "$continue" "$menu" "$options" "$help"; do
    grep -qF "$item" "$report" && pass "menu bar shows \"$item\"" || fail "menu bar lacks \"$item\""
  done
  # The tagline under the title is the language's own.
  n=$(differing_in "440x40+$((ox + 86))+$((oy + top + 296))" "$out/lang_en_level_select.png" "$out/lang_${code}_level_select.png")
  [ "$n" -gt 300 ] && pass "level-select picture in $code ($n pixels differ from English)" ||
    fail "level-select picture looks English ($n pixels differ)"
  click_item "$options" && shot "lang_${code}_menu_options"
  xdotool key Escape
  sync_game
  click_item "$help" && shot "lang_${code}_menu_help"
  # The last item of Help is About.
  xdotool key Up Return
  title=""
  about_up() { title=$(about_title) && [ -n "$title" ]; }
  wait_until 30 about_up || true
  [ "$title" = "$about" ] && pass "About box titled \"$about\"" || fail "About box titled \"$title\", not \"$about\""
  shot "lang_${code}_about"
  xdotool key Return
  about_closed() { [ -z "$(about_title)" ]; }
  wait_until 30 about_closed || fail "the About box stayed open"
  start_level
  wait_report '^phase settling' && grep -qxF "status $settling" "$report" && pass "status \"$settling\"" ||
    fail "settling status: $(grep '^status' "$report")"
  shot "lang_${code}_level_settling"
  wait_report '^turn 1' && grep -qxF "status $opening" "$report" && pass "status \"$opening\"" ||
    fail "opening status: $(grep '^status' "$report")"
  shot "lang_${code}_level"
  # The opening shot: a ball pulled 100 pixels and let go; then a side's turn, with both sides' balls.
  read -r bx by < <(awk '/^ball / {print $2, $3; exit}' "$report")
  mx=$((bx > 395 ? bx - 100 : bx + 100))
  xdotool mousemove $((ox + bx)) $((oy + top + by)) mousedown 1
  xdotool mousemove $((ox + (bx + mx) / 2)) $((oy + top + by))
  xdotool mousemove $((ox + mx)) $((oy + top + by)) mouseup 1
  if wait_report "^status ($yours|$computers)\$"; then
    pass "status \"$(sed -n 's/^status //p' "$report")\""
  else
    fail "turn status: $(grep '^status' "$report")"
  fi
  shot "lang_${code}_turn"
  stop_game

  # The result screen: the shortcut ends the level as lost when the player may first shoot.
  start "$lang" TARNWICK_TEST_SHORTCUT=result
  start_level
  wait_report '^phase result' && pass "result screen" || fail "no result screen"
  shot "lang_${code}_result"
  stop_game
done

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all language checks passed; screenshots in $out/lang_*.png"
