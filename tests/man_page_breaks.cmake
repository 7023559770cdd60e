# The manual page as man shows it at a width of 60, 72 and 80 columns
# breaks no word across two lines but at a hyphen that the page itself
# has, and breaks no path, command or other name at all, since it would not
# read as it is typed.  At 80 columns no line is wider than the page: groff
# leaves an example's line as it is, and a terminal would wrap it inside the
# command.  The report's own lines fill 80 columns, so narrower pages are
# not held to their width.
#   cmake -DGROFF=... -DPAGE=docs/dawnly.1 -P man_page_breaks.cmake
file(READ ${PAGE} source)
string(REPLACE "\\-" "-" source "${source}")
set(faults "")
set(too_wide "")
foreach(width IN ITEMS 60 72 80)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${GROFF} -man -Tascii -P-cbou -rLL=${width}n -rLT=${width}n ${PAGE}
    OUTPUT_VARIABLE shown RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "groff failed at ${width} columns")
  endif()
  string(REGEX MATCHALL "[^ \n]*[A-Za-z]-\n *[^ \n]+" breaks "${shown}")
  foreach(break IN LISTS breaks)
    string(REGEX REPLACE "\n *" "" word "${break}")
    string(REGEX REPLACE "[,;:.)]+$" "" word "${word}")
    string(FIND "${source}" "${word}" at)
    if(at EQUAL -1 OR word MATCHES "[/._=]")
      string(REPLACE "\n" " / " shown_break "${break}")
      string(APPEND faults "\n  ${width} columns: ${shown_break}")
    endif()
  endforeach()
  if(width EQUAL 80)
    string(REPEAT "[^\n]" ${width} page_wide)
    string(REGEX MATCHALL "${page_wide}[^\n]+" wide "${shown}")
    foreach(line IN LISTS wide)
      string(LENGTH "${line}" length)
      string(APPEND too_wide "\n  ${length} columns: ${line}")
    endforeach()
  endif()
endforeach()
set(message "")
if(faults)
  string(APPEND message "words broken across lines:${faults}\n")
endif()
if(too_wide)
  string(APPEND message "lines wider than the page:${too_wide}\n")
endif()
if(message)
  message(FATAL_ERROR "${message}")
endif()
