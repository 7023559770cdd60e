# The builder's flags, and the protections that dawnly_flags adds to them.
#
# CXXFLAGS and LDFLAGS are read by CMake at the first configure. CPPFLAGS
# is not: each of its flags that CXXFLAGS lacks is added here (debhelper
# has already put them into CXXFLAGS, so a Debian build gets them once),
# and it too is kept from the first configure.
#
# A Debian build takes every protection from dpkg-buildflags, which
# debian/rules asks for all of them (hardening=+all), and turns
# DAWNLY_HARDEN off: what the release's dpkg gives, with the packager's own
# choices (DEB_*_APPEND, or the hardening options in debian/rules, whose
# export replaces a DEB_BUILD_MAINT_OPTIONS of the environment) on top, is
# what the program is built with, nothing added.
#
# Elsewhere DAWNLY_HARDEN (on unless DAWNLY_SANITIZE or DAWNLY_FUZZ) adds
# the same protections as dpkg-buildflags with hardening=+all, and a bounds
# check of the OpenSSF compiler hardening guide for C++:
#   -fstack-protector-strong    a canary on every frame with an array or an
#                               address taken
#   -fstack-clash-protection    stack clash probes
#   -fcf-protection on x86, -mbranch-protection=standard on arm64
#                               marks for the processor's checks of jumps
#                               and returns, where it has them
#   -D_FORTIFY_SOURCE=2         the C library's checked printf and string
#                               calls (not in a Debug build, which has no
#                               optimiser to know the sizes)
#   -D_GLIBCXX_ASSERTIONS       bounds checks in the C++ library
#   -Werror=format-security     no printf of a format that is not a literal
#                               and has no arguments
#   PIE                         a position-independent program (-fPIE, -pie)
#   -z relro, -z now            relocations read-only, and bound at start
# They come after the builder's CXXFLAGS and LDFLAGS: a builder who brings
# protections of their own turns DAWNLY_HARDEN off, as debian/rules does.
# None of it changes a double: it guards calls and frames, not arithmetic.
#
# With DAWNLY_HARDEN off and no flags of the builder's, what the toolchain
# does by default stays: Debian's g++ makes a PIE program with read-only
# relocations, and adds no stack protector, fortified functions or
# immediate binding.

set(DAWNLY_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING "Preprocessor flags, from CPPFLAGS at the first configure")
separate_arguments(dawnly_cxxflags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
separate_arguments(dawnly_cppflags UNIX_COMMAND "${DAWNLY_CPPFLAGS}")
foreach(flag IN LISTS dawnly_cppflags)
  if(NOT flag IN_LIST dawnly_cxxflags)
    string(APPEND CMAKE_CXX_FLAGS " ${flag}")
  endif()
endforeach()
if(NOT DAWNLY_HARDEN)
  return()
endif()

target_compile_options(dawnly_flags INTERFACE -fstack-protector-strong -fstack-clash-protection
                       -Werror=format-security)
target_compile_definitions(dawnly_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>
                           _GLIBCXX_ASSERTIONS)
target_link_options(dawnly_flags INTERFACE LINKER:-z,relro LINKER:-z,now)
set_target_properties(dawnly_flags PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
# Each target's own form of control-flow protection; the others refuse it.
# clang on x86 takes -mbranch-protection with no more than a warning that
# it is unused, which warnings as errors then refuse: a warning fails the
# probe too.
include(CheckCXXCompilerFlag)
block()
  set(CMAKE_REQUIRED_FLAGS -Werror)
  foreach(flag IN ITEMS -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "DAWNLY_CXX_TAKES${flag}" has)
    check_cxx_compiler_flag(${flag} ${has})
    if(${has})
      target_compile_options(dawnly_flags INTERFACE ${flag})
    endif()
  endforeach()
endblock()
