#!/bin/sh
# The program's accessibility tree, read as a screen reader reads it: a session bus and the
# accessibility bus of their own (dbus-run-session, at-spi-bus-launcher), an X server of its
# own (Xvfb), the simulated house on 127.0.0.1:670, the program on its first page. walk.py then
# finds the gate by its name and role, presses it through the accessibility interface, and
# this script checks that the gate's command reached the house. walk.py then reads out every page
# and screen (names, disabled states, what a screen covers, the alert). Then the settings screen, with
# a password filled in: the field is there by its name, the password nowhere in the tree.
#
# Usage (inside a network namespace, under dbus-run-session): run.sh BUILD
set -eu
BUILD=$1
HERE=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits (at most 20 s) until the command succeeds.
await() {
    i=0
    until "$@" >/dev/null 2>&1; do
        i=$((i + 1))
        if [ "$i" -ge 200 ]; then echo "accessibility: timed out waiting for: $*" >&2; return 1; fi
        sleep 0.1
    done
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids="$pids $!"
# The X server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 5 -screen 0 480x800x24 -nolisten tcp 5> "$work/display" 2> "$work/xvfb.log" &
pids="$pids $!"
await test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

"$BUILD/homesim" --directory-port 8670 --installation-id a11y --no-drift --schedule --log "$work/requests.log" \
    > "$work/homesim.out" 2>&1 &
pids="$pids $!"
await grep -q "controller on" "$work/homesim.out"

umask 077
cat > "$work/otthon.ini" <<INI
[General]
directoryHost=127.0.0.1:8670
installationId=a11y
cameraPassword=x
INI
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    "$BUILD/otthon" --settings "$work/otthon.ini" --history "$work/history.sqlite" --lang hu > "$work/otthon.out" 2>&1 &
otthon_pid=$!
pids="$pids $otthon_pid"
# The gate takes commands once the house has answered a poll and the page has shown it: walk.py waits
# (with a deadline) until the gate is enabled and says its state.
await grep -q "GET /nuvra/nuvra.php HTTP" "$work/requests.log"

if ! /usr/bin/python3 "$HERE/walk.py"; then
    echo "--- program output" >&2; cat "$work/otthon.out" >&2
    exit 1
fi
if ! await grep -q "GET /nuvra/nuvra.php?dt=light:I8 HTTP" "$work/requests.log"; then
    echo "accessibility: the gate's press did not send the gate command; the house saw:" >&2
    cat "$work/requests.log" >&2
    exit 1
fi
echo "accessibility: the gate's press action sent ?dt=light:I8"

# Every page and screen in turn, read out as a screen reader reads it.
if ! /usr/bin/python3 "$HERE/walk.py" audit "http://127.0.0.1:8670/control?"; then
    echo "--- program output" >&2; cat "$work/otthon.out" >&2
    exit 1
fi

# The settings screen, opened by itself for an incomplete file, with the password already filled in.
kill "$otthon_pid"
cat > "$work/incomplete.ini" <<INI
[General]
directoryHost=127.0.0.1:8670
cameraPassword=titok-a11y-42
INI
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    "$BUILD/otthon" --settings "$work/incomplete.ini" --no-history --lang hu > "$work/settings.out" 2>&1 &
pids="$pids $!"
if ! /usr/bin/python3 "$HERE/walk.py" secret titok-a11y-42; then
    echo "--- program output" >&2; cat "$work/settings.out" >&2
    exit 1
fi
