# The version's one home is the newest entry of debian/changelog, as in a
# native Debian package, where dpkg takes the package's version from it:
#   dawnly (<version>) <distribution>; urgency=medium
#   ...
#    -- <maintainer>  <date, as date -R writes it>
# dawnly_changelog(<source dir>) sets, in the caller's scope,
#   DAWNLY_VERSION       the version as the package has it
#   DAWNLY_DATE          the entry's date, yyyy-mm-dd
#   DAWNLY_DISTRIBUTION  unstable, or UNRELEASED for work not yet released
function(dawnly_changelog dir)
  file(STRINGS "${dir}/debian/changelog" entry LIMIT_COUNT 1)
  file(STRINGS "${dir}/debian/changelog" trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT entry MATCHES "^dawnly \\(([^)]+)\\) ([-A-Za-z0-9]+)")
    message(FATAL_ERROR "${dir}/debian/changelog: no first line \"dawnly (version) distribution; ...\"")
  endif()
  set(DAWNLY_VERSION "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(DAWNLY_DISTRIBUTION "${CMAKE_MATCH_2}" PARENT_SCOPE)
  if(NOT trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${dir}/debian/changelog: no date in the line \" -- maintainer  date\"")
  endif()
  set(day "${CMAKE_MATCH_1}")
  set(year "${CMAKE_MATCH_3}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${CMAKE_MATCH_2}" month)
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month "0${month}")
  endif()
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(DAWNLY_DATE "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
