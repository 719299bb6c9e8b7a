# Installing for desktop players: `cmake --install BUILD --prefix PREFIX`.
#   PREFIX/lib/plumbix/plumbix            the game
#   PREFIX/share/plumbix/                 its data: font.ttf, graphics, sound, music, levels, skins
#   PREFIX/bin/plumbix                    the launcher: prepares the player's own folder and starts the game there
#   PREFIX/share/applications/plumbix.desktop, PREFIX/share/icons/hicolor/128x128/apps/plumbix.png
# The launcher finds the game and its data from its own place, so the
# installed tree can be moved as a whole.
include(GNUInstallDirs)

set(PLUMBIX_INSTALL_GAMEDIR "lib/plumbix" CACHE STRING
  "Folder of the game's binary, relative to the installation prefix")
set(PLUMBIX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/plumbix" CACHE STRING
  "Folder of the game's data, relative to the installation prefix")
foreach(dir CMAKE_INSTALL_BINDIR PLUMBIX_INSTALL_GAMEDIR PLUMBIX_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix: the launcher finds the game from its own place")
  endif()
endforeach()

# The launcher, with the folders filled in and the display check carried
# inside, so that bin/plumbix stands on its own.
file(RELATIVE_PATH PLUMBIX_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
file(READ ${CMAKE_SOURCE_DIR}/dist/need-display.sh PLUMBIX_DISPLAY_CHECK)
string(REGEX REPLACE "^#![^\n]*\n" "" PLUMBIX_DISPLAY_CHECK "${PLUMBIX_DISPLAY_CHECK}")
string(STRIP "${PLUMBIX_DISPLAY_CHECK}" PLUMBIX_DISPLAY_CHECK)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/need-display.sh)
configure_file(${CMAKE_SOURCE_DIR}/dist/plumbix-launcher.sh ${CMAKE_BINARY_DIR}/dist/plumbix @ONLY)

install(TARGETS plumbix RUNTIME DESTINATION ${PLUMBIX_INSTALL_GAMEDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/plumbix DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data as the build assembled it in the run directory. The asset tools
# make graphics, skins, sound and music; a build without the tools has none
# of them, and the game then cannot start (graphics) or stays silent.
install(FILES ${PLUMBIX_RUN_DIR}/font.ttf DESTINATION ${PLUMBIX_INSTALL_DATADIR})
# The window's icon (the menu icon, copied there by the asset tool's step).
install(FILES ${PLUMBIX_RUN_DIR}/icon.png DESTINATION ${PLUMBIX_INSTALL_DATADIR} OPTIONAL)
foreach(dir graphics skins sound music levels)
  install(DIRECTORY ${PLUMBIX_RUN_DIR}/${dir} DESTINATION ${PLUMBIX_INSTALL_DATADIR} OPTIONAL)
endforeach()
install(CODE "
  if(NOT EXISTS \"${PLUMBIX_RUN_DIR}/graphics\")
    message(WARNING \"Installing Plumbix without its pictures (${PLUMBIX_RUN_DIR}/graphics): build with PLUMBIX_TOOLS=ON first\")
  endif()")

# The menu entry and its icon (made by the asset tool).
install(FILES ${CMAKE_SOURCE_DIR}/dist/plumbix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/plumbix.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps OPTIONAL)
