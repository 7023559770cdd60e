# The Debian package (cpack -G DEB, or the release workflow) and the source
# tarball (cpack --config CPackSourceConfig.cmake), from one description.

set(CPACK_PACKAGE_NAME dawnly)
set(CPACK_PACKAGE_VENDOR "dawnly maintainers")
set(CPACK_PACKAGE_CONTACT "dawnly maintainers <dawnly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times of sunrise and sunset at Atlanta, Georgia")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "dawnly prints the local clock times of sunrise and sunset at 33.2 N, 84.0 W\n"
  "(Atlanta, Georgia) in US Eastern time, for today or for a date from 1583\n"
  "to 32767 given on the command line.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The source tarball: the tree as checked in, without build trees, packages
# made from it, or version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}")
string(REGEX REPLACE "([][+.*()^$])" "\\\\\\1" dawnly_source_regex "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
  "^${dawnly_source_regex}/[.]git"
  "^${dawnly_source_regex}/[.]ci/"
  "^${dawnly_source_regex}/build[^/]*/"
  "/_CPack_Packages/"
  "[.]deb$")

# The time stamped on every file in the package: SOURCE_DATE_EPOCH when the
# builder sets it, else 0h UT of the newest release's date in CHANGELOG.md,
# so that the same tree makes the same package with or without git.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md dawnly_release REGEX "^## \\[[0-9][^]]*\\] - [0-9]+-[0-9]+-[0-9]+$" LIMIT_COUNT 1)
if(NOT dawnly_release MATCHES "- ([0-9]+)-0*([0-9]+)-0*([0-9]+)$")
  message(FATAL_ERROR "CHANGELOG.md names no release with its date")
endif()
# Days from 1970-01-01 to that civil date (the Gregorian calendar counted
# from March, so that the leap day ends the year).
set(y ${CMAKE_MATCH_1})
set(m ${CMAKE_MATCH_2})
set(d ${CMAKE_MATCH_3})
if(m LESS_EQUAL 2)
  math(EXPR y "${y} - 1")
  math(EXPR m "${m} + 9")
else()
  math(EXPR m "${m} - 3")
endif()
math(EXPR CPACK_DAWNLY_RELEASE_EPOCH
     "(365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${d} - 719469) * 86400")
set(CPACK_DAWNLY_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_DAWNLY_STRIP "${CMAKE_STRIP}")
set(CPACK_DAWNLY_AR "${CMAKE_AR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/cpack-options.cmake")
include(CPack)
