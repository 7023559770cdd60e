# Run by cpack -G DEB on the finished package. CPack stamps the ar members
# and the control archive with the time of the build; dpkg-deb, given
# SOURCE_DATE_EPOCH, packs the same tree with that time, root as owner and
# names in sorted order, so the package depends on its contents alone.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  run(dpkg-deb --raw-extract "${deb}" "${tree}")
  run(chmod -R u=rwX,go=rX "${tree}")
  run(find "${tree}" -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +)
  run(dpkg-deb --root-owner-group -Zxz --build "${tree}" "${deb}")
  file(REMOVE_RECURSE "${tree}")
endforeach()
