# Runs the fuzz harness FUZZER on the corpus folder CORPUS for FUZZ_SECONDS
# (from the environment when the test runs, 45 by default); an input that
# runs for INPUT_LIMIT seconds is a hang, and fails the run.
#   cmake -DFUZZER=<harness> -DCORPUS=<folder> -DINPUT_LIMIT=<seconds> -P fuzz_run.cmake
cmake_minimum_required(VERSION 3.25)
set(seconds 45)
if(DEFINED ENV{FUZZ_SECONDS})
  set(seconds "$ENV{FUZZ_SECONDS}")
endif()
if(NOT seconds MATCHES "^[0-9]+$")
  message(FATAL_ERROR "FUZZ_SECONDS is not a number of seconds: ${seconds}")
endif()
math(EXPR limit "${seconds} * 2 + 6 * ${INPUT_LIMIT}")
execute_process(COMMAND "${FUZZER}" -max_total_time=${seconds} -timeout=${INPUT_LIMIT} -print_final_stats=1 "${CORPUS}"
                TIMEOUT ${limit} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fuzz run of ${seconds} s ended with ${status}")
endif()
