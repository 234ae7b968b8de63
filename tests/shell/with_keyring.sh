#!/bin/sh
# Runs a command in a D-Bus session of its own with a Secret Service: gnome-keyring-daemon with a
# fresh login keyring in a temporary folder, unlocked with a test password. Everything ends with it.
# Usage: with_keyring.sh COMMAND [ARGS...]
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
dbus-run-session -- sh -c '
    printf "teszt-jelszo" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' sh "$@"
