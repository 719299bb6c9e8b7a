# Writes SITE/sw.js from TEMPLATE: the list of the site's files, each one's
# SHA-256 (the worker keeps a file the page hands it only if it is this
# version's) and, as the version, a hash of their names and contents, so
# that any change of the site gives a new cache name. The languages'
# pictures (pictures-LANG.bin) are listed apart: the worker keeps the ones
# the player's page uses, not every language's. Run by the build after
# every other file of the site is in place (cmake -DSITE=... -DTEMPLATE=... -P service_worker.cmake).
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(all "")
set(quoted "'./'")
set(languages "")
set(hashes "")
foreach(file ${files})
  if(IS_DIRECTORY ${SITE}/${file})
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND all "${file} ${hash}\n")
  if(file MATCHES "^pictures-.+\\.bin$")
    if(NOT languages STREQUAL "")
      string(APPEND languages ", ")
    endif()
    string(APPEND languages "'${file}'")
  else()
    string(APPEND quoted ", '${file}'")
  endif()
  if(NOT hashes STREQUAL "")
    string(APPEND hashes ", ")
  endif()
  string(APPEND hashes "'${file}': '${hash}'")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${quoted})
set(LANGUAGE_FILES "${languages}")
set(HASHES "${hashes}")
# The page itself as a JavaScript string: the browser fetched it before any
# worker was there, so the worker brings it along instead of fetching it again.
file(READ ${SITE}/index.html PAGE)
string(REPLACE "\\" "\\\\" PAGE "${PAGE}")
string(REPLACE "'" "\\'" PAGE "${PAGE}")
string(REPLACE "\r" "" PAGE "${PAGE}")
string(REPLACE "\n" "\\n" PAGE "${PAGE}")
# ... and its first script, load.js, which the page ran before any worker was
# there, likewise.
file(READ ${SITE}/load.js LOADER)
string(REPLACE "\\" "\\\\" LOADER "${LOADER}")
string(REPLACE "'" "\\'" LOADER "${LOADER}")
string(REPLACE "\r" "" LOADER "${LOADER}")
string(REPLACE "\n" "\\n" LOADER "${LOADER}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
