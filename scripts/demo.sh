#!/bin/sh
# make demo: the simulated house (and its cameras, when built) on loopback, and the client.
# With a display (DISPLAY or WAYLAND_DISPLAY) the client opens its window and the simulators
# stop when the window closes; without one the client runs the headless tour and saves a
# picture of every page and screen into BUILD/tour.
#
# Usage: scripts/demo.sh [BUILD]   (BUILD defaults to build)
set -eu

BUILD=$(cd "${1:-build}" && pwd)
for tool in homesim historyseed otthon; do
    if [ ! -x "$BUILD/$tool" ]; then
        echo "demo: $BUILD/$tool is missing; run make build first" >&2
        exit 1
    fi
done

# The controller listens on port 670, below 1024: as another user than root, the simulators
# and the client run in a user and network namespace of their own, with loopback up.
if [ "$(id -u)" -ne 0 ] && [ -z "${OTTHON_DEMO_NAMESPACE:-}" ]; then
    export OTTHON_DEMO_NAMESPACE=1
    exec unshare --user --map-root-user --net sh -c 'ip link set lo up && exec "$0" "$1"' "$0" "$BUILD"
fi

DIRECTORY_PORT=8670
INSTALLATION_ID=demo
# Longest wait for a simulator's ready line, in tenths of a second.
READY_TENTHS=100

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits for a simulator's ready line in its output file; fails with its own words otherwise.
await() { # name pid outfile pattern
    i=0
    while ! grep -q "$4" "$3" 2>/dev/null; do
        if ! kill -0 "$2" 2>/dev/null || [ "$i" -ge "$READY_TENTHS" ]; then
            echo "demo: $1 did not start:" >&2
            cat "$3" >&2
            exit 1
        fi
        i=$((i + 1))
        sleep 0.1
    done
    cat "$3"
}

# A fresh camera password for this run, kept in owner-only files and never printed.
umask 077
password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
printf '%s\n' "$password" > "$work/camera-password"
cat > "$work/otthon.ini" <<INI
[General]
directoryHost=127.0.0.1:$DIRECTORY_PORT
installationId=$INSTALLATION_ID
cameraUserName=nuvra
cameraPassword=$password
INI

# A month of history as the client would have kept it, so that the charts show days from the start.
"$BUILD/historyseed" "$work/history.sqlite" --days 35
"$BUILD/homesim" --directory-port "$DIRECTORY_PORT" --installation-id "$INSTALLATION_ID" --schedule \
    > "$work/homesim.out" 2>&1 &
pids="$pids $!"
await homesim "$!" "$work/homesim.out" "controller on"

if [ -x "$BUILD/camsim" ]; then
    "$BUILD/camsim" --user nuvra --password-file "$work/camera-password" > "$work/camsim.out" 2>&1 &
    pids="$pids $!"
    await camsim "$!" "$work/camsim.out" "listening"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "demo: close the window to stop the simulators"
    "$BUILD/otthon" --settings "$work/otthon.ini" --history "$work/history.sqlite"
else
    # DEMO_LANG=en tours the English texts into BUILD/tour-en.
    tour="$BUILD/tour${DEMO_LANG:+-$DEMO_LANG}"
    mkdir -p "$tour"
    rm -f "$tour"/*.png "$tour"/*.txt
    echo "demo: no display; touring the screens into $tour"
    # The tour's snapshot and clip go into folders of its own, not the user's pictures and videos.
    mkdir -p "$work/config" "$work/pictures" "$work/videos"
    printf 'XDG_PICTURES_DIR="%s"\nXDG_VIDEOS_DIR="%s"\n' "$work/pictures" "$work/videos" > "$work/config/user-dirs.dirs"
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen "$BUILD/otthon" --settings "$work/otthon.ini" --history "$work/history.sqlite" --tour "$tour" ${DEMO_LANG:+--lang "$DEMO_LANG"}
fi
