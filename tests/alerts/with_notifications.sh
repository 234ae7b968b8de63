#!/bin/sh
# Runs a command in a D-Bus session of its own where a stand-in notification server answers; the command
# finds its log of calls in NOTIFICATIONS_LOG. Everything ends with it.
# Usage: with_notifications.sh COMMAND [ARGS...]
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export NOTIFICATIONS_LOG="$dir/calls"
: > "$NOTIFICATIONS_LOG"
dbus-run-session -- sh -c '
    /usr/bin/python3 "$0" "$NOTIFICATIONS_LOG" &
    i=0
    until grep -q owned "$NOTIFICATIONS_LOG"; do
        i=$((i + 1)); [ "$i" -lt 100 ] || { echo "the stand-in notification server did not start" >&2; exit 1; }
        sleep 0.1
    done
    exec "$@"' "$(dirname "$0")/notifications_standin.py" "$@"
