# Precompiled headers: the Qt headers nearly every file reads are parsed once for a library (and once for
# all the tests) instead of once for each file, which is most of a file's compile time here.
#
# A compiler cache keeps caching such files when it is told that they are built against a precompiled
# header (its "sloppiness", set where the top-level file picks the cache up).

# What the program's files read, by the Qt module a library is built on.
set(OTTHON_PCH_CORE <QByteArray> <QDateTime> <QHash> <QList> <QLoggingCategory> <QObject> <QPointer> <QString>
    <QStringList> <QTimer> <QUrl> <QVariant> <functional> <memory> <optional> <vector>)
set(OTTHON_PCH_QUICK ${OTTHON_PCH_CORE} <QColor> <QImage> <QQuickItem> <QQuickWindow> <QtQml/qqmlregistration.h>
    <QtQml/qqmllist.h>)

# otthon_precompile(target [QUICK]): the library's own precompiled header, with the Qt Quick headers where
# the library is built on Qt Quick.
function(otthon_precompile target)
  cmake_parse_arguments(P "QUICK" "" "" ${ARGN})
  if(P_QUICK)
    target_precompile_headers(${target} PRIVATE ${OTTHON_PCH_QUICK})
  else()
    target_precompile_headers(${target} PRIVATE ${OTTHON_PCH_CORE})
  endif()
endfunction()

# The tests' one precompiled header, made by a small library of its own that every test reuses. A header
# made for one set of macros serves only files built with the same ones where the header reads them: so every
# test is built on Qt Test, Gui and Network alike, and Qt Test's two folder macros are the same for all
# (they serve QFINDTESTDATA, which no test uses). Only GCC shares a header between targets whose other macros
# differ (clang refuses it), so the sanitized builds, made with clang, parse the headers in each file.
set(OTTHON_PCH_TESTS ${OTTHON_PCH_CORE} <QSignalSpy> <QTemporaryDir> <QTest>)
function(otthon_test_pch_target)
  add_library(otthon_test_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/TestPch.cpp)
  otthon_test_build_alike(otthon_test_pch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(otthon_test_pch PRIVATE ${OTTHON_PCH_TESTS})
  endif()
endfunction()

# What makes a test's files fit the tests' precompiled header.
function(otthon_test_build_alike target)
  target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Gui Qt6::Network)
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_SOURCEDIR "-DQT_TESTCASE_SOURCEDIR=\"${CMAKE_SOURCE_DIR}/tests\"")
  target_compile_definitions(${target} PRIVATE
    OTTHON_BUILD_DIR="${CMAKE_BINARY_DIR}" OTTHON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

function(otthon_test_precompile target)
  otthon_test_build_alike(${target})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM otthon_test_pch)
  endif()
endfunction()
