# otthon_add_test(NAME name SOURCES ... LIBS ... [ENV k=v ...] [TIMEOUT s] [LABELS ...] [NETNS]
#                 [WRAPPER command ...])
# WRAPPER runs the test through that command (which sets up what the test needs and runs it).
# NETNS runs the test in a network namespace of its own with loopback up, so it may bind
# the controller and camera ports (670 to 674) without clashing with other tests.
# Builds one QtTest executable under build/tests and registers it with ctest.
# Tests run offscreen, with the build tree's tools on reach through OTTHON_BUILD_DIR, and away from
# any desktop session (its keyring stays untouched; the keyring test brings a session of its own).
function(otthon_add_test)
  cmake_parse_arguments(T "NETNS" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS;WRAPPER" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    OTTHON_BUILD_DIR="${CMAKE_BINARY_DIR}" OTTHON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(T_NETNS)
    add_test(NAME ${T_NAME} COMMAND unshare --user --map-root-user --net
             sh -c "ip link set lo up && exec \"$0\"" $<TARGET_FILE:${T_NAME}>)
  elseif(T_WRAPPER)
    add_test(NAME ${T_NAME} COMMAND ${T_WRAPPER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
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
endfunction()
