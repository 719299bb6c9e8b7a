# 32-bit ARM handhelds (armhf) down to glibc 2.30: see bullseye-clang.cmake.
# Debian's armhf baseline: ARMv7-A, Thumb-2, VFPv3-D16, hard float.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(PLUMBIX_TRIPLE arm-linux-gnueabihf)
set(PLUMBIX_ARCH_FLAGS "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb")
include(${CMAKE_CURRENT_LIST_DIR}/bullseye-clang.cmake)
