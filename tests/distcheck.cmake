# A release made as GNU make distcheck makes one: the source tarball holds
# what a build needs and nothing else; unpacked twice into empty folders at
# two different paths, with no git and no SOURCE_DATE_EPOCH, each copy is
# configured, built, tested, installed under DESTDIR and packaged as a
# distribution would, without presets, the second under another umask; the
# two packages are the same bytes.
#   cmake -DBUILD_DIR=<a configured tree> -DWORK_DIR=<scratch> -P distcheck.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/run.cmake)

unset(ENV{SOURCE_DATE_EPOCH})
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

run(${CMAKE_CPACK_COMMAND} --config "${BUILD_DIR}/CPackSourceConfig.cmake" -B "${WORK_DIR}" WORKING_DIRECTORY "${WORK_DIR}")
file(GLOB tarball "${WORK_DIR}/dawnly-*.tar.gz")
get_filename_component(name "${tarball}" NAME)
string(REGEX REPLACE "[.]tar[.]gz$" "" name "${name}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${tarball}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT listing MATCHES "(^|\n)${name}/CMakeLists[.]txt\n")
  message(FATAL_ERROR "${tarball} holds no ${name}/CMakeLists.txt:\n${listing}")
endif()
foreach(unwanted "/[.]git/" "/build[^/]*/" "/_CPack_Packages/" "[.]deb\n" "[.]tar[.]gz\n")
  if(listing MATCHES "${unwanted}")
    message(FATAL_ERROR "${tarball} holds what no build needs (${unwanted}):\n${listing}")
  endif()
endforeach()

foreach(place IN ITEMS first second/at/a/longer/path)
  if(place STREQUAL "first")
    set(umask 022)
  else()
    set(umask 077)
  endif()
  set(as_builder sh -c "umask ${umask} && exec \"\$@\"" sh)
  set(top "${WORK_DIR}/${place}")
  set(src "${top}/${name}")
  set(build "${src}/build")
  file(MAKE_DIRECTORY "${top}")
  run(${CMAKE_COMMAND} -E tar xf "${tarball}" WORKING_DIRECTORY "${top}")
  run(${as_builder} ${CMAKE_COMMAND} -S "${src}" -B "${build}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON)
  run(${as_builder} ${CMAKE_COMMAND} --build "${build}" --parallel ${jobs})
  run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" --parallel ${jobs} --output-on-failure)
  run(${CMAKE_COMMAND} -E env DESTDIR=${top}/staged ${CMAKE_COMMAND} --install "${build}" --prefix /usr --strip)
  foreach(file usr/bin/dawnly usr/share/man/man1/dawnly.1)
    if(NOT EXISTS "${top}/staged/${file}")
      message(FATAL_ERROR "the install under DESTDIR has no ${file}")
    endif()
  endforeach()
  run(${as_builder} ${CMAKE_CPACK_COMMAND} -G DEB WORKING_DIRECTORY "${build}")
  file(GLOB deb "${build}/dawnly_*.deb")
  list(APPEND debs "${deb}")
endforeach()

list(GET debs 0 first)
list(GET debs 1 second)
run(${CMAKE_COMMAND} -E compare_files "${first}" "${second}")
message(STATUS "${name}.tar.gz: built, tested, installed and packaged from two paths, under two umasks, to the same bytes")
