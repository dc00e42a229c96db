#!/usr/bin/env bash
# Installs what is needed, builds ZoltMotorSizer and starts it with the bundled catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ZoltMotorSizer needs a display: no DISPLAY or WAYLAND_DISPLAY is set (built in build/bin)." >&2
  exit 1
fi
exec build/bin/ZoltMotorSizer "$@"
