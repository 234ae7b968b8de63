#!/bin/sh
# A wall panel in a bare X session (an X server of the test's own, no window manager): --fullscreen fills
# the whole screen; while it runs, the X server's own screensaver is off (the panel rests by itself); on
# quitting, the server's settings are as they were.
# Usage: kiosk_x11.sh BUILD
set -eu
BUILD=$1
dir=$(mktemp -d)
display=:$((200 + $$ % 500))
cleanup() {
    [ -n "${client:-}" ] && kill "$client" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to 20 s for a command to succeed.
await() {
    i=0
    until "$@" >/dev/null 2>&1; do
        i=$((i + 1)); [ "$i" -lt 200 ] || return 1
        sleep 0.1
    done
}

Xvfb "$display" -screen 0 800x1280x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
await xset q || fail "the X server did not start"
xset s 600 600
printf '[General]\ndirectoryHost=127.0.0.1:9\ninstallationId=demo\ncameraPassword=x\n' > "$dir/otthon.ini"
chmod 600 "$dir/otthon.ini"
env -u QT_QPA_PLATFORM "$BUILD/otthon" --fullscreen --settings "$dir/otthon.ini" --no-history >"$dir/out" 2>&1 &
client=$!
await xdotool search --name '^Otthon$' || { cat "$dir/out" >&2; fail "no window"; }
window=$(xdotool search --name '^Otthon$' | head -1)
fills() { xdotool getwindowgeometry "$window" | grep -q 'Geometry: 800x1280'; }
await fills || fail "the window does not fill the screen: $(xdotool getwindowgeometry "$window")"
saverOff() { xset q | grep -q 'timeout:  0 '; }
await saverOff || fail "the X server's screensaver still blanks: $(xset q | grep timeout)"
xdotool mousemove 400 640 key ctrl+q
await sh -c "! kill -0 $client" || fail "Ctrl+Q did not end the program"
client=
xset q | grep -q 'timeout:  600 ' || fail "the screensaver was not given back: $(xset q | grep timeout)"
echo "PASS: full screen on a bare X server, the screensaver off while it runs and given back after"
