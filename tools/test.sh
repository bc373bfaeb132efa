#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Every source follows the checked-in .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
# Tests never touch the real user's settings or need a display.
export XDG_CONFIG_HOME="$PWD/build/test-home/config" XDG_RUNTIME_DIR="$PWD/build/test-home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Every tier: quick, slow, e2e and install (tests/CMakeLists.txt).
ctest --test-dir build --output-on-failure -j2
# The zone reader and the stored-progress rules under libFuzzer: the committed seeds and the zone
# files just built, then two minutes of fuzzing each, the two targets side by side (tools/fuzz.sh;
# the long runs are in the README's developer notes).
TARNWICK_FUZZ_SECONDS=${TARNWICK_FUZZ_SECONDS:-120} bash tools/fuzz.sh
# Every test but the X server ones again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (the "asan" preset in CMakePresets.json). Its ASAN_OPTIONS turn off intercept_tls_get_addr: with
# it, GCC 12's runtime sizes a dynamic TLS block that starts 16 bytes into a page by a glibc 2.19
# header it expects in front of the block, reads AddressSanitizer's own chunk header there instead,
# and LeakSanitizer's scan of that made-up range crashes. Qt's JPEG plugin loads libjpeg, whose TLS
# is such a small heap block, placed by every allocation before it (a font package moves it).
# Without the interception, LeakSanitizer still finds what the TLS blocks point to (the blocks are
# reached from the thread's own TLS); use_tls and the leak check itself are unchanged.
cmake --workflow --preset asan
