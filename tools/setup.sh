#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Tarnwick needs.
# Only missing packages are installed; runs as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format ccache
  qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n libsdl2-mixer-dev timgm6mb-soundfont libturbojpeg0-dev libmp3lame-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool imagemagick x11-utils libx11-dev sox openbox
  # Most desktops have the Liberation fonts (browsers and office suites bring them): the tests run
  # with them, as on a contributor's machine.
  fonts-liberation
  desktop-file-utils appstream dpkg-dev
  clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
