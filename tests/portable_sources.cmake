# Compiles every program source with COMPILER, in ISO C++ with POSIX and no
# GNU extensions, both switches off: a port to another C library starts from
# sources that build. FLAGS_FILE sets FLAGS, the list of the flags that
# the build gives every other source.
#   cmake -DCOMPILER=<c++ compiler> -DSOURCE_DIR=<source root> -DFLAGS_FILE=<file> -P portable_sources.cmake
include(${FLAGS_FILE})
# A definition that the build type leaves out is an empty -D.
list(FILTER FLAGS EXCLUDE REGEX "^(-D)?$")
file(GLOB sources ${SOURCE_DIR}/front/*.cpp ${SOURCE_DIR}/sun/*.cpp ${SOURCE_DIR}/astro/*.cpp
     ${SOURCE_DIR}/output/*.cpp)
set(failed 0)
foreach(source IN LISTS sources)
  execute_process(
    COMMAND ${COMPILER} ${FLAGS} -std=c++20 -U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L -I${SOURCE_DIR}
            -DDAWNLY_TRACE_ON=0 -DDAWNLY_REPORT_ON=0
            -fsyntax-only ${source}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
list(LENGTH sources count)
if(count EQUAL 0 OR NOT failed EQUAL 0)
  message(FATAL_ERROR "${failed} of ${count} program sources do not compile with ${COMPILER}")
endif()
