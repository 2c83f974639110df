# SPDX-License-Identifier: MIT
# Where `cmake --install` and the Debian package put things, on top of
# GNUInstallDirs: programs in bin/, libunrar.so in a private folder of the
# library folder (lib/<multiarch>/quillfen), which only our programs search:
# the library's name is common, and no other package's program should load
# ours, nor ours another. The programs' installed run path
# (CMAKE_INSTALL_RPATH, set in the top-level CMakeLists.txt) reaches it
# relative to $ORIGIN, so an installed tree works wherever its prefix is.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(QUILLFEN_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/quillfen)
else()
  set(QUILLFEN_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/quillfen)
endif()
file(RELATIVE_PATH QUILLFEN_BIN_TO_PRIVATE_LIB ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUILLFEN_PRIVATE_LIBDIR})

# Where bash-completion looks for completions of commands it loads on demand.
set(QUILLFEN_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The reverse-domain id of the desktop program: the desktop entry's file
# name, the AppStream component id and the metainfo file's name.
set(QUILLFEN_APP_ID io.github.quillfen.Quillfen)

# quillfen_add_manual_page(TARGET PAGE)
#   Fills in the version of PAGE.in (a roff manual page in section 1),
#   compresses it as Debian installs manual pages and installs it. TARGET
#   depends on the page, so building the program builds its page.
function(quillfen_add_manual_page target page)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${page}.in)
  set(filled ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  configure_file(${source} ${filled} @ONLY)
  add_custom_command(OUTPUT ${filled}.gz
    COMMAND gzip -9 -n -k -f ${filled}
    DEPENDS ${filled}
    COMMENT "Compressing manual page ${page}"
    VERBATIM)
  add_custom_target(${target}_manual_page DEPENDS ${filled}.gz)
  add_dependencies(${target} ${target}_manual_page)
  install(FILES ${filled}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
