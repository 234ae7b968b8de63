#!/bin/sh
# Runs a command in a D-Bus session of its own where a stand-in screensaver answers; the command finds its
# log of calls in SCREENSAVER_LOG. Everything ends with it.
# Usage: with_screensaver.sh COMMAND [ARGS...]
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SCREENSAVER_LOG="$dir/calls"
: > "$SCREENSAVER_LOG"
dbus-run-session -- sh -c '
    /usr/bin/python3 "$0" "$SCREENSAVER_LOG" &
    i=0
    until grep -q owned "$SCREENSAVER_LOG"; do
        i=$((i + 1)); [ "$i" -lt 100 ] || { echo "the stand-in screensaver did not start" >&2; exit 1; }
        sleep 0.1
    done
    exec "$@"' "$(dirname "$0")/screensaver_standin.py" "$@"
