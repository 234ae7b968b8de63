# otthon_qml_module(<library> <uri> QML_FILES ... [DEPENDENCIES ...] [other qt_add_qml_module options])
#
# An area's QML as one module: compiled ahead (qmlcachegen), its C++ types declared with QML_ELEMENT and
# friends, linted by the target <library>_qmllint (all of them: all_qmllint). No plugin: the program and
# the tests link the library itself, and the area's registration calls qml_register_types_<uri>(). The
# files sit under the resource import path every engine searches, at qrc:/qt-project.org/imports/<uri
# as a path>/qml/ (see ui::qmlFile).
#
# A declared class names its base class with its namespace (`class Label : public ui::View`): Qt 6.4's
# type registrar finds a base only so, and QML's tools would not know the inherited properties.
function(otthon_qml_module target uri)
  string(REPLACE "." "/" path ${uri})
  qt_add_qml_module(${target}
    URI ${uri}
    VERSION 1.0
    NO_PLUGIN
    RESOURCE_PREFIX /qt-project.org/imports
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path}
    ${ARGN})
endfunction()
