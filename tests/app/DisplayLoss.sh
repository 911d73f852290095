#!/usr/bin/env bash
# The program when its display goes away under it (the X server ends at
# log-out, a remote session drops): it ends as a normal exit does, with a
# normal exit status, and writes what it keeps until the exit (the notes
# file, the marks file, the profile's mark of a clean exit).
#
# Usage: DisplayLoss.sh PROGRAM SAMPLE_DIR WORK_DIR
# Each case starts a virtual X server of its own on a free display, the
# program on a fresh copy of its folder over the small sample's discs, and
# ends the server once the program's window is up.
# Cases: without a window manager, with one (when openbox is installed),
# and with a modal dialog open when the display goes.
set -uo pipefail

skip=77
program="$(realpath "$1")"
sample="$(realpath "$2")"
mkdir -p "$3"
work="$(realpath "$3")"

for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $skip; }
done
[ -f "$sample/discs/VTDS400/info_dat/VT.DAT" ] || { echo "skipped: the small sample is not built"; exit $skip; }

# A runtime folder of its own: the program's one-copy-per-user socket lives
# there, so copies run by other tests or users do not take its place.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
server=""
manager=""
app=""

cleanup() {
  for pid in $app $manager $server; do
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  app="" manager="" server=""
}
trap cleanup EXIT

fail() {
  echo "FAILED ($1): $2"
  failures=$((failures + 1))
}

# Runs the command every tenth of a second until it succeeds, at most
# TRIES times; fails when it never did.
wait_until() {
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

app_ended() { ! kill -0 "$app" 2>/dev/null; }
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
two_windows_shown() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -ge 2 ]; }

# Starts Xvfb on a display it picks itself; sets `server` and DISPLAY.
start_server() {
  local fdfile="$work/display.txt"
  rm -f "$fdfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
  server=$!
  wait_until 100 test -s "$fdfile" || return 1
  export DISPLAY=":$(head -n 1 "$fdfile")"
}

# Waits until a window with the title is mapped on the display.
# Gives up early when the program ended.
window_shown_or_app_ended() { window_shown "$1" || app_ended; }
wait_for_window() {
  wait_until 300 window_shown_or_app_ended "$1" && window_shown "$1"
}

run_case() {
  local name="$1" with_manager="$2" open_dialog="$3"
  local folder="$work/$name"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$program" "$folder/vt97"
  cp "$sample/program/"* "$folder/"
  printf '[Files]\nDataDir=%s\nCD2=%s\n[Screen]\nmax=0\nleft=0\ntop=0\nright=1000\nbottom=700\n' \
    "$sample/discs/VTDS400/info_dat/" "$sample/discs/VTD2400/info_dat/" >"$folder/vt97.ini"

  if ! start_server; then
    fail "$name" "the virtual display did not start"
    cleanup
    return
  fi
  if [ "$with_manager" = yes ]; then
    openbox >/dev/null 2>&1 &
    manager=$!
    # The program starts once the manager has taken the screen, as in a
    # session; a window mapped while it starts up may stay unmanaged.
    wait_until 100 manager_ready
  fi
  (cd "$folder" && exec ./vt97 -nologo) >"$folder/output.txt" 2>&1 &
  app=$!
  if ! wait_for_window "1997 Veltrane Encyclopedia"; then
    fail "$name" "the program's window did not come up: $(tail -n 5 "$folder/output.txt")"
    cleanup
    return
  fi
  sleep 1
  if [ "$open_dialog" = yes ]; then
    xdotool search --onlyvisible --name "1997 Veltrane Encyclopedia" windowactivate --sync 2>/dev/null
    # Tools, History: a modal dialog, a second window of the program's.
    xdotool key --delay 300 alt+t h
    wait_until 100 two_windows_shown || fail "$name" "the History dialog did not open"
  fi

  # The server ends as at a log-out.
  kill "$server"
  wait "$server" 2>/dev/null
  server=""
  if ! wait_until 300 app_ended; then
    fail "$name" "the program still runs 30 s after its display went"
    cleanup
    return
  fi
  wait "$app"
  local status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$name" "exit status $status: $(tail -n 5 "$folder/output.txt")"
  for file in sticky.nte hilite.dat; do
    [ -f "$folder/$file" ] || fail "$name" "$file was not written"
  done
  grep -q '^NormalExit=Y' "$folder/vt97.ini" || fail "$name" "the profile has no mark of a clean exit"
  cleanup
}

run_case no-window-manager no no
if command -v openbox >/dev/null; then
  run_case window-manager yes no
  run_case dialog-open yes yes
else
  run_case dialog-open no yes
fi

[ "$failures" -eq 0 ] && echo "passed" || exit 1
