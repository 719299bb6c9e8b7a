# 64-bit ARM handhelds (aarch64) down to glibc 2.30: see bullseye-clang.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PLUMBIX_TRIPLE aarch64-linux-gnu)
set(PLUMBIX_ARCH_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/bullseye-clang.cmake)
