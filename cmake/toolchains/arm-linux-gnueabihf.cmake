# 32-bit ARM handhelds with hardware floating point (armhf), cross-built on
# Debian: see debian-multiarch.cmake.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(PLUMBIX_TRIPLE arm-linux-gnueabihf)
set(PLUMBIX_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
