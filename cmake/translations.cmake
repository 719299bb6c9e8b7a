# The game's words in other languages: po/LANG.po for each language of
# po/LINGUAS, compiled with msgfmt into the run directory's
# "./locale/LANG/LC_MESSAGES/plumbix.mo", where the game reads them.
# `cmake --build build --target plumbix-pot` makes the template po/plumbix.pot
# from the sources with xgettext (the game's and the asset tool's, whose words
# are drawn into each language's pictures: tools/artgen); msgmerge then
# brings each po file up to it.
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

if(PLUMBIX_XGETTEXT)
  file(GLOB_RECURSE PLUMBIX_WORD_SOURCES CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
    # the words the asset tool draws into pictures
    ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp ${CMAKE_SOURCE_DIR}/tools/artgen/*.h)
  list(FILTER PLUMBIX_WORD_SOURCES EXCLUDE REGEX "^src/platform/web/")
  list(SORT PLUMBIX_WORD_SOURCES)
  add_custom_target(plumbix-pot
    COMMAND ${PLUMBIX_XGETTEXT} --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=NTr:1,2 --keyword=N_
      --add-comments=TRANSLATORS: --package-name=plumbix --msgid-bugs-address=plumbix@localhost
      --sort-by-file -o ${CMAKE_SOURCE_DIR}/po/plumbix.pot ${PLUMBIX_WORD_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making the template po/plumbix.pot from the sources"
    VERBATIM)
endif()
