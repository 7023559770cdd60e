# Installs the build tree BUILD_DIR into a fresh PREFIX under umask 077,
# checks that exactly the program and its manual page land there, in BINDIR
# and MANDIR, that every user can read them and the folders made for them,
# and runs the installed program.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DMANDIR=share/man
#         -DSITE_IS_DEFAULT=1 -DPROGRAM=<built dawnly> -P install_layout.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND sh -c "umask 077 && exec \"\$@\"" sh
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${log}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
set(expected "${BINDIR}/dawnly" "${MANDIR}/man1/dawnly.1")
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

execute_process(COMMAND find "${PREFIX}" ( -type d -o -name dawnly ) ! -perm 755 -o -type f ! -name dawnly ! -perm 644
                OUTPUT_VARIABLE unreadable RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT unreadable STREQUAL "")
  message(FATAL_ERROR "installed under umask 077, not 0755 (folders, the program) or 0644:\n${unreadable}")
endif()

# Whatever the switches of the build, the report starts and ends the same:
# at Atlanta as the documents show it, at another site as the program in
# the build tree, PROGRAM, prints it.
execute_process(COMMAND "${PREFIX}/${BINDIR}/dawnly" 1988 10 1
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(SITE_IS_DEFAULT)
  set(head " 33.2 N  84.0 W (Atlanta Ga) 10/01/1988: ")
  set(tail "sunrise:  6:29 sunset: 18:20 EST\n")
else()
  execute_process(COMMAND "${PROGRAM}" 1988 10 1 OUTPUT_VARIABLE built)
  set(head "${built}")
  set(tail "${built}")
endif()
string(FIND "${out}" "${head}" head_at)
string(LENGTH "${out}" out_length)
string(LENGTH "${tail}" tail_length)
math(EXPR tail_at "${out_length} - ${tail_length}")
string(FIND "${out}" "${tail}" tail_found REVERSE)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT head_at EQUAL 0
   OR NOT tail_found EQUAL tail_at)
  message(FATAL_ERROR "installed dawnly 1988 10 1 exited ${status}:\n${out}${err}")
endif()
