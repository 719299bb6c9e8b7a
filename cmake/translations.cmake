# The game's words in other languages: po/LANG.po for each language of
# po/LINGUAS, compiled with msgfmt into the run directory's
# "./locale/LANG/LC_MESSAGES/plumbix.mo", where the game reads them.
# `cmake --build build --target plumbix-pot` makes the template po/plumbix.pot
# with xgettext from the sources (the game's, and the asset tool's, whose
# words are drawn into each language's pictures: tools/artgen), the web
# page's scripts, the AppStream file and the menu entry; msgmerge then brings
# each po file up to it.
find_program(PLUMBIX_MSGFMT msgfmt)
find_program(PLUMBIX_XGETTEXT xgettext)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS PLUMBIX_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(PLUMBIX_CATALOGUES "")
if(PLUMBIX_MSGFMT)
  foreach(language ${PLUMBIX_LANGUAGES})
    string(STRIP "${language}" language)
    set(mo ${PLUMBIX_RUN_DIR}/locale/${language}/LC_MESSAGES/plumbix.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PLUMBIX_RUN_DIR}/locale/${language}/LC_MESSAGES
      COMMAND ${PLUMBIX_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${language}.po
      DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
      COMMENT "Compiling the ${language} catalogue"
      VERBATIM)
    list(APPEND PLUMBIX_CATALOGUES ${mo})
  endforeach()
  add_custom_target(plumbix_catalogues ALL DEPENDS ${PLUMBIX_CATALOGUES})
  add_dependencies(plumbix plumbix_catalogues)
else()
  message(STATUS "msgfmt (gettext) not found: the game speaks English only")
endif()

# The rules that tell xgettext which words of an AppStream file are shown.
file(GLOB plumbix_its_folders /usr/share/gettext-*/its)
find_file(PLUMBIX_METAINFO_ITS metainfo.its PATHS ${plumbix_its_folders} /usr/share/gettext/its NO_DEFAULT_PATH)
find_program(PLUMBIX_MSGCAT msgcat)
if(PLUMBIX_XGETTEXT AND PLUMBIX_MSGCAT AND PLUMBIX_METAINFO_ITS)
  file(GLOB_RECURSE PLUMBIX_WORD_SOURCES CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  list(FILTER PLUMBIX_WORD_SOURCES EXCLUDE REGEX "^src/platform/web/")
  list(SORT PLUMBIX_WORD_SOURCES)
  # The words the asset tool draws into pictures, each with the context
  # "picture" (cmake/picture_context.cmake).
  file(GLOB PLUMBIX_PICTURE_WORD_SOURCES CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp ${CMAKE_SOURCE_DIR}/tools/artgen/*.h)
  list(SORT PLUMBIX_PICTURE_WORD_SOURCES)
  add_custom_target(plumbix-pot
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
    COMMAND ${PLUMBIX_XGETTEXT} --force-po --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=NTr:1,2 --keyword=N_
      --add-comments=TRANSLATORS: --package-name=plumbix --msgid-bugs-address=plumbix@localhost
      --sort-by-file -o ${CMAKE_BINARY_DIR}/po/game.pot ${PLUMBIX_WORD_SOURCES}
    COMMAND ${PLUMBIX_XGETTEXT} --force-po --from-code=UTF-8 --language=JavaScript --keyword=tr --keyword=trWith
      --keyword=N_ --add-comments=TRANSLATORS: --package-name=plumbix
      -o ${CMAKE_BINARY_DIR}/po/page.pot src/platform/web/page/load.js src/platform/web/page/page.js
    COMMAND ${PLUMBIX_XGETTEXT} --force-po --from-code=UTF-8 --language=C++ --keyword=N_
      --add-comments=TRANSLATORS: --package-name=plumbix --sort-by-file
      -o ${CMAKE_BINARY_DIR}/po/pictures.pot ${PLUMBIX_PICTURE_WORD_SOURCES}
    COMMAND ${CMAKE_COMMAND} -DPOT=${CMAKE_BINARY_DIR}/po/pictures.pot -P ${CMAKE_SOURCE_DIR}/cmake/picture_context.cmake
    COMMAND ${PLUMBIX_XGETTEXT} --its=${PLUMBIX_METAINFO_ITS} --package-name=plumbix
      -o ${CMAKE_BINARY_DIR}/po/metainfo.pot dist/plumbix.metainfo.xml.in
    COMMAND ${PLUMBIX_XGETTEXT} --language=Desktop --package-name=plumbix
      -o ${CMAKE_BINARY_DIR}/po/desktop.pot dist/plumbix.desktop
    COMMAND ${PLUMBIX_MSGCAT} --sort-by-file -o ${CMAKE_SOURCE_DIR}/po/plumbix.pot
      ${CMAKE_BINARY_DIR}/po/game.pot ${CMAKE_BINARY_DIR}/po/pictures.pot ${CMAKE_BINARY_DIR}/po/page.pot
      ${CMAKE_BINARY_DIR}/po/metainfo.pot ${CMAKE_BINARY_DIR}/po/desktop.pot
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making the template po/plumbix.pot from the sources"
    VERBATIM)
endif()
