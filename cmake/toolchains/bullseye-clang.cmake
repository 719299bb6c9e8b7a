# What both handheld port toolchain files share: clang for PLUMBIX_TRIPLE
# against the system root scripts/port-sysroot.sh makes from Debian 11's
# packages (given as -DCMAKE_SYSROOT=...), so that the game asks for no C
# library newer than bullseye's, with its C++ runtime and libgcc linked in
# and lld linking. Only the game itself is built this way (no tests, no
# tools): the run directory's data comes from another build.
if(NOT CMAKE_SYSROOT)
  message(FATAL_ERROR "the handheld port's build needs -DCMAKE_SYSROOT=<scripts/port-sysroot.sh's sysroot>")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${PLUMBIX_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${PLUMBIX_TRIPLE})
# The sysroot's GCC 10 headers, crt files and static libstdc++.
set(CMAKE_C_COMPILER_EXTERNAL_TOOLCHAIN ${CMAKE_SYSROOT}/usr)
set(CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN ${CMAKE_SYSROOT}/usr)
set(CMAKE_C_FLAGS_INIT "${PLUMBIX_ARCH_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${PLUMBIX_ARCH_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -static-libgcc")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the sysroot's .pc files only, their paths inside it.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_SYSROOT}/usr/lib/${PLUMBIX_TRIPLE}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "pkg-config")
