# What a 32-bit build rests on, in the program of one build (WHAT names the
# target and the build):
#   CHECK=clock: the program PROGRAM reads the clock through glibc's 64-bit
#     entry points (__time64, __localtime64), so that the today path reads
#     a clock past 2038; TOOL is readelf.
#   CHECK=sse2: the objects OBJECTS of the program's own code (not the C
#     library's) round no double through the x87's 80 bits; TOOL is objdump.
#     The x87 instructions that pass are those that give every bit exactly,
#     so that an x87 value is a double whenever it is stored as one:
#       fld, fldl, flds, fld1, fldz: loads of a double or a float, which
#         widen exactly, and the constants 1 and 0; fstl, fstpl, fst, fstp:
#         stores of a double, copies and pops of the stack; fxch: exchanges.
#         By these the i386 calling convention returns a double in st(0).
#       fprem, with fnstsw to read its flag of an unfinished reduction: the
#         partial remainder is exact at each step, and the remainder of two
#         doubles is a double, so fmod's loop (g++ 14 inlines it) rounds
#         nothing.
#     Every other x87 instruction fails: the arithmetic ones (fadd, fmul,
#     fdiv, fsqrt, fsin, ...), which round in 80 bits; the stores to float
#     (fsts, fstps), which round; and the loads and stores of 80 bits (fldt,
#     fstpt), which bring in a value that a store to double rounds. The
#     static assertion on FLT_EVAL_METHOD does not stand in for this: it
#     holds while arithmetic on long double, or a source built without
#     dawnly's flags, rounds through 80 bits.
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
    list(FILTER instructions EXCLUDE REGEX "^(fld[ls1z]?|fstp?l?|fxch|fprem|fnstsw)$")
    if(instructions)
      list(REMOVE_DUPLICATES instructions)
      get_filename_component(name "${object}" NAME)
      message(FATAL_ERROR "${WHAT}: x87 arithmetic in ${name}: ${instructions}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "CHECK is clock or sse2, not ${CHECK}")
endif()
