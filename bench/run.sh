#!/bin/sh
# make bench: the benchmarks under bench/, run on demand (not tests). Prints each figure next to its
# reference run made in the same command.
#
# Usage: bench/run.sh [BUILD] [bench_video options, e.g. --seconds 30 --parts sound]   (BUILD defaults to build)
# The large status's, the wall panel's and the history's parts run first; "--parts status", "--parts panel"
# or "--parts history" runs only that one, other parts leave them out.
# BENCH_KEEP=DIR/ keeps each recording of screen and sound there (DIR/<time>.nut), to look at afterwards.
set -eu

BUILD=$(cd "${1:-build}" && pwd)
[ $# -gt 0 ] && shift
for tool in bench_video bench_history bench_alerts bench_status camsim; do
    if [ ! -x "$BUILD/$tool" ]; then
        echo "bench: $BUILD/$tool is missing; run make build first" >&2
        exit 1
    fi
done
for tool in xvfb-run ffplay; do
    if ! command -v "$tool" >/dev/null; then
        echo "bench: $tool is missing; run make deps first" >&2
        exit 1
    fi
done

case " $* " in
    *" --parts "*status*) status=only; history=no; panel=no ;;
    *" --parts "*history*) status=no; history=only; panel=no ;;
    *" --parts "*panel*) status=no; history=no; panel=only ;;
    *" --parts "*) status=no; history=no; panel=no ;;
    *) status=yes; history=yes; panel=yes ;;
esac
if [ "$status" != no ]; then
    QT_QPA_PLATFORM=offscreen "$BUILD/bench_status"
    [ "$status" = only ] && exit 0
fi
# The wall panel: the real program as a panel on a virtual X server, beside the simulators, in a user and
# network namespace of its own (the simulators take their real ports).
if [ "$panel" != no ]; then
    QT_QPA_PLATFORM=offscreen "$BUILD/bench_alerts"
    echo "bench: the wall panel (about thirteen minutes: four one-minute costs, the latencies, the alerts' banner, a six-minute soak)"
    unshare --user --map-root-user --net sh -c 'ip link set lo up && exec /usr/bin/python3 "$0" "$1"' \
        "$(dirname "$0")/panel/panel_bench.py" "$BUILD"
    [ "$panel" = only ] && exit 0
fi
if [ "$history" != no ]; then
    echo "bench: history (about six minutes: a year of statuses through the recorder)"
    # Its charts are drawn in a real window on a virtual X server, as the video's pictures are.
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$BUILD/bench_history"
    [ "$history" = only ] && exit 0
fi

# camsim takes the cameras' own ports (671 to 674): the benchmark runs in a user and network namespace
# of its own with loopback up, so it needs no root and cannot meet a running demo. The window is a real
# one on a virtual X server (rendering as on a machine without a GPU), not an offscreen surface.
echo "bench: video (about eight minutes)"
exec unshare --user --map-root-user --net sh -c 'ip link set lo up && exec "$0" "$@"' \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    env BENCH_KEEP=${BENCH_KEEP:-} QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="home.*.info=false;qt.qpa.*=false" \
    "$BUILD/bench_video" "$@"
