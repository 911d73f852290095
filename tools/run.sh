#!/usr/bin/env bash
# Installs what is missing, builds in release mode what the program needs
# (the program, the disc builder and the publisher's service; tools/test.sh
# builds everything else), builds the default sample discs when their inputs
# changed since the last build, and starts the program on them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vt97 mkdisc vt-online-service

bin=build/release/bin
discs=build/discs
# The discs are made again only when the disc builder or the sample's inputs
# (everything in sample/ but the installed data, which its lock file and the
# installer's copy of it stand for, and the dictionary's word lists) differ
# from those of the last build, or when a disc or the program's files are gone.
stamp="$discs/inputs.sha256"
sample_inputs() {
  sha256sum "$bin/mkdisc"
  find sample -path sample/node_modules -prune -o -type f -print | LC_ALL=C sort | xargs -d '\n' sha256sum
  sha256sum sample/node_modules/.installed-lock.json 2>/dev/null || true
  ls -l --time-style=+%s /usr/share/wordnet 2>/dev/null || true
  ls -l --time-style=+%s /usr/share/bodr 2>/dev/null || true
}
if [ -x "$bin/mkdisc" ]; then
  inputs="$(sample_inputs)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$inputs" ] && [ -d "$discs/VTDS400" ] && [ -d "$discs/VTD2400" ] \
     && [ -f "$bin/vt97.ini" ] && [ -f "$bin/TITLELNK.DAT" ] && [ -f "$bin/TOP50.DAT" ] && [ -f "$bin/firstln.dat" ]; then
    echo "run: the sample discs in $discs are up to date."
  else
    rm -f "$stamp"
    "$bin/mkdisc" --sample sample --out "$discs" --program-dir "$bin"
    printf '%s\n' "$inputs" >"$stamp"
  fi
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
online="$discs/online"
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
