#!/bin/bash
# Runs the sanitized tests the way CI found a fault that only timing shows: every test of the
# AddressSanitizer folder, then the ThreadSanitizer set, each at twice as many jobs as cores,
# ROUNDS times in a row (5 unless given). Stops at the first red run. Needs the folders that
# .ci/run builds (build-asan, build-tsan). Usage: scripts/sanitizer-stress.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-5}
JOBS=$((2 * $(nproc)))
# shellcheck source=scripts/sanitized-sets.sh
source scripts/sanitized-sets.sh

for folder in build-asan build-tsan; do
  [ -f "$folder/CTestTestfile.cmake" ] || { echo "sanitizer-stress: $folder is not built (run .ci/run)" >&2; exit 2; }
done
for round in $(seq "$ROUNDS"); do
  echo "=== round $round of $ROUNDS: AddressSanitizer + UndefinedBehaviorSanitizer, -j $JOBS"
  (cd build-asan && ctest --output-on-failure -j "$JOBS")
  echo "=== round $round of $ROUNDS: ThreadSanitizer, -j $JOBS"
  (cd build-tsan && ctest --output-on-failure -j "$JOBS" -R "$TSAN_TESTS" -E "$TSAN_EXCLUDE")
done
echo "=== $ROUNDS rounds green"
