# The AppStream metainfo (dist/plumbix.metainfo.xml.in), filled in from the
# one place each piece lives:
#   the version          project(VERSION) in CMakeLists.txt; the Debian
#                        changelog's newest entry must name the same (checked here)
#   the release date     that changelog entry's date
#   the component id     the homepage's host name, reversed (plumbix.example.org
#                        gives org.example.plumbix)
#   the screenshots      the README's docs/screenshots, published under the
#                        homepage as <homepage>/screenshots/
set(PLUMBIX_CHANGELOG ${CMAKE_SOURCE_DIR}/dist/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PLUMBIX_CHANGELOG})
file(STRINGS ${PLUMBIX_CHANGELOG} plumbix_entry LIMIT_COUNT 1 REGEX "^plumbix \\(")
file(STRINGS ${PLUMBIX_CHANGELOG} plumbix_trailer LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT plumbix_entry MATCHES "^plumbix \\(([^)]+)\\)")
  message(FATAL_ERROR "${PLUMBIX_CHANGELOG}: the first line is not an entry of plumbix")
endif()
set(PLUMBIX_CHANGELOG_VERSION ${CMAKE_MATCH_1})
if(NOT PLUMBIX_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The version is ${PROJECT_VERSION} (CMakeLists.txt), but the newest entry of "
    "${PLUMBIX_CHANGELOG} is ${PLUMBIX_CHANGELOG_VERSION}: add an entry for the new version")
endif()
if(NOT plumbix_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${PLUMBIX_CHANGELOG}: the newest entry's date cannot be read: ${plumbix_trailer}")
endif()
set(plumbix_day ${CMAKE_MATCH_1})
set(plumbix_year ${CMAKE_MATCH_3})
set(plumbix_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND plumbix_months ${CMAKE_MATCH_2} plumbix_month)
if(plumbix_month LESS 0)
  message(FATAL_ERROR "${PLUMBIX_CHANGELOG}: no month ${CMAKE_MATCH_2} in the newest entry's date")
endif()
math(EXPR plumbix_month "${plumbix_month} + 1")
if(plumbix_month LESS 10)
  set(plumbix_month 0${plumbix_month})
endif()
if(plumbix_day LESS 10)
  set(plumbix_day 0${plumbix_day})
endif()
set(PLUMBIX_RELEASE_DATE ${plumbix_year}-${plumbix_month}-${plumbix_day})

if(NOT PROJECT_HOMEPAGE_URL MATCHES "^https://([^/]+)")
  message(FATAL_ERROR "The homepage (project's HOMEPAGE_URL) must be an https address")
endif()
string(REPLACE "." ";" plumbix_host_parts ${CMAKE_MATCH_1})
list(REVERSE plumbix_host_parts)
string(REPLACE ";" "." PLUMBIX_APPSTREAM_ID "${plumbix_host_parts}")
string(REGEX REPLACE "/$" "" PLUMBIX_SCREENSHOTS_URL "${PROJECT_HOMEPAGE_URL}")
set(PLUMBIX_SCREENSHOTS_URL ${PLUMBIX_SCREENSHOTS_URL}/screenshots)

set(PLUMBIX_METAINFO ${CMAKE_BINARY_DIR}/dist/${PLUMBIX_APPSTREAM_ID}.metainfo.xml)
set(PLUMBIX_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/dist/plumbix.desktop)
# The name, summary, description and captions, and the menu entry's words,
# in every language of po/ (msgfmt's XML and desktop modes); English alone
# without msgfmt.
set(plumbix_english_metainfo ${CMAKE_BINARY_DIR}/dist/english/${PLUMBIX_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/plumbix.metainfo.xml.in ${plumbix_english_metainfo} @ONLY)
if(PLUMBIX_MSGFMT)
  add_custom_command(OUTPUT ${PLUMBIX_METAINFO} ${PLUMBIX_DESKTOP_ENTRY}
    COMMAND ${PLUMBIX_MSGFMT} --xml --template=${plumbix_english_metainfo} -d ${CMAKE_SOURCE_DIR}/po
      -o ${PLUMBIX_METAINFO}
    COMMAND ${PLUMBIX_MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/dist/plumbix.desktop
      -d ${CMAKE_SOURCE_DIR}/po -o ${PLUMBIX_DESKTOP_ENTRY}
    DEPENDS ${plumbix_english_metainfo} ${CMAKE_SOURCE_DIR}/dist/plumbix.desktop ${PLUMBIX_PO_FILES}
      ${CMAKE_SOURCE_DIR}/po/LINGUAS
    COMMENT "Translating the AppStream file and the menu entry"
    VERBATIM)
else()
  configure_file(${plumbix_english_metainfo} ${PLUMBIX_METAINFO} COPYONLY)
  configure_file(${CMAKE_SOURCE_DIR}/dist/plumbix.desktop ${PLUMBIX_DESKTOP_ENTRY} COPYONLY)
endif()
add_custom_target(plumbix_metainfo ALL DEPENDS ${PLUMBIX_METAINFO} ${PLUMBIX_DESKTOP_ENTRY})
