#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick and starts it from its run folder (beside its zone files).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target tarnwick
cd build/run
exec ./tarnwick
