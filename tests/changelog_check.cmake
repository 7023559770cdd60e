# The two changelogs begin with the same work. While the newest entry of
# debian/changelog is UNRELEASED, CHANGELOG.md's first section is
# "## [Unreleased]"; once that entry is released, its first section is that
# release, "## [<version>] - <date>", as debian/changelog gives them.
#   cmake -DSOURCE_DIR=... -P changelog_check.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
dawnly_changelog("${SOURCE_DIR}")
file(STRINGS "${SOURCE_DIR}/CHANGELOG.md" first REGEX "^## " LIMIT_COUNT 1)
if(DAWNLY_DISTRIBUTION STREQUAL "UNRELEASED")
  set(wanted "## [Unreleased]")
else()
  set(wanted "## [${DAWNLY_VERSION}] - ${DAWNLY_DATE}")
endif()
if(NOT first STREQUAL wanted)
  message(FATAL_ERROR "CHANGELOG.md begins with \"${first}\", where debian/changelog's newest entry"
                      " (${DAWNLY_VERSION}, ${DAWNLY_DISTRIBUTION}) wants \"${wanted}\"")
endif()
message(STATUS "debian/changelog ${DAWNLY_VERSION} ${DAWNLY_DISTRIBUTION}, CHANGELOG.md ${first}")
