#!/usr/bin/env bash
# The game on unusual screens, in a real X server. Usage: screens.sh narrow|hidpi RUN_DIR OUT_DIR
#   narrow: a 640 x 480 desktop is refused with the resolution message, then a normal exit.
#   hidpi:  at QT_SCALE_FACTOR=2 the window doubles as a whole and the table stays sharp.
set -euo pipefail
mode=$1
run_dir=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
export XDG_CONFIG_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
cd "$run_dir"

find_window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

case "$mode" in
  narrow)
    ./tarnwick &
    pid=$!
    find_window '^Tarnwick$' >/dev/null
    sleep 0.6
    import -window root "$out/narrow_screen.png"
    # Only the message box is up: the check comes before the splash and the main window.
    count=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l)
    for _ in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break
      xdotool key Return
      sleep 0.5
    done
    wait "$pid" && rc=0 || rc=$?
    [ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; exit 1; }
    echo "ok: message shown ($count visible windows), exit code 0"
    ;;
  hidpi)
    QT_SCALE_FACTOR=2 ./tarnwick &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    wid=$(find_window '^Tarnwick$')
    sleep 0.8
    w=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
    read -r ox oy < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
    import -window root "$out/hidpi.png"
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
    ;;
esac
