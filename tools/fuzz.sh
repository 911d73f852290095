#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, address and
# undefined-behaviour sanitizers) and runs them, a few at a time, each for
# the time given. Each target starts from its stored seeds and regression
# inputs (tests/fuzz/corpus/, tests/fuzz/regressions/) and grows its own
# corpus in build/fuzz/corpus/<target>/, kept between runs. A crash, leak,
# hang or memory blow-up is copied into tests/fuzz/regressions/<target>/,
# where CTest replays it from then on: mend the reader and commit both.
# Prints, per target, the coverage libFuzzer reached (cov, ft), its corpus
# and what it found; the logs are in build/fuzz/logs/.
#
# Usage: tools/fuzz.sh [-t seconds] [-j parallel] [target ...]
#   -t  seconds per target (default 60)
#   -j  targets at a time (default 4)
#   targets: names as in tests/fuzz/CMakeLists.txt (default: all of them)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=60
parallel=4
while getopts "t:j:" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    *) echo "usage: tools/fuzz.sh [-t seconds] [-j parallel] [target ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

tools/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$parallel"

root="$PWD"
bin="$root/build/fuzz/bin"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$bin"/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi
mkdir -p build/fuzz/logs
# The targets write the files they read and save them through flushed
# temporary files; in memory that costs little.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

run_one() {
  local target="$1" seconds="$2" root="$3"
  local work="$root/build/fuzz/corpus/$target" found="$root/build/fuzz/findings/$target"
  local seeds="$root/tests/fuzz/corpus/$target" regressions="$root/tests/fuzz/regressions/$target"
  mkdir -p "$work" "$found" "$seeds" "$regressions"
  # The inputs stored in the repository may be larger than libFuzzer's
  # default limit; new inputs stay at most 8 KB.
  local suppressions="$root/tests/fuzz/leaks-$target.supp"
  [ -f "$suppressions" ] || suppressions=/dev/null
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$suppressions" \
  ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$root/build/fuzz/bin/fuzz_$target" "$work" "$seeds" "$regressions" \
      -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$found/" \
      > "$root/build/fuzz/logs/$target.log" 2>&1 || true
  for finding in "$found"/*; do
    [ -f "$finding" ] || continue
    cp "$finding" "$regressions/"
    rm "$finding"
  done
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root"

# One line per target from its log: the last status line and the findings.
printf '%-20s %8s %8s %10s %s\n' target cov ft corpus found
status=0
for target in "${targets[@]}"; do
  log="build/fuzz/logs/$target.log"
  line="$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)"
  cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$line")"
  ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$line")"
  corp="$(sed -nE 's/.* corp: ([0-9]+\/[0-9]+[a-zA-Z]+).*/\1/p' <<<"$line")"
  finding="$(grep -oE '(ERROR: [A-Za-z]+: [a-z-]+[^ ]*|ALARM: working on the last Unit for|out-of-memory|fuzz target: .*)' "$log" | head -n 1 || true)"
  [ -n "$finding" ] && status=1
  printf '%-20s %8s %8s %10s %s\n' "$target" "${cov:--}" "${ft:--}" "${corp:--}" "${finding:-nothing}"
done
exit $status
