#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick and runs every test: every tier of the Release tree, the
# fuzzing, and every tier but e2e again under the sanitizers. Prints how long each step took.
#
# Tests never write the user's files: every test program, script and the game under test get
# settings, data and runtime folders of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
steps=()
step_start=$SECONDS
step() { steps+=("$(printf '%-44s %4d s' "$1" $((SECONDS - step_start)))"); step_start=$SECONDS; }

bash tools/setup.sh
step "setup"
# Every source follows the checked-in .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
step "format check"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
step "Release build"

# Tests never touch the real user's files or need a display.
home=$PWD/build/test-home
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# The Release tree's quick, slow and install tiers (tests/register.cmake).
ctest --test-dir build --output-on-failure -j2 -LE '^e2e$'
step "Release tests: quick, slow, install"

# The sanitizer tree: clang with AddressSanitizer and UndefinedBehaviorSanitizer, its test programs
# and the libFuzzer targets in one build ("asan" in CMakePresets.json).
cmake --preset asan
cmake --build --preset asan
step "sanitizer build (with the fuzz targets)"

# The e2e tier, every script at once, each in an X server and folders of its own: they mostly wait
# for the game's real-time play. Then the zone reader and the stored-progress rules are fuzzed, two
# minutes each, the two targets side by side (tools/fuzz.sh). Beside the fuzzing, the window
# manager's restore of e2e_fill_screen failed in one run of three: the tier runs alone.
ctest --test-dir build --output-on-failure -j 16 -L '^e2e$'
step "e2e tier"
TARNWICK_FUZZ_SECONDS=${TARNWICK_FUZZ_SECONDS:-120} bash tools/fuzz.sh
step "fuzzing"

# Every test but the X server ones again, under the sanitizers. Their ASAN_OPTIONS turn off
# intercept_tls_get_addr: with it, the runtime sizes a dynamic TLS block that starts 16 bytes into
# a page by a glibc 2.19 header it expects in front of the block, reads AddressSanitizer's own chunk
# header there instead, and LeakSanitizer's scan of that made-up range crashes. Qt's JPEG plugin
# loads libjpeg, whose TLS is such a small heap block, placed by every allocation before it (a font
# package moves it). Without the interception, LeakSanitizer still finds what the TLS blocks point
# to (the blocks are reached from the thread's own TLS); use_tls and the leak check itself are
# unchanged. The steps' times so far come first: ctest's own summary closes the run.
printf '%s\n' "${steps[@]}" "$(printf '%-44s %4d s' "so far, before the sanitizer tests" $((SECONDS - started)))"
ctest --preset asan
