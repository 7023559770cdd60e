# Checks beyond the test suites, each a labelled test.

# clang-tidy with the checks of .clang-tidy over every source in this
# tree's compile database, all of them dawnly's; any finding is an error.
# The fuzz tree compiles only the harness, and tidies it alone.
if(DAWNLY_TIDY OR DAWNLY_FUZZ)
  find_program(RUN_CLANG_TIDY NAMES run-clang-tidy-14 run-clang-tidy REQUIRED)
  if(DAWNLY_FUZZ)
    set(name tidy_fuzz_harness)
    set(only "tests/fuzz_date_path[.]cpp$")
  else()
    set(name tidy)
    set(only "")
  endif()
  # Six at a time: clang-tidy takes up to a gigabyte a file.
  add_test(NAME ${name} COMMAND ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -quiet -j 6 ${only}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS tidy PROCESSORS 6 COST 70)
endif()

if(NOT DAWNLY_CHECK_ALL)
  return()
endif()
# Every other configuration of CMakePresets.json, each configured from its
# preset into a tree under this one, built, and checked by its own tests,
# so that one workflow runs everything that CI runs and a failure names its
# configuration; the cross targets' tests hold their programs to the
# outputs of the table that this tree's programs are held to. Each needs
# what it builds with. Each build and each run of tests takes the number of
# processors that it claims, so that ctest --parallel bounds the whole.
find_program(DAWNLY_CLANGXX clang++ REQUIRED)
foreach(triplet i686-linux-gnu arm-linux-gnueabihf aarch64-linux-gnu)
  find_program(DAWNLY_${triplet}_GXX ${triplet}-g++ REQUIRED)
endforeach()
foreach(qemu i386 arm aarch64)
  find_program(DAWNLY_QEMU_${qemu} qemu-${qemu} REQUIRED)
endforeach()
# The longest first (COST): the fuzz run, then the longest builds.
set(cost 100)
foreach(preset fuzz sanitize i686 armhf aarch64 clang)
  if(preset MATCHES "^(i686|armhf|aarch64)$")
    set(label cross)
  else()
    set(label ${preset})
  endif()
  set(tree ${CMAKE_CURRENT_BINARY_DIR}/presets/${preset})
  add_test(NAME ${preset}_configure COMMAND ${CMAKE_COMMAND} --preset ${preset} -B ${tree}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_test(NAME ${preset}_build COMMAND ${CMAKE_COMMAND} --build ${tree} --parallel 4)
  add_test(NAME ${preset} COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${tree} --output-on-failure
                                  --no-tests=error --parallel 4)
  set_tests_properties(${preset}_configure PROPERTIES LABELS ${label} COST ${cost}
                       FIXTURES_SETUP ${preset}_configured)
  set_tests_properties(${preset}_build PROPERTIES LABELS ${label} COST ${cost} PROCESSORS 4
                       FIXTURES_REQUIRED ${preset}_configured FIXTURES_SETUP ${preset}_built)
  set_tests_properties(${preset} PROPERTIES LABELS ${label} COST ${cost} PROCESSORS 4
                       FIXTURES_REQUIRED ${preset}_built)
  math(EXPR cost "${cost} - 5")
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
set_tests_properties(package PROPERTIES LABELS package PROCESSORS 2 COST 60)
set_tests_properties(distcheck PROPERTIES LABELS distcheck PROCESSORS 4 COST 70)
