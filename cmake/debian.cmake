# The Debian package, with CPack's DEB generator (scripts/package.sh runs it):
# the installation of cmake/install.cmake in Debian's games layout, plus the
# copyright file and the changelog. Dependencies come from the binaries
# (dpkg-shlibdeps), but for the font, which no binary names.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "The Debian package installs into /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr")
endif()

set(PLUMBIX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/plumbix)
install(FILES ${CMAKE_SOURCE_DIR}/dist/debian/copyright DESTINATION ${PLUMBIX_DOCDIR})
# A native package (its version has no Debian revision): the changelog is
# changelog.gz, compressed without a time stamp.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND gzip -9n -c ${PLUMBIX_CHANGELOG} > ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DEPENDS ${PLUMBIX_CHANGELOG}
  COMMENT "Compressing the changelog")
add_custom_target(plumbix_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${PLUMBIX_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumbix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs stripped as Debian's own tools strip them (dh_strip): no
# symbols, no compiler's comment.
install(CODE "
  foreach(program ${CMAKE_INSTALL_BINDIR}/plumbix-level ${PLUMBIX_INSTALL_GAMEDIR}/plumbix)
    set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\")
    if(EXISTS \"\${file}\")
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
        \"\${file}\" RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR \"strip \${file} failed\")
      endif()
    endif()
  endforeach()")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Plumbix developers <plumbix@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The extended description (CPack puts the summary above it and writes it in
# dpkg's format).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Plumbix is a puzzle game: every level is a board of tube tiles with one
water source. Turn tiles, slide rows and columns, or both, until every tube
is joined to its neighbours and the water from the source fills them all.

Three game types (rotating, sliding, and both) each have tutorial, easy,
medium and hard level sets, custom levels and random levels in three sizes.
Made for a Linux handheld with a 320x240 screen, it plays with a keyboard, a
mouse or a gamepad. The package also holds plumbix-level, a tool that checks,
solves and draws levels for level authors.")
include(CPack)
