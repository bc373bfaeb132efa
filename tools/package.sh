#!/usr/bin/env bash
# Builds the Debian package, build-deb/tarnwick_<version>_<arch>.deb. The package installs under
# /usr and the game looks for its data under the prefix it was built for, so the package gets a
# build folder of its own, configured for /usr.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF
cmake --build build-deb -j2
cd build-deb
cpack -G DEB
