#!/usr/bin/env bash
# Installs what is missing, builds everything in release mode, builds the
# sample discs and starts the program on them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

bin=build/release/bin
if [ -x "$bin/mkdisc" ]; then
  "$bin/mkdisc" --sample sample --out build/discs --program-dir "$bin"
else
  echo "run: there are no sample discs yet (the disc builder is not part of this build)."
fi

if [ ! -x "$bin/vt97" ]; then
  echo "run: the program itself is not part of this build yet; everything else is built in build/release."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display is available, so the program cannot show its window." >&2
  echo "     Start it under a virtual display instead:  xvfb-run -a $bin/vt97" >&2
  exit 1
fi
exec "$bin/vt97" "$@"
