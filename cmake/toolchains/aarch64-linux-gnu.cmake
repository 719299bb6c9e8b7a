# 64-bit ARM handhelds (arm64), cross-built on Debian: see debian-multiarch.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PLUMBIX_TRIPLE aarch64-linux-gnu)
set(PLUMBIX_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
