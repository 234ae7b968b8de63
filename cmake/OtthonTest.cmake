# otthon_add_test(NAME name SOURCES ... LIBS ... [ENV k=v ...] [TIMEOUT s] [LABELS ...] [NETNS]
#                 [WRAPPER command ...] [ARGS ...] [TARGET executable])
# WRAPPER runs the test through that command (which sets up what the test needs and runs it).
# ARGS go to the test executable (test functions or rows of its own, say); TARGET registers another test
# of an executable made by an earlier call, instead of building one, so one executable's parts run side
# by side.
# NETNS runs the test in network and mount namespaces of its own with loopback up, so it may bind
# the controller and camera ports (670 to 674) and a name server's, and mount over system files
# (/etc/resolv.conf), without touching other tests or the machine.
# Builds one QtTest executable under build/tests and registers it with ctest.
# Tests run offscreen, with the build tree's tools on reach through OTTHON_BUILD_DIR, and away from
# any desktop session (its keyring stays untouched; the keyring test brings a session of its own).
function(otthon_add_test)
  cmake_parse_arguments(T "NETNS" "NAME;TIMEOUT;TARGET" "SOURCES;LIBS;ENV;LABELS;WRAPPER;ARGS" ${ARGN})
  if(NOT T_TARGET)
    set(T_TARGET ${T_NAME})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    otthon_test_precompile(${T_NAME})
  endif()
  if(T_NETNS)
    add_test(NAME ${T_NAME} COMMAND unshare --user --map-root-user --net --mount
             sh -c "ip link set lo up && exec \"$0\" \"$@\"" $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
  elseif(T_WRAPPER)
    add_test(NAME ${T_NAME} COMMAND ${T_WRAPPER} $<TARGET_FILE:${T_TARGET}> ${T_ARGS})
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_TARGET} ${T_ARGS})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;DBUS_SESSION_BUS_ADDRESS=;${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  otthon_sanitized_test(${T_NAME})
endfunction()

# In a sanitized build a test has three times its time-out (sanitized code runs several times slower)
# and this tree's sanitizer options, whoever starts it (CI, a developer). They go in front of options
# already in the environment, so those win (verbosity=1, say).
# - LeakSanitizer: leaks inside system libraries are suppressed in cmake/sanitizers/lsan.supp, each with
#   its reason; nothing of ours.
# - ThreadSanitizer: Qt, GLib and the other system libraries are not built for it, and their own locks
#   (futexes) are invisible to it, so memory they hand between their own threads (QtTest's watchdog,
#   Qt's thread pool, the QML loader, GLib's wake-up descriptors) looks unguarded. It therefore ignores
#   what those libraries do themselves through its interceptors (their new/delete, malloc/free, memcpy,
#   read/write); every access made by our code and every lock of ours are still checked. A test that
#   starts a program (ffmpeg, the simulators, the sound tools) does so from a process with threads: the
#   child is let through until it runs that program.
# - Reports name their frames through llvm-symbolizer (the one of the compiler's version first), given
#   by its path: the sanitizers' own search of PATH finds none on a machine with only the versioned one.
# - LeakSanitizer's stacks are unwound the slow way: Qt is built without frame pointers, so the fast
#   unwinder stops at the first Qt frame, and a leak inside Qt would not say which of our calls made it.
set(OTTHON_SANITIZER_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizers)
string(REGEX MATCH "^[0-9]+" otthon_compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
find_program(OTTHON_LLVM_SYMBOLIZER NAMES llvm-symbolizer-${otthon_compiler_major} llvm-symbolizer-14 llvm-symbolizer
             PATHS /usr/lib/llvm-${otthon_compiler_major}/bin /usr/lib/llvm-14/bin)
function(otthon_sanitized_test test)
  if(NOT OTTHON_SANITIZE)
    return()
  endif()
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout)
    set(timeout 300)
  endif()
  math(EXPR timeout "${timeout} * 3")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
  set(options "")
  set(symbolizer "")
  if(OTTHON_LLVM_SYMBOLIZER)
    set(symbolizer "external_symbolizer_path=${OTTHON_LLVM_SYMBOLIZER}:")
  endif()
  if(OTTHON_SANITIZE MATCHES "address")
    list(APPEND options
      "ASAN_OPTIONS=string_prepend:detect_leaks=1:strict_init_order=1:check_initialization_order=1:${symbolizer}"
      "LSAN_OPTIONS=string_prepend:suppressions=${OTTHON_SANITIZER_SUPPRESSIONS}/lsan.supp:print_suppressions=0:\
fast_unwind_on_malloc=0:")
  endif()
  if(OTTHON_SANITIZE MATCHES "undefined")
    list(APPEND options "UBSAN_OPTIONS=string_prepend:print_stacktrace=1:halt_on_error=1:${symbolizer}")
  endif()
  if(OTTHON_SANITIZE MATCHES "thread")
    list(APPEND options "TSAN_OPTIONS=string_prepend:ignore_noninstrumented_modules=1:halt_on_error=1:\
second_deadlock_stack=1:die_after_fork=0:${symbolizer}")
  endif()
  set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${options}")
endfunction()
