# plumbix_tool_command(TARGET VAR): sets VAR to a program path that tests may
# hand to system() or popen() to run the built TARGET. That is the program
# itself, or, when cross-compiling, a small script that runs it under the
# emulator: the shell cannot start a program built for another machine.
function(plumbix_tool_command target var)
  if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator "")
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
      string(APPEND emulator "'${word}' ")
    endforeach()
    set(wrapper ${CMAKE_BINARY_DIR}/emulated/${target})
    file(GENERATE OUTPUT ${wrapper}
      CONTENT "#!/bin/sh\nexec ${emulator}'$<TARGET_FILE:${target}>' \"$@\"\n"
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${var} ${wrapper} PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()
