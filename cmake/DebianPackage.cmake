# `cpack -G DEB` in the build folder builds quillfen_<version>_amd64.deb from
# the install rules. Its dependencies are computed from the shared objects it
# ships (dpkg-shlibdeps), so installing it pulls in exactly the libraries the
# programs and libunrar.so link against, plus the one loaded at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillfen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillfen developers")
set(CPACK_PACKAGE_CONTACT "Quillfen developers <quillfen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for RAR archives")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillfen opens RAR archives (plain, multi-volume and self-extracting),\n\
lists their entries, tests them against their checksums, shows the\n\
archive's facts and extracts all or the selected entries into a folder.\n\
It reads archives with its own RAR library, libunrar.so, which is\n\
included with its C header and pkg-config file. A terminal front end,\n\
quillfen-cli, offers the same on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Release builds carry debugging information; the package ships without it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLFEN_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libunrar.so loads libcrypto.so.3 itself when the first encrypted item needs
# it (it is not linked, so dpkg-shlibdeps cannot see it): named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libssl3 (>= 3.0.0)")
# Plugins that Qt loads at run time, which no program links against: the
# SVG icon engine draws the window icon, the platform plugins show windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-qpa-plugins")
# The linker cache is refreshed through dpkg's trigger, once per run of dpkg.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/deb/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
