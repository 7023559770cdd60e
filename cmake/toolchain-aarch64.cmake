# Cross build for 64-bit ARM (Debian arm64):
#   cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake
set(DAWNLY_CROSS_TRIPLET aarch64-linux-gnu)
set(DAWNLY_CROSS_PROCESSOR aarch64)
set(DAWNLY_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
