#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# Widget tests need no display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300
