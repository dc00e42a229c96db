#!/usr/bin/env bash
# Builds the application, runs it under a virtual X display with a sample move on the linear
# page, presses "Calculate Profile" and "Calculate Motor", and saves the main window in English
# and in Chinese into docs/ (or the folder given); then an out-and-back vertical move with an
# S-curve in both languages; then the inertia calculator, opened from the Tools menu, and the
# rotary page it writes into. QT_SCALE_FACTOR=2 shows the 200% layout.
set -euo pipefail
cd "$(dirname "$0")/.."
output="${1:-docs}"
mkdir -p "$output"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_BUILD_TOOLS=ON
cmake --build build --target zolt_screenshots
xvfb-run -a -s "-screen 0 2880x1800x24" build/bin/zolt_screenshots "$(realpath "$output")"
echo "saved the screenshots into $output"
