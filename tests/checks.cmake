# Checks beyond the test suite, each a labelled test.

# clang-tidy with the checks of .clang-tidy over every source in this
# build's compile database (all of them dawnly's); any finding is an error.
if(DAWNLY_TIDY)
  find_program(RUN_CLANG_TIDY NAMES run-clang-tidy-14 run-clang-tidy REQUIRED)
  add_test(NAME tidy COMMAND ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -quiet
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(tidy PROPERTIES LABELS tidy)
endif()

if(NOT DAWNLY_CHECK_ALL)
  return()
endif()
# Every other configuration of CMakePresets.json, each built in its own
# tree under build/ and checked by its own tests, so that one workflow runs
# everything that CI runs and a failure names its configuration.
foreach(preset sanitize clang fuzz tidy)
  add_test(NAME ${preset} COMMAND ${CMAKE_COMMAND} --workflow --preset ${preset}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${preset} PROPERTIES LABELS ${preset} PROCESSORS 4)
endforeach()

# The cross builds, each compared byte for byte with this build's programs.
foreach(target i686 armhf aarch64)
  add_test(NAME cross_${target}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tools/cross-check ${target} $<TARGET_FILE_DIR:dawnly_plain>
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(cross_${target} PROPERTIES LABELS cross PROCESSORS 4)
endforeach()

# The release: the package held to lintian and hardening-check; then the
# source tarball built, installed and packaged twice as a distribution
# would, to the same bytes.
add_test(NAME package
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
add_test(NAME distcheck
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/distcheck
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/distcheck.cmake)
set_tests_properties(package PROPERTIES LABELS package PROCESSORS 2)
set_tests_properties(distcheck PROPERTIES LABELS distcheck PROCESSORS 4)
