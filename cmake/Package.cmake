# `make package`: a Debian package of what `cmake --install` places, depending on Debian's runtime
# packages. The libraries the program links come from dpkg-shlibdeps; the QML modules and plugins it
# loads at run time are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME otthon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch client for the household's home controller")
# One text: two quoted pieces in set() would make a list, joined with a ';' in the package. Its lines stay
# within 80 characters, as the package's control file wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Shows the house on four swipeable pages kept current every second, switches\n"
    "lamps, the gate, the alarm and the pool devices, edits the irrigation\n"
    "schedule, shows the cameras with sound and warns of what lasts too long.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Otthon project <otthon@otthon.example.org>")
# The program without its debug information: a twentieth of its size.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtqml-workerscript, qml6-module-qtquick-virtualkeyboard, qt6-virtualkeyboard-plugin, \
qml6-module-qt-labs-folderlistmodel, libqt6svg6, qt6-qpa-plugins, libqt6sql6-sqlite, qml6-module-qtquick-shapes, \
qt6-wayland")
# The keyring is reached through libsecret, which the keyring library opens at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsecret-1-0")
# Only the program itself: the simulators and the tests stay in the build tree.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
