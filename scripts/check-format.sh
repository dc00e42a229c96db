#!/usr/bin/env bash
# Fails, naming each place, when a C++ file of the tree is not laid out as .clang-format says.
# To mend: clang-format -i FILE (the same clang-format 14 that scripts/setup.sh installs).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests bench tools fuzz resources/tools \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
clang-format --dry-run --Werror "${files[@]}"
echo "formatting: ${#files[@]} files as .clang-format says"
