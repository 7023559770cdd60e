# Cross build for 32-bit x86 (Debian i386):
#   cmake -S . -B build/i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686.cmake
set(DAWNLY_CROSS_TRIPLET i686-linux-gnu)
set(DAWNLY_CROSS_PROCESSOR i686)
set(DAWNLY_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
