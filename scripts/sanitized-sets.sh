# Sourced by .ci/run and scripts/sanitizer-stress.sh: which tests the ThreadSanitizer folder builds
# and runs (the threaded areas: camera, audio, toolkit), as a ctest name pattern.
# shellcheck shell=bash
TSAN_TESTS='^tst_(ui|camera|audio)_'
