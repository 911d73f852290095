#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Usage: tools/test.sh [preset]   (release by default; asan for the sanitizer build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${1:-release}"
tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The fuzz targets are built by clang (tools/fuzz.sh); building them with
# every ordinary run keeps the tree compiling under that compiler too.
if [ "$preset" = release ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
fi
ctest --preset "$preset"
