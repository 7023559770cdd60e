# run(command args... [WORKING_DIRECTORY dir]): runs a command of the
# packaging or its checks, and stops, naming the command, when it fails.
function(run)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" WORKING_DIRECTORY "")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY .)
  endif()
  execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS} WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${arg_UNPARSED_ARGUMENTS}")
  endif()
endfunction()
