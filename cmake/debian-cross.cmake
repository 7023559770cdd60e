# Shared by the toolchain files: a build with one of Debian's cross
# compilers (package g++-<triplet>), against the libraries of its sysroot
# /usr/<triplet>, with programs and tests run under qemu-user.
# Expects DAWNLY_CROSS_TRIPLET, DAWNLY_CROSS_PROCESSOR and DAWNLY_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${DAWNLY_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${DAWNLY_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DAWNLY_CROSS_TRIPLET}-g++)

# Libraries and headers come from the sysroot only, never from the build
# machine; programs such as groff still run from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DAWNLY_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest, and the listing of the tests at build time, run the target's
# programs through the emulator, which loads them against the sysroot. The
# library path keeps the loader off the build machine's ld.so.cache, which
# can name a multilib libc of its own (/lib32): the i386 one of Debian 12
# makes every fork hang under its qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR ${DAWNLY_CROSS_QEMU} -L /usr/${DAWNLY_CROSS_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${DAWNLY_CROSS_TRIPLET}/lib)
