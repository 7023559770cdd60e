# What a 32-bit build rests on, in the program of one build (WHAT names the
# target and the build):
#   CHECK=clock: the program PROGRAM reads the clock through glibc's 64-bit
#     entry points (__time64, __localtime64), so that the today path reads
#     a clock past 2038; TOOL is readelf.
#   CHECK=sse2: the objects OBJECTS of the program's own code (not the C
#     library's) do no x87 arithmetic: the only x87 instructions left are
#     the loads, stores and exchanges by which the i386 calling convention
#     returns a double in st(0); TOOL is objdump.
#   cmake -DCHECK=clock|sse2 -DTOOL=... -DWHAT=... [-DPROGRAM=...] [-DOBJECTS=...] -P target_code.cmake
cmake_minimum_required(VERSION 3.25)
if(CHECK STREQUAL "clock")
  execute_process(COMMAND "${TOOL}" --dyn-syms --wide "${PROGRAM}" OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${WHAT}: ${TOOL} cannot read ${PROGRAM}")
  endif()
  foreach(symbol __time64 __localtime64)
    if(NOT symbols MATCHES " UND ${symbol}@")
      message(FATAL_ERROR "${WHAT}: ${PROGRAM} does not import ${symbol}:\n${symbols}")
    endif()
  endforeach()
  foreach(symbol time localtime localtime_r gmtime mktime clock_gettime)
    if(symbols MATCHES " UND ${symbol}@")
      message(FATAL_ERROR "${WHAT}: ${PROGRAM} imports the 32-bit ${symbol}:\n${symbols}")
    endif()
  endforeach()
elseif(CHECK STREQUAL "sse2")
  if(NOT OBJECTS)
    message(FATAL_ERROR "${WHAT}: no objects to read")
  endif()
  foreach(object IN LISTS OBJECTS)
    execute_process(COMMAND "${TOOL}" -d --no-show-raw-insn "${object}" OUTPUT_VARIABLE code
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${WHAT}: ${TOOL} cannot read ${object}")
    endif()
    string(REGEX MATCHALL "\n *[0-9a-f]+:\tf[a-z0-9]*" instructions "${code}")
    list(TRANSFORM instructions REPLACE ".*\t" "")
    list(FILTER instructions EXCLUDE REGEX "^(fld[lst]?|fst[lsp]?|fstp[lst]|fxch)$")
    if(instructions)
      list(REMOVE_DUPLICATES instructions)
      get_filename_component(name "${object}" NAME)
      message(FATAL_ERROR "${WHAT}: x87 arithmetic in ${name}: ${instructions}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "CHECK is clock or sse2, not ${CHECK}")
endif()
