#!/usr/bin/env bash
# Builds the application and writes the README's example reports into docs/ (or the folder
# given): the real window sizes a worked move and exports its report through File -> Export
# Report…, in English and in Chinese. Every page is also rendered to a PNG in the temporary
# folder (report-english-1.png, ...), to look at before committing the reports.
set -euo pipefail
cd "$(dirname "$0")/.."
output="${1:-docs}"
mkdir -p "$output"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_BUILD_TOOLS=ON
cmake --build build --target zolt_example_reports
QT_QPA_PLATFORM=offscreen build/bin/zolt_example_reports "$(realpath "$output")"
pictures="${TMPDIR:-/tmp}"
for language in english chinese; do
  pdf="$output/report-$language.pdf"
  pdftoppm -r 60 -png "$pdf" "$pictures/report-$language"
  echo "$pdf: $(pdfinfo "$pdf" | grep '^Pages:' | tr -s ' '), pages rendered to $pictures/report-$language-*.png"
done
