# Hardening as Debian builds its own programs (dpkg-buildflags with
# hardening=+all) and as the OpenSSF compiler hardening guide asks for C and
# C++: a canary on every frame with an array or an address taken, the C
# library's checked forms of printf and the string functions, stack clash
# probes, a position-independent program with its relocations read-only and
# bound at start.  None of it changes a double: it guards calls and
# frames, not arithmetic.
#
# A packager's own flags come first and win: CXXFLAGS, LDFLAGS (read by
# CMake) and CPPFLAGS (which CMake does not read, added here as debhelper
# adds it, and kept from the first configure as CMake keeps the other two).
# Where they already choose a stack protector or a fortify level, the
# project adds none of its own, so that the two never disagree.
set(DAWNLY_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING "Preprocessor flags, from CPPFLAGS at the first configure")
if(NOT DAWNLY_CPPFLAGS STREQUAL "")
  string(APPEND CMAKE_CXX_FLAGS " ${DAWNLY_CPPFLAGS}")
endif()
if(NOT DAWNLY_HARDEN)
  return()
endif()

string(TOUPPER "${CMAKE_BUILD_TYPE}" dawnly_build_type)
set(dawnly_packager_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${dawnly_build_type}}")
if(NOT dawnly_packager_flags MATCHES "-f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
endif()
if(NOT dawnly_packager_flags MATCHES "_FORTIFY_SOURCE")
  # The checked calls need the optimiser to know the sizes of the objects.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-fstack-clash-protection -Wformat -Werror=format-security)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_link_options(LINKER:-z,relro LINKER:-z,now)
