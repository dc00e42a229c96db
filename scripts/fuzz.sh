#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs one of them, or each in turn, for the given number of seconds:
#
#   bash scripts/fuzz.sh TARGET SECONDS     TARGET: list_file, ini_file, text_to_number,
#                                                   sizing_page, case_file, or all
#
# The run starts from the seeds in fuzz/corpus/TARGET/ and keeps what it finds in
# build-fuzz/corpus/TARGET/, so a later run goes on from there; the seeds are never written.
# An input that breaks a target is saved in build-fuzz/findings/TARGET/ and the command fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-install.sh

TARGETS=(list_file ini_file text_to_number sizing_page case_file)
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: bash scripts/fuzz.sh {${TARGETS[*]// /|}|all} SECONDS" >&2
  exit 2
fi
if [ "$1" = all ]; then
  chosen=("${TARGETS[@]}")
elif [[ " ${TARGETS[*]} " == *" $1 "* ]]; then
  chosen=("$1")
else
  echo "unknown target '$1'; one of: ${TARGETS[*]} all" >&2
  exit 2
fi
seconds="$2"

bash scripts/setup.sh
# clang and its libFuzzer and sanitizer runtimes, needed by this command only.
apt_install_missing clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOLT_BUILD_GUI=OFF -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_FUZZERS=ON
cmake --build build-fuzz -j2 --target "${chosen[@]/#/fuzz_}"

for target in "${chosen[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="build-fuzz/findings/$target/")
  if [ -f "fuzz/dict/$target.dict" ]; then options+=(-dict="fuzz/dict/$target.dict"); fi
  echo "== fuzz_$target for ${seconds}s"
  "build-fuzz/bin/fuzz_$target" "${options[@]}" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done
