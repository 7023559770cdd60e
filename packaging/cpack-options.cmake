# Read by cpack for each generator it runs.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DAWNLY_RELEASE_EPOCH}")
endif()
# What a Debian package carries beside the installed files; the tarball
# takes the tree as it is.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PRE_BUILD_SCRIPTS "${CPACK_DAWNLY_SOURCE_DIR}/packaging/deb-staging.cmake")
  set(CPACK_POST_BUILD_SCRIPTS "${CPACK_DAWNLY_SOURCE_DIR}/packaging/deb-members.cmake")
endif()
