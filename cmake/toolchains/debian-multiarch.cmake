# What both ARM toolchain files share: Debian's multiarch cross compiler for
# PLUMBIX_TRIPLE, the target's libraries from /usr/lib/<triple> beside the
# native ones, and qemu-user running every target program the build and the
# tests start (the asset tools, gtest's test listing, the tests themselves).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PLUMBIX_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${PLUMBIX_TRIPLE}-g++)
set(PKG_CONFIG_EXECUTABLE ${PLUMBIX_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config of the target")

# No -L /usr/<triple>: the cross toolchain's own loader beside the multiarch
# libc hangs every program that opens audio, beyond the reach of SIGTERM.
# Without it qemu takes the target's loader and libraries from the multiarch
# folders, as a program on the device would.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PLUMBIX_QEMU})

# GCC on 32-bit ARM notes every function whose argument passing changed in
# GCC 7.1; everything here is built by one compiler, so the note says nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
