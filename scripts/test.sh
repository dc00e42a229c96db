#!/usr/bin/env bash
# Installs what is needed, checks that every C++ file is formatted, builds everything and runs
# every test suite through CTest; then builds the core and its tests again with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs them, failing on the first report. Both builds fail on
# any compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_WARNINGS_AS_ERRORS=ON
cmake --build build
# Widget tests need no display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300

# The sanitizer run: no Qt, so every report points into our own code.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_BUILD_GUI=OFF -DZOLT_SANITIZE=ON \
  -DZOLT_WARNINGS_AS_ERRORS=ON
cmake --build build-asan
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --timeout 300
