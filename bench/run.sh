#!/bin/sh
# make bench: the benchmarks under bench/, run on demand (not tests). Prints ratios against reference
# runs made in the same command.
#
# Usage: bench/run.sh [BUILD] [bench_video options, e.g. --seconds 60]   (BUILD defaults to build)
set -eu

BUILD=$(cd "${1:-build}" && pwd)
[ $# -gt 0 ] && shift
if [ ! -x "$BUILD/bench_video" ] || [ ! -x "$BUILD/camsim" ]; then
    echo "bench: $BUILD/bench_video or $BUILD/camsim is missing; run make build first" >&2
    exit 1
fi

# camsim takes the cameras' own ports (671 to 674): the benchmark runs in a user and network namespace
# of its own with loopback up, so it needs no root and cannot meet a running demo.
echo "bench: video (about three minutes)"
exec unshare --user --map-root-user --net sh -c 'ip link set lo up && exec "$0" "$@"' \
    env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="home.camera.info=false;qt.qpa.*=false" \
    "$BUILD/bench_video" "$@"
