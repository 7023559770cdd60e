# Run by cpack -G DEB once the install has been staged: adds what a Debian
# package carries beside the installed files, and makes the staged tree the
# same on every machine, whatever the umask of the build. (CPack itself
# stamps every file with SOURCE_DATE_EPOCH.)
cmake_minimum_required(VERSION 3.25)

set(src "${CPACK_DAWNLY_SOURCE_DIR}")
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# The program stripped as Debian strips one (dh_strip): CPack's own strip
# would leave the compiler's .comment section and the .note section in it.
file(GLOB programs "${root}/bin/*")
foreach(program IN LISTS programs)
  run("${CPACK_DAWNLY_STRIP}" --remove-section=.comment --remove-section=.note "${program}")
endforeach()

# Manual pages compressed (CPack packs them as they are installed), with no
# name or time in the gzip header.
file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page IN LISTS pages)
  run(gzip -9nf "${page}")
endforeach()

# The license in Debian's machine-readable copyright format.
file(COPY "${src}/packaging/copyright" DESTINATION "${doc}")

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

# Modes from the kind of file alone: CPack packs the staged tree's modes,
# which the umask of the build would otherwise set.
run(chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
