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
  # Eight at a time: clang-tidy takes up to a gigabyte a file. It runs
  # none of dawnly's code, so no hang of dawnly's to catch: no time limit.
  add_test(NAME ${name} COMMAND ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -quiet -j 8 ${only}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS tidy PROCESSORS 8 COST 90 TIMEOUT 0)
endif()

if(DAWNLY_PACKAGE_CHECKS)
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
  set_tests_properties(package_build PROPERTIES FIXTURES_SETUP dawnly_deb PROCESSORS 3 COST 80)
  set_tests_properties(package_testbed PROPERTIES COST 80)
  set_tests_properties(package_testbed PROPERTIES FIXTURES_SETUP dawnly_testbed)
  set_tests_properties(package_lintian package_hardening PROPERTIES FIXTURES_REQUIRED dawnly_deb)
  # reprotest builds twice more, with the tests: its own label, which the
  # release preset runs and the check preset leaves out.
  add_test(NAME reprotest
           COMMAND ${CMAKE_COMMAND} -DSTEP=reprotest -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${dawnly_package_dir}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/package_check.cmake)
  set_tests_properties(reprotest PROPERTIES LABELS reprotest FIXTURES_REQUIRED dawnly_deb PROCESSORS 8)
  set_tests_properties(package_autopkgtest PROPERTIES FIXTURES_REQUIRED "dawnly_deb;dawnly_testbed")
  # Builds alone, of the package with nocheck and of the program.
  add_test(NAME distcheck
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/distcheck
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/distcheck.cmake)
  set_tests_properties(distcheck PROPERTIES LABELS distcheck PROCESSORS 3 COST 70)
  # Builds, whose own tests have their limits.
  set_tests_properties(package_build package_testbed package_autopkgtest reprotest distcheck PROPERTIES TIMEOUT 0)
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
                       -P ${CMAKE_CURRENT_SOURCE_DIR}/debian_trees.cmake)
      set_tests_properties(debian_${step}_${tree} PROPERTIES LABELS debian SKIP_RETURN_CODE 77 TIMEOUT 0)
    endforeach()
    set_tests_properties(debian_tree_${tree} PROPERTIES FIXTURES_SETUP debian_${tree})
    set_tests_properties(debian_package_${tree} PROPERTIES FIXTURES_REQUIRED debian_${tree} PROCESSORS 4)
  endforeach()
endif()
