# Run by cpack -G DEB on the finished package.  CPack gives the package's
# ar members the modes of its own scratch files, which the umask of the
# build sets; ar's deterministic mode packs the same members again as
# 0644, owner 0, time 0, so that the package does not depend on the umask.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(dir "${deb}.members")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${CPACK_DAWNLY_AR}" t "${deb}" OUTPUT_VARIABLE members
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot list the members of ${deb}")
  endif()
  string(REGEX REPLACE "\n$" "" members "${members}")
  string(REPLACE "\n" ";" members "${members}")
  run("${CPACK_DAWNLY_AR}" x "${deb}" WORKING_DIRECTORY "${dir}")
  file(REMOVE "${deb}")
  run("${CPACK_DAWNLY_AR}" rcD "${deb}" ${members} WORKING_DIRECTORY "${dir}")
  file(REMOVE_RECURSE "${dir}")
endforeach()
