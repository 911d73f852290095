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
# The sample's publisher's service, on a loopback address and a free port,
# for as long as the program runs; the program's profile is pointed at it.
online=build/discs/online
if [ -x "$bin/vt-online-service" ] && [ -d "$online" ]; then
  address_file="$(mktemp)"
  "$bin/vt-online-service" --root "$online" --address-file "$address_file" >/dev/null &
  service=$!
  trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; rm -f "$address_file"' EXIT
  for _ in $(seq 100); do
    [ -s "$address_file" ] && break
    sleep 0.1
  done
  if [ -s "$address_file" ]; then
    tools/set-online-profile.sh "$bin/vt97.ini" "$(head -n 1 "$address_file")"
  else
    echo "run: the publisher's service did not start; online services will not connect." >&2
  fi
fi
"$bin/vt97" "$@"
