#!/usr/bin/env bash
# The game on unusual screens, in a real X server.
# Usage: screens.sh narrow|hidpi RUN_DIR OUT_DIR [SCRIPTED_PROGRAM]
#   narrow: a 640 x 480 desktop is refused with the resolution message, then a normal exit.
#   hidpi:  at QT_SCALE_FACTOR=2 the window doubles as a whole and the table stays sharp; with the
#           scripted build, the aim starts under the pointer also where the pointer sits on the
#           second device pixel of a table pixel.
set -euo pipefail
mode=$1
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$run_dir"

# The window's size and its upper-left corner on the screen, as "w h ox oy".
window_geometry() {
  xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2}
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print w, h, x, y}'
}

case "$mode" in
  narrow)
    ./tarnwick &
    pid=$!
    wid=$(find_window '^Tarnwick$')
    shot narrow_screen
    # Only the message box is up: the check comes before the splash and the main window.
    count=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l)
    answered() {
      kill -0 "$pid" 2>/dev/null || return 0
      xdotool key Return
      return 1
    }
    wait_until 30 answered || true
    wait "$pid" && rc=0 || rc=$?
    [ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; exit 1; }
    echo "ok: message shown ($count visible windows), exit code 0"
    ;;
  hidpi)
    QT_SCALE_FACTOR=2 ./tarnwick &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    wid=$(find_window '^Tarnwick$')
    shot hidpi
    read -r w h ox oy < <(window_geometry "$wid")
    [ "$w" = 1580 ] || { echo "FAIL: width $w, not 2 x 790"; exit 1; }
    top=$((h - 1040))
    # Nearest neighbour at a whole factor: every 2 x 2 block of the table is one colour, so halving
    # and doubling by sampling gives the same picture back.
    convert "$out/hidpi.png" -crop 1580x1040+$ox+$((oy + top)) +repage "$out/hidpi_table.png"
    convert "$out/hidpi_table.png" -sample 50% -sample 200% "$out/hidpi_resampled.png"
    diff=$(compare -metric AE "$out/hidpi_table.png" "$out/hidpi_resampled.png" null: 2>&1 || true)
    rm -f "$out/hidpi_resampled.png"
    [ "${diff%% *}" = 0 ] || { echo "FAIL: table not sharp ($diff pixels differ)"; exit 1; }
    echo "ok: window ${w}x${h}, table sharp"
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    [ -n "${4:-}" ] || exit 0

    report=$(mktemp)
    QT_SCALE_FACTOR=2 TARNWICK_TEST_SEED=7 TARNWICK_TEST_REPORT=$report "$4" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    wid=$(find_window '^Tarnwick$')
    wait_report '^phase menu' || { echo "FAIL: no level-select screen"; exit 1; }
    read -r w h ox oy < <(window_geometry "$wid")
    top=$((oy + h - 1040))
    xdotool mousemove $((ox + 2 * 187)) $((top + 2 * 37)) click 1  # level 1's button
    wait_report '^turn 1' || { echo "FAIL: no player turn"; exit 1; }
    read -r bx by < <(awk '/^ball / {print $2, $3; exit}' "$report")
    sx=$([ "$bx" -lt 395 ] && echo 1 || echo -1)
    sy=$([ "$by" -lt 260 ] && echo 1 || echo -1)
    tx=$((bx + sx * 60))
    ty=$((by + sy * 60))
    # Press on the ball and drag; the pointer ends on the second device pixel of table pixel
    # (tx, ty) both ways, at table (tx + 0.5, ty + 0.5): the aim's first dot covers that table pixel.
    xdotool mousemove $((ox + 2 * bx + 1)) $((top + 2 * by + 1)) mousedown 1
    xdotool mousemove $((ox + 2 * bx + 1 + sx * 40)) $((top + 2 * by + 1 + sy * 40))
    px=$((ox + 2 * tx + 1))
    py=$((top + 2 * ty + 1))
    xdotool mousemove $px $py
    shot hidpi_aim
    xdotool mouseup 1
    pixel() { convert "$out/hidpi_aim.png" -crop 1x1+$1+$2 +repage -format '%[hex:p{0,0}]' info:; }
    # The dot is one table pixel in the zone's white line colour, a 2 x 2 block ending at the
    # pointer; the device pixels just beyond it either way are the table's.
    for p in "$((px - 1)) $((py - 1))" "$px $py" "$((px - 1)) $py" "$px $((py - 1))"; do
      [ "$(pixel $p)" = FFFFFF ] || { echo "FAIL: the aim's first dot is not under the pointer"; exit 1; }
    done
    for p in "$((px + 1)) $((py + 1))" "$((px - 2)) $((py - 2))"; do
      [ "$(pixel $p)" != FFFFFF ] || { echo "FAIL: the aim's first dot is a table pixel off"; exit 1; }
    done
    echo "ok: the aim starts under the pointer at table ($tx.5, $ty.5)"
    rm -f "$report"
    ;;
esac
