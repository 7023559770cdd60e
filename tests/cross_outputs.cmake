# Runs the program PROGRAM of one build (BUILD: plain, trace, report or
# trace_report) of a cross target (TARGET) through its emulator (EMULATOR,
# the toolchain's CMAKE_CROSSCOMPILING_EMULATOR) on every date-path row of
# the table of outputs TABLE (data/README.md) for that build, with no
# environment, and holds it to the row's exit status, standard output and
# standard error, byte for byte.
#   cmake -DEMULATOR=... -DPROGRAM=... -DBUILD=... -DTARGET=... -DTABLE=... -P cross_outputs.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(name "${PROGRAM}" NAME)
# A program's output written as the table writes it.
function(written text variable)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${TABLE}" rows REGEX "^${BUILD}\t[^\t]*\t\t\t")
set(runs 0)
set(failed 0)
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 1 arguments)
  list(GET fields 4 status)
  list(GET fields 5 out)
  list(GET fields 6 err)
  string(REPLACE " " ";" argv "${arguments}")
  execute_process(COMMAND env -i ${EMULATOR} "${PROGRAM}" ${argv}
                  RESULT_VARIABLE ran_status OUTPUT_VARIABLE ran_out ERROR_VARIABLE ran_err)
  written("${ran_out}" ran_out)
  written("${ran_err}" ran_err)
  math(EXPR runs "${runs} + 1")
  if(NOT ran_status STREQUAL status OR NOT ran_out STREQUAL out OR NOT ran_err STREQUAL err)
    math(EXPR failed "${failed} + 1")
    message("${TARGET} ${BUILD}: ${name} ${arguments}\n"
            "  status ${ran_status}, not ${status}\n"
            "  stdout ${ran_out}\n  table  ${out}\n"
            "  stderr ${ran_err}\n  table  ${err}")
  endif()
endforeach()
if(runs EQUAL 0 OR NOT failed EQUAL 0)
  message(FATAL_ERROR "${TARGET} ${BUILD}: ${failed} of ${runs} date-path rows of ${TABLE} differ")
endif()
message(STATUS "${TARGET} ${BUILD}: ${runs} date-path rows of ${TABLE} alike")
