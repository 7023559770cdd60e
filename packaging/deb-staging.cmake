# Run by cpack -G DEB once the install has been staged: adds what a Debian
# package carries beside the installed files, and makes the staged tree the
# same on every machine, whatever the umask and the time of the build.
cmake_minimum_required(VERSION 3.25)

set(src "${CPACK_DAWNLY_SOURCE_DIR}")
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")

# One time for every file: SOURCE_DATE_EPOCH, else the last commit's, else
# now; the post-build step reads it back from the environment.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${src}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    string(TIMESTAMP epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# Manual pages compressed, with no name or time in the gzip header.
file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page IN LISTS pages)
  run(gzip -9nf "${page}")
endforeach()

# The license in Debian's machine-readable copyright format, from LICENSE:
# its copyright line, then its terms as the paragraph's continuation lines.
file(STRINGS "${src}/LICENSE" license)
set(DAWNLY_COPYRIGHT "")
set(DAWNLY_LICENSE_TEXT "")
set(in_terms OFF)
foreach(line IN LISTS license)
  if(line MATCHES "^Copyright (\\([cC]\\) )?(.+)$")
    # The field holds the years and the holders, without the word.
    set(DAWNLY_COPYRIGHT "${CMAKE_MATCH_2}")
    set(in_terms ON)
  elseif(in_terms AND (DAWNLY_LICENSE_TEXT OR NOT line STREQUAL ""))
    if(line STREQUAL "")
      set(line ".")
    endif()
    string(APPEND DAWNLY_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(STRIP "${DAWNLY_LICENSE_TEXT}" DAWNLY_LICENSE_TEXT)
set(DAWNLY_LICENSE_TEXT " ${DAWNLY_LICENSE_TEXT}")
if(DAWNLY_COPYRIGHT STREQUAL "" OR DAWNLY_LICENSE_TEXT STREQUAL " ")
  message(FATAL_ERROR "no copyright line and terms found in ${src}/LICENSE")
endif()
configure_file("${src}/packaging/copyright.in" "${doc}/copyright" @ONLY)

# The changelog, made from CHANGELOG.md in the form Debian reads from a
# native package: one entry for each release, its sections as headings
# and its items as starred items, signed by the contact on the release's
# date.
file(STRINGS "${src}/CHANGELOG.md" markdown)
set(changelog "")
set(entry "")
function(close_entry)
  if(NOT version STREQUAL "")
    execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "CHANGELOG.md: no date for ${version}: '${date}'")
    endif()
    string(APPEND changelog
      "${CPACK_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n"
      "${entry}\n -- ${CPACK_PACKAGE_CONTACT}  ${stamp}\n\n")
    set(changelog "${changelog}" PARENT_SCOPE)
  endif()
endfunction()
set(version "")
foreach(line IN LISTS markdown)
  if(line MATCHES "^## \\[([^]]+)\\] - ([0-9-]+)$")
    close_entry()
    set(version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    set(entry "")
  elseif(version STREQUAL "")
    # The file's own heading and preamble.
  elseif(line MATCHES "^### (.+)$")
    if(NOT entry STREQUAL "")
      string(APPEND entry "\n")
    endif()
    string(APPEND entry "  [ ${CMAKE_MATCH_1} ]\n")
  elseif(line MATCHES "^- (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.+)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
close_entry()
string(STRIP "${changelog}" changelog)
if(changelog STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md: no release found")
endif()
file(WRITE "${doc}/changelog" "${changelog}\n")
run(gzip -9nf "${doc}/changelog")

# Modes from the kind of file alone, not the umask; one time for all.
run(chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
run(find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
    touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +)
