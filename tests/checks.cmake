# Checks beyond the test suites, each a labelled test.

# clang-tidy with the checks of .clang-tidy over every source in this
# tree's compile database, all of them dawnly's; any finding is an error.
# The fuzz tree compiles only the harness, and tidies it alone.
if(DAWNLY_TIDY OR DAWNLY_FUZZ)
  find_program(RUN_CLANG_TIDY run-clang-tidy REQUIRED)
  if(DAWNLY_FUZZ)
    set(name tidy_fuzz_harness)
    set(only "tests/fuzz_date_path[.]cpp$")
  else()
    set(name tidy)
    set(only "")
  endif()
  # Eight at a time: clang-tidy takes up to a gigabyte a file.
  add_test(NAME ${name} COMMAND ${dawnly_low_priority} ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -quiet -j 8 ${only}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS tidy PROCESSORS 8 COST 90)
endif()

if(DAWNLY_CHECK_ALL OR DAWNLY_PACKAGE_CHECKS)
  # The Debian package, built once by dpkg-buildpackage and then held to
  # lintian, hardening-check and its autopkgtest; the source release and the
  # package built from it anywhere to the same bytes.
  set(dawnly_package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
  foreach(step build lintian hardening testbed autopkgtest)
    add_test(NAME package_${step}
             COMMAND ${CMAKE_COMMAND} -DSTEP=${step} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${dawnly_package_dir}
                     -DTIME_FACTOR=${DAWNLY_TEST_TIME_FACTOR} -DTESTBED_DIR=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
    set_tests_properties(package_${step} PROPERTIES LABELS package SKIP_RETURN_CODE 77)
  endforeach()
  set_tests_properties(package_build PROPERTIES FIXTURES_SETUP dawnly_deb PROCESSORS 3 COST 80)
  set_tests_properties(package_testbed PROPERTIES COST 80)
  set_tests_properties(package_testbed PROPERTIES FIXTURES_SETUP dawnly_testbed)
  set_tests_properties(package_lintian package_hardening PROPERTIES FIXTURES_REQUIRED dawnly_deb)
  # reprotest builds twice more, with the tests: its own label, which the
  # release preset runs and the check preset leaves out.
  add_test(NAME reprotest
           COMMAND ${CMAKE_COMMAND} -DSTEP=reprotest -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${dawnly_package_dir}
                   -DTIME_FACTOR=${DAWNLY_TEST_TIME_FACTOR} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
  set_tests_properties(reprotest PROPERTIES LABELS reprotest FIXTURES_REQUIRED dawnly_deb PROCESSORS 8)
  set_tests_properties(package_autopkgtest PROPERTIES FIXTURES_REQUIRED "dawnly_deb;dawnly_testbed")
  # Builds alone, of the package with nocheck and of the program.
  add_test(NAME distcheck
           COMMAND ${dawnly_low_priority} ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/distcheck
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/distcheck.cmake)
  set_tests_properties(distcheck PROPERTIES LABELS distcheck PROCESSORS 3 COST 70)
endif()

if(DAWNLY_DEBIAN_TREES)
  # The Debian package made and checked on fresh systems of the releases
  # and the architecture that this machine is not: Debian 13, unstable, and
  # unstable on i386. Each tree is made once and kept in trees/.
  foreach(tree trixie-amd64 sid-amd64 sid-i386)
    foreach(step tree package)
      add_test(NAME debian_${step}_${tree}
               COMMAND ${CMAKE_COMMAND} -DSTEP=${step} -DTREE=${tree} -DTREES_DIR=${CMAKE_CURRENT_BINARY_DIR}/trees
                       -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/debian/${tree}
                       -DTIME_FACTOR=${DAWNLY_TEST_TIME_FACTOR} -P ${CMAKE_CURRENT_SOURCE_DIR}/debian_trees.cmake)
      set_tests_properties(debian_${step}_${tree} PROPERTIES LABELS debian SKIP_RETURN_CODE 77)
    endforeach()
    set_tests_properties(debian_tree_${tree} PROPERTIES FIXTURES_SETUP debian_${tree})
    set_tests_properties(debian_package_${tree} PROPERTIES FIXTURES_REQUIRED debian_${tree} PROCESSORS 4)
  endforeach()
endif()

if(NOT DAWNLY_CHECK_ALL)
  return()
endif()
# The other configurations of CMakePresets.json that have tests of their
# own (tidy runs in this tree), each configured from its preset into a tree
# under this one, built, and checked by its own tests, so that one workflow
# runs everything that CI runs and a failure names its configuration. The
# cross trees hold their programs to the table of outputs that this tree's
# programs are held to. A compiler or emulator that is missing fails its
# configuration's first test. Each build and each run of tests takes the
# processors that it claims, so that ctest --parallel bounds the whole; the
# longest chains (COST) start first. The trees take this one's time factor.
# Each tree is built for this tree's site, and holds its programs to the
# results recorded for it.
set(dawnly_site_settings)
foreach(setting LATITUDE LONGITUDE LABEL UTC_OFFSET ZONE SUMMER_ZONE)
  list(APPEND dawnly_site_settings "-DDAWNLY_SITE_${setting}=${DAWNLY_SITE_${setting}}")
endforeach()
set(cost 100)
foreach(preset fuzz sanitize i686 armhf aarch64 clang)
  # The processors that its build and its tests take: the fuzz tree builds
  # little, the sanitize tree the most.
  set(jobs 4)
  if(preset STREQUAL "fuzz")
    set(jobs 2)
  elseif(preset STREQUAL "sanitize")
    set(jobs 6)
  endif()
  if(preset MATCHES "^(i686|armhf|aarch64)$")
    set(label cross)
  else()
    set(label ${preset})
  endif()
  set(tree ${CMAKE_CURRENT_BINARY_DIR}/presets/${preset})
  add_test(NAME ${preset}_configure
           COMMAND ${dawnly_low_priority} ${CMAKE_COMMAND} --preset ${preset} -B ${tree}
                   -DDAWNLY_TEST_TIME_FACTOR=${DAWNLY_TEST_TIME_FACTOR} ${dawnly_site_settings}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_test(NAME ${preset}_build COMMAND ${dawnly_low_priority} ${CMAKE_COMMAND} --build ${tree} --parallel ${jobs})
  add_test(NAME ${preset} COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${tree} --output-on-failure
                                  --no-tests=error --parallel ${jobs})
  set_tests_properties(${preset}_configure PROPERTIES LABELS ${label} COST ${cost}
                       FIXTURES_SETUP ${preset}_configured)
  set_tests_properties(${preset}_build PROPERTIES LABELS ${label} COST ${cost} PROCESSORS ${jobs}
                       FIXTURES_REQUIRED ${preset}_configured FIXTURES_SETUP ${preset}_built)
  set_tests_properties(${preset} PROPERTIES LABELS ${label} COST ${cost} PROCESSORS ${jobs}
                       FIXTURES_REQUIRED ${preset}_built)
  math(EXPR cost "${cost} - 5")
endforeach()

