#!/usr/bin/env bash
# Sets up a Debian 12 machine for the project, builds it, then opens the editor or runs the tests.
#   bash setup.sh editor [CHART]   install, build, open the editor on the sample chart (or CHART)
#   bash setup.sh test             install, build, run every test
#   bash setup.sh build            install and build only
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth
          wamerican xdg-utils zlib1g-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)"
}

command="${1:-build}"
install_missing
build
case "$command" in
  editor)
    chart="${2:-build/bin/samples/purchase_order.dv6}"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: starting the editor under Xvfb." >&2
      exec xvfb-run -a build/bin/druvan6 "$chart"
    fi
    exec build/bin/druvan6 "$chart"
    ;;
  test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  build) ;;
  *) echo "usage: bash setup.sh [editor [CHART]|test|build]" >&2; exit 2 ;;
esac
