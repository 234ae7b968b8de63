#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer in a build folder of their own and runs each for
# a bounded time on the corpus kept in the tree, side by side. Usage: scripts/fuzz.sh [BUILD_DIR] [SECONDS_EACH]
# New inputs the fuzzer finds go to BUILD_DIR/fuzz/found/<target>/ (the tree's corpus is only read);
# a crash is saved as BUILD_DIR/fuzz/artifacts/<target>-crash-... and fails the run: copy it into
# fuzz/corpus/<target>/ next to its fix.
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-30}
TARGETS="fuzz_status_document fuzz_directory_answer fuzz_schedule fuzz_settings fuzz_http_response fuzz_rtsp_answer fuzz_json_reader"

if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DOTTHON_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" --target fuzzers -j "${JOBS:-$(nproc)}"

# Leaks are reported by LeakSanitizer at exit of each run; undefined behaviour stops at once.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# One target for its time; its outcome in BUILD/fuzz/<target>.status.
run_one() {
  t=$1
  found="$BUILD/fuzz/found/$t"
  artifacts="$BUILD/fuzz/artifacts"
  mkdir -p "$found" "$artifacts" "fuzz/corpus/$t"
  if "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
      -dict=fuzz/json.dict "$found" "fuzz/corpus/$t" 2>"$BUILD/fuzz/$t.log"; then
    echo 0 >"$BUILD/fuzz/$t.status"
  else
    echo 1 >"$BUILD/fuzz/$t.status"
  fi
}

# The targets run side by side, as many at once as there are cores, each for its time and a core of
# its own: on enough cores the stage takes one target's time, not all of theirs.
lanes=${JOBS:-$(nproc)}
echo "== $TARGETS: ${SECONDS_EACH} s each, $lanes at a time"
running=""
for t in $TARGETS; do
  run_one "$t" &
  running="$running $!"
  # shellcheck disable=SC2086 # one process id a word
  set -- $running
  if [ $# -ge "$lanes" ]; then
    wait "$1"
    shift
    running="$*"
  fi
done
wait
status=0
for t in $TARGETS; do
  echo "== $t"
  if [ "$(cat "$BUILD/fuzz/$t.status" 2>/dev/null)" != 0 ]; then
    echo "$t FAILED: see $BUILD/fuzz/$t.log and $BUILD/fuzz/artifacts" >&2
    tail -n 40 "$BUILD/fuzz/$t.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|^stat::peak_rss_mb' "$BUILD/fuzz/$t.log" |
    sed "s/^/  /"
done
exit $status
