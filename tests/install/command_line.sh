#!/bin/sh
# --help and --version answer without any display or platform plugin (a clean environment);
# a wrong option is refused with a pointer to --help.
# Usage: command_line.sh OTTHON VERSION
set -u
otthon=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$(env -i PATH="$PATH" "$otthon" --help 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--help exited $rc: $out"
for word in --settings --fullscreen --version --help; do
    echo "$out" | grep -q -- "$word" || fail "--help does not mention $word"
done

out=$(env -i PATH="$PATH" "$otthon" --version 2>&1); rc=$?
[ "$rc" -eq 0 ] || fail "--version exited $rc: $out"
[ "$out" = "otthon $version" ] || fail "--version printed '$out', not 'otthon $version'"

out=$(env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen "$otthon" --no-such-option 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "a wrong option exited $rc"
echo "$out" | grep -q -- "--help" || fail "a wrong option does not point to --help: $out"

# Without any display a wrong option is refused just the same (it is not Qt that gives up).
out=$(env -i PATH="$PATH" "$otthon" --bogus 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "a wrong option without a display exited $rc: $out"
[ "$out" = "otthon: Unknown option 'bogus'. See --help." ] || fail "a wrong option without a display said: $out"

# Qt's own options still pass, and an unexpected argument is refused after them.
out=$(env -i PATH="$PATH" "$otthon" -platform offscreen extra 2>&1); rc=$?
[ "$rc" -eq 2 ] || fail "an unexpected argument exited $rc: $out"
echo "$out" | grep -q "Unexpected argument 'extra'" || fail "an unexpected argument said: $out"

if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$failed"
