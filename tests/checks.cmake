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
