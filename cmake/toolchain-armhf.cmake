# Cross build for 32-bit ARM with hardware floating point (Debian armhf):
#   cmake -S . -B build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
set(DAWNLY_CROSS_TRIPLET arm-linux-gnueabihf)
set(DAWNLY_CROSS_PROCESSOR armv7l)
set(DAWNLY_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
