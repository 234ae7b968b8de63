#!/bin/sh
# A wall panel under a Wayland compositor without a GPU (weston's headless backend, its software renderer):
# the window fills the output, draws no title bar of its own, and its picture follows the house (the gate
# opened at the simulated house shows), which a renderer that never redraws on Wayland would not.
# Runs in a network namespace of its own: the simulated house takes its real port (670).
# Usage: kiosk_wayland.sh BUILD
set -eu
BUILD=$1
dir=$(mktemp -d)
cleanup() {
    for pid in ${client:-} ${compositor:-} ${house:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
await() {
    i=0
    until "$@" >/dev/null 2>&1; do
        i=$((i + 1)); [ "$i" -lt 300 ] || return 1
        sleep 0.1
    done
}
export XDG_RUNTIME_DIR="$dir/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-otthon

"$BUILD/homesim" --directory-port 8670 --installation-id demo --no-drift >"$dir/house" 2>&1 &
house=$!
await grep -q "controller on" "$dir/house" || fail "the simulated house did not start"
# The desktop shell, as the kiosk shell's headless output gives no screenshots; the program asks for full
# screen itself.
weston --backend=headless-backend.so --use-pixman --shell=desktop-shell.so --width=600 --height=800 \
    --socket="$WAYLAND_DISPLAY" --debug >"$dir/weston" 2>&1 &
compositor=$!
await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$dir/weston")"
printf '[General]\ndirectoryHost=127.0.0.1:8670\ninstallationId=demo\ncameraPassword=x\n' >"$dir/otthon.ini"
chmod 600 "$dir/otthon.ini"
QT_QPA_PLATFORM=wayland "$BUILD/otthon" --fullscreen --settings "$dir/otthon.ini" --no-history >"$dir/client" 2>&1 &
client=$!

# A screenshot of the output into $dir/$1.png.
shot() {
    rm -f "$dir"/wayland-screenshot-*.png
    (cd "$dir" && weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$dir"/wayland-screenshot-*.png "$dir/$1.png"
}
pixel() { convert "$dir/$1.png" -format "%[pixel:p{$2}]" info:; }
# The page covers the output: dark all over, where weston's own desktop is a light grey.
shown() { shot "$1" && [ "$(convert "$dir/$1.png" -colorspace gray -format '%[fx:mean < 0.35]' info:)" = 1 ]; }
await shown before || { cat "$dir/client" >&2; fail "no page on the output"; }
[ "$(identify -format %wx%h "$dir/before.png")" = 600x800 ] || fail "the output is not 600x800"
# No title bar once the window is up: the page's header reaches the output's top edge (the same colour above
# and below where a title bar would end).
bare() { shot before && [ "$(pixel before 560,3)" = "$(pixel before 560,45)" ]; }
await bare || fail "a title bar over the page: $(pixel before 560,3) above $(pixel before 560,45)"

curl -fsS "http://127.0.0.1:670/nuvra/nuvra.php?dt=light:I8" >/dev/null
changed() { shot after && [ "$(compare -metric AE "$dir/before.png" "$dir/after.png" null: 2>&1 || true)" -gt 500 ]; }
await changed || fail "the picture did not follow the gate"
echo "PASS: full screen on Wayland without a GPU, no title bar, the picture follows the house"
