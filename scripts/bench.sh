#!/usr/bin/env bash
# Builds the benchmark programs with optimisation in build-bench/, generates catalogues of 100,
# 1,000 and 10,000 motors in a temporary folder, measures the read floor, the family search of
# motorsizer and of the desktop application, start-up and memory, prints the table and writes
# bench/RESULTS.md. Extra arguments go to bench/run_bench.py (--runs, --startup-runs, --sizes,
# --output). The figures mean most on a quiet machine: the table records the load it ran under.
# Exits non-zero when a goal is not met.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLT_BUILD_BENCHMARKS=ON
cmake --build build-bench -j2 --target motorsizer ZoltMotorSizer zolt_bench_read_floor \
  zolt_bench_qt_search zolt_bench_startup_app zolt_bench_startup_minimal zolt_bench_graph_redraw
exec python3 bench/run_bench.py --bin build-bench/bin --output bench/RESULTS.md "$@"
