# Sourced by .ci/run and scripts/sanitizer-stress.sh: which tests the ThreadSanitizer folder builds
# and runs (the threaded areas: camera, audio, toolkit, history), as a ctest name pattern.
# shellcheck shell=bash
TSAN_TESTS='^tst_(ui|camera|audio|history)_'
# Left out: the name lookup test. Its lookups run in the C library's own helper threads, which
# ThreadSanitizer does not see being created; their first allocation crashes its runtime. Our side of a
# lookup is one thread polling; the asynchronous lookup itself is the library's.
TSAN_EXCLUDE='^tst_camera_name_lookup$'
