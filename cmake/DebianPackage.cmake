# SPDX-License-Identifier: MIT
# `cpack -G DEB` in the build folder builds quillfen_<version>_amd64.deb from
# the install rules. Its dependencies are computed from the shared objects it
# ships (dpkg-shlibdeps), so installing it pulls in exactly the libraries the
# programs and libunrar.so link against, plus the one loaded at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillfen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillfen developers")
# The project has no public mail address yet, so none is made up: the field
# is the packager's, taken from -DQUILLFEN_MAINTAINER="Name <address>" or,
# as Debian's packaging tools do, from DEBFULLNAME and DEBEMAIL. Without
# either it names the project alone (and lintian asks for an address).
set(_quillfen_packager "Quillfen developers")
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if("$ENV{DEBEMAIL}" MATCHES "<")
    set(_quillfen_packager "$ENV{DEBEMAIL}")
  elseif(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(_quillfen_packager "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(_quillfen_packager "Quillfen developers <$ENV{DEBEMAIL}>")
  endif()
endif()
set(QUILLFEN_MAINTAINER "${_quillfen_packager}" CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT "${QUILLFEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for RAR archives")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillfen opens RAR archives (plain, multi-volume and self-extracting),\n\
lists their entries, tests them against their checksums, shows the\n\
archive's facts and extracts all or the selected entries into a folder.\n\
It reads archives with its own RAR library, kept private to its programs.\n\
A terminal front end, quillfen-cli, offers the same on the command line;\n\
quillfen-thumbnailer draws comic-book covers as file-manager thumbnails,\n\
quillfen-mount mounts an archive as a read-only folder, and file\n\
managers offer to extract or test an archive on a right click.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Release builds carry debugging information; the package ships without it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision: the package is quillfen <version>-1, as its changelog says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(QUILLFEN_HOME_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLFEN_HOME_PAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libunrar.so loads libcrypto.so.3 itself when the first encrypted item needs
# it (it is not linked, so dpkg-shlibdeps cannot see it): named here.
# The window does not start without a Qt platform plugin, which no program
# links against either. libuchardet0 (code-page detection of stored names) is
# linked and found by dpkg-shlibdeps too; it is named so that a build without
# shlibdeps still depends on it. quillfen-mount links libfuse3 (found by
# dpkg-shlibdeps), but a user mounts and unmounts through fusermount3.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libssl3 (>= 3.0.0), libuchardet0, qt6-qpa-plugins, fuse3")
# The SVG icon engine draws the window icon; completion of quillfen-cli's
# options needs bash-completion.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-image-formats-plugins, qt6-translations-l10n, bash-completion")
# The file-manager actions report through the window; passwords are
# remembered in the desktop's keyring, a Secret Service such as gnome-keyring
# (libsecret itself is linked and found by shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian's copyright file (machine-readable) and changelog, in the package's
# documentation folder; the changelog is compressed as Debian ships it.
set(QUILLFEN_DEB_DOC ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/deb/copyright DESTINATION ${QUILLFEN_DEB_DOC})
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb/changelog.in ${CMAKE_BINARY_DIR}/deb/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9 -n -k -f ${CMAKE_BINARY_DIR}/deb/changelog.Debian)
install(FILES ${CMAKE_BINARY_DIR}/deb/changelog.Debian.gz DESTINATION ${QUILLFEN_DEB_DOC})
include(CPack)
