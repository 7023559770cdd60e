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

# The Debian package, built once by dpkg-buildpackage and then held to
# lintian, hardening-check and its autopkgtest; the source release and the
# package built from it anywhere to the same bytes.
set(dawnly_package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
foreach(step build lintian hardening testbed autopkgtest)
  add_test(NAME package_${step}
           COMMAND ${CMAKE_COMMAND} -DSTEP=${step} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${dawnly_package_dir}
                   -DTESTBED_DIR=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
  set_tests_properties(package_${step} PROPERTIES LABELS package SKIP_RETURN_CODE 77)
endforeach()
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP dawnly_deb PROCESSORS 3)
set_tests_properties(package_testbed PROPERTIES FIXTURES_SETUP dawnly_testbed)
set_tests_properties(package_lintian package_hardening PROPERTIES FIXTURES_REQUIRED dawnly_deb)
# reprotest builds twice more, with the tests: its own label, which the
# release preset runs and the check preset leaves out.
add_test(NAME reprotest
         COMMAND ${CMAKE_COMMAND} -DSTEP=reprotest -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${dawnly_package_dir}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
set_tests_properties(reprotest PROPERTIES LABELS reprotest FIXTURES_REQUIRED dawnly_deb PROCESSORS 8)
set_tests_properties(package_autopkgtest PROPERTIES FIXTURES_REQUIRED "dawnly_deb;dawnly_testbed")
add_test(NAME distcheck
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/distcheck
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/distcheck.cmake)
set_tests_properties(distcheck PROPERTIES LABELS distcheck PROCESSORS 3)
