# Installing for desktop players: `cmake --install BUILD --prefix PREFIX`.
#   PREFIX/share/locale/LANG/LC_MESSAGES/plumbix.mo   the game's words in each language
#   PREFIX/lib/plumbix/plumbix            the game
#   PREFIX/share/plumbix/                 its data: font.ttf, graphics, sound, music, levels, skins, locale
#   PREFIX/bin/plumbix                    the launcher: prepares the player's own folder and starts the game there
#   PREFIX/bin/plumbix-level              the level tool
#   PREFIX/share/applications/plumbix.desktop, PREFIX/share/metainfo/ (AppStream),
#   PREFIX/share/icons/hicolor/*/apps/plumbix.{png,svg}, PREFIX/share/man/man6/plumbix{,-level}.6.gz
# With PLUMBIX_DEBIAN the folders follow Debian's games instead (cmake/debian.cmake):
#   /usr/games/plumbix, /usr/games/plumbix-level, /usr/lib/games/plumbix/plumbix, /usr/share/games/plumbix/
# The launcher finds the game and its data from its own place, so the
# installed tree can be moved as a whole.
if(PLUMBIX_DEBIAN)
  set(CMAKE_INSTALL_BINDIR "games" CACHE PATH "Folder of the commands, relative to the installation prefix")
  set(plumbix_gamedir "lib/games/plumbix")
  set(plumbix_datadir "share/games/plumbix")
else()
  set(plumbix_gamedir "lib/plumbix")
  set(plumbix_datadir "share/plumbix")
endif()
include(GNUInstallDirs)

set(PLUMBIX_INSTALL_GAMEDIR "${plumbix_gamedir}" CACHE STRING
  "Folder of the game's binary, relative to the installation prefix")
set(PLUMBIX_INSTALL_DATADIR "${plumbix_datadir}" CACHE STRING
  "Folder of the game's data, relative to the installation prefix")
foreach(dir CMAKE_INSTALL_BINDIR PLUMBIX_INSTALL_GAMEDIR PLUMBIX_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix: the launcher finds the game from its own place")
  endif()
endforeach()

# The launcher, with the folders filled in and the display check carried
# inside, so that bin/plumbix stands on its own.
file(RELATIVE_PATH PLUMBIX_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
set(PLUMBIX_INSTALL_LOCALEDIR ${CMAKE_INSTALL_LOCALEDIR})
if(IS_ABSOLUTE "${PLUMBIX_INSTALL_LOCALEDIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_LOCALEDIR must be relative to the prefix: the launcher finds the catalogues from its own place")
endif()
file(READ ${CMAKE_SOURCE_DIR}/dist/need-display.sh PLUMBIX_DISPLAY_CHECK)
string(REGEX REPLACE "^#![^\n]*\n" "" PLUMBIX_DISPLAY_CHECK "${PLUMBIX_DISPLAY_CHECK}")
string(STRIP "${PLUMBIX_DISPLAY_CHECK}" PLUMBIX_DISPLAY_CHECK)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/need-display.sh)
configure_file(${CMAKE_SOURCE_DIR}/dist/plumbix-launcher.sh ${CMAKE_BINARY_DIR}/dist/plumbix @ONLY)

install(TARGETS plumbix RUNTIME DESTINATION ${PLUMBIX_INSTALL_GAMEDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/plumbix DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET plumbix-level)
  install(TARGETS plumbix-level RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # `render` draws with the installed pictures when run elsewhere.
  file(RELATIVE_PATH plumbix_bin_to_data /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${PLUMBIX_INSTALL_DATADIR})
  target_compile_definitions(plumbix-level PRIVATE PLUMBIX_INSTALLED_DATA="${plumbix_bin_to_data}")
endif()

# The data as the build assembled it in the run directory. The asset tools
# make graphics, skins, sound and music; a build without the tools has none
# of them, and the game then cannot start (graphics) or stays silent.
if(PLUMBIX_DEBIAN)
  # Debian ships the font in fonts-dejavu-extra: a link to it, no copy.
  file(RELATIVE_PATH plumbix_font_link ${CMAKE_INSTALL_PREFIX}/${PLUMBIX_INSTALL_DATADIR} ${PLUMBIX_FONT_SOURCE})
  install(CODE "
    set(font \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PLUMBIX_INSTALL_DATADIR}/font.ttf\")
    message(STATUS \"Installing: \${font} -> ${plumbix_font_link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PLUMBIX_INSTALL_DATADIR}\")
    file(REMOVE \"\${font}\")
    file(CREATE_LINK \"${plumbix_font_link}\" \"\${font}\" SYMBOLIC)")
else()
  install(FILES ${PLUMBIX_RUN_DIR}/font.ttf DESTINATION ${PLUMBIX_INSTALL_DATADIR})
endif()
# The window's icon (the menu icon, copied there by the asset tool's step).
install(FILES ${PLUMBIX_RUN_DIR}/icon.png DESTINATION ${PLUMBIX_INSTALL_DATADIR} OPTIONAL)
foreach(dir graphics skins sound music levels)
  install(DIRECTORY ${PLUMBIX_RUN_DIR}/${dir} DESTINATION ${PLUMBIX_INSTALL_DATADIR} OPTIONAL)
endforeach()
# locale: each language's pictures with words (locale/LANG/graphics, skins);
# its catalogue goes where the system keeps every program's (below), and the
# launcher joins the two in the player's folder.
install(DIRECTORY ${PLUMBIX_RUN_DIR}/locale DESTINATION ${PLUMBIX_INSTALL_DATADIR} OPTIONAL
  PATTERN LC_MESSAGES EXCLUDE)
# The catalogues of the game's words where the system keeps every program's
# (PREFIX/share/locale/LANG/LC_MESSAGES/plumbix.mo).
install(DIRECTORY ${PLUMBIX_RUN_DIR}/locale/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR} OPTIONAL
  FILES_MATCHING PATTERN "plumbix.mo" PATTERN graphics EXCLUDE PATTERN skins EXCLUDE)
install(CODE "
  if(NOT EXISTS \"${PLUMBIX_RUN_DIR}/graphics\")
    message(WARNING \"Installing Plumbix without its pictures (${PLUMBIX_RUN_DIR}/graphics): build with PLUMBIX_TOOLS=ON first\")
  endif()")

# The menu entry, its icons at every size (drawn by the asset tool) and the
# software centres' page (AppStream).
include(${CMAKE_SOURCE_DIR}/cmake/metainfo.cmake)
install(FILES ${PLUMBIX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons OPTIONAL)
install(FILES ${PLUMBIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, compressed as man and Debian expect them.
foreach(page plumbix.6 plumbix-level.6)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${page}.gz
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/dist/man/${page} > ${CMAKE_BINARY_DIR}/dist/${page}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND plumbix_man_pages ${CMAKE_BINARY_DIR}/dist/${page}.gz)
endforeach()
add_custom_target(plumbix_man ALL DEPENDS ${plumbix_man_pages})
install(FILES ${plumbix_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
