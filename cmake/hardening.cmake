# The packager's flags, and the hardening that dawnly_flags adds to them.
#
# CXXFLAGS and LDFLAGS are read by CMake at the first configure. CPPFLAGS
# is not: each of its flags that CXXFLAGS lacks is added here (debhelper
# has already put them into CXXFLAGS, so a Debian build gets them once),
# and it too is kept from the first configure.
#
# With DAWNLY_HARDEN (on unless DAWNLY_SANITIZE or DAWNLY_FUZZ), the
# protections of Debian's own programs (dpkg-buildflags with hardening=+all)
# and of the OpenSSF compiler hardening guide for C++:
#   -fstack-protector-strong    a canary on every frame with an array or an
#                               address taken
#   -D_FORTIFY_SOURCE=2         the C library's checked printf and string
#                               calls (not in a Debug build, which has no
#                               optimiser to know the sizes)
#   -D_GLIBCXX_ASSERTIONS       bounds checks in the C++ library
#   -fstack-clash-protection    stack clash probes
#   -Werror=format-security     no printf of a format that is not a literal
#                               and has no arguments
#   PIE                         a position-independent program (-fPIE, -pie)
#   -z relro, -z now            relocations read-only, and bound at start
# The packager's flags win, protection by protection: where their compile
# or link flags already choose one, either way, the project adds nothing of
# it (CXXFLAGS=-fno-stack-clash-protection leaves the probes off). None of
# it changes a double: it guards calls and frames, not arithmetic.
#
# With DAWNLY_HARDEN off, what the toolchain does by default stays: Debian
# 12's g++ makes a PIE program with read-only relocations, so hardening-check
# still says yes to those two, and no to the stack protector, the fortified
# functions and immediate binding.  (It cannot see stack clash probes in a
# program whose frames are as small as dawnly's, on or off.)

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

string(TOUPPER "${CMAKE_BUILD_TYPE}" dawnly_build_type)
set(dawnly_packager_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${dawnly_build_type}}"
    " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${dawnly_build_type}} ")
# Adds a protection to dawnly_flags (as compile OPTIONS, DEFINITIONS or LINK
# options) unless the packager's flags match pattern.
function(dawnly_protect pattern kind)
  if(NOT "${dawnly_packager_flags}" MATCHES "${pattern}")
    if(kind STREQUAL OPTIONS)
      target_compile_options(dawnly_flags INTERFACE ${ARGN})
    elseif(kind STREQUAL DEFINITIONS)
      target_compile_definitions(dawnly_flags INTERFACE ${ARGN})
    else()
      target_link_options(dawnly_flags INTERFACE ${ARGN})
    endif()
  endif()
endfunction()
dawnly_protect(" -f(no-)?stack-protector" OPTIONS -fstack-protector-strong)
dawnly_protect("_FORTIFY_SOURCE" DEFINITIONS $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
dawnly_protect("_GLIBCXX_ASSERTIONS" DEFINITIONS _GLIBCXX_ASSERTIONS)
dawnly_protect(" -f(no-)?stack-clash-protection" OPTIONS -fstack-clash-protection)
dawnly_protect("format-security| -Wno-format" OPTIONS -Werror=format-security)
dawnly_protect("-z,?(no)?relro" LINK LINKER:-z,relro)
dawnly_protect("-z,?(now|lazy)" LINK LINKER:-z,now)
if(NOT "${dawnly_packager_flags}" MATCHES " -f(no-)?(pie|PIE) | -(no-)?pie ")
  set_target_properties(dawnly_flags PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()
