#!/bin/sh
# Runs a command in a D-Bus session of its own whose Secret Service asks a question that nobody answers
# (unanswered_keyring.py). Everything ends with it. Usage: with_unanswered_keyring.sh COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
dbus-run-session -- sh -c '
    /usr/bin/python3 "$0" > "$HOME/keyring.out" 2>&1 &
    i=0
    until grep -q ready "$HOME/keyring.out"; do
        i=$((i + 1))
        if [ "$i" -ge 200 ]; then echo "the keyring stand-in did not start:" >&2; cat "$HOME/keyring.out" >&2; exit 1; fi
        sleep 0.1
    done
    exec "$@"' "$here/unanswered_keyring.py" "$@"
