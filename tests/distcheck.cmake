# The source release, and the package built from it wherever it is
# unpacked.  In a clone of SOURCE_DIR's commit, with a builder's stray files
# added, git archive makes dawnly-<version>.tar.gz under umask 077; it must
# hold exactly the tracked files, as 0644 or 0755, owned by 0/0, all of one
# time.  Then the Debian package (DEB_BUILD_OPTIONS=nocheck, which must
# build no test program) and a plain CMake install are made from the clone
# (on disk, umask 022), from the tarball unpacked at another path (on disk,
# umask 077) and from the tarball unpacked at a longer path on a tmpfs
# (umask 022), each with no SOURCE_DATE_EPOCH of the builder's: the three
# packages are the same bytes, and so are the three installs.  A machine
# where a tmpfs cannot be mounted (no root) builds the third on disk and
# says so.  Where SOURCE_DIR is no git work tree (the tarball unpacked)
# there are no tracked files and no clone: tar makes the tarball of every
# file but build/, which is held to the rest of the above, and the first
# build is of a copy of the tree; the script says what it skipped.  The
# tarball is 0644, as its files are.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=<scratch> -P distcheck.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)

unset(ENV{SOURCE_DATE_EPOCH})
unset(ENV{DEB_BUILD_OPTIONS})
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/clone")
set(clone "${WORK_DIR}/clone/dawnly")
dawnly_changelog("${SOURCE_DIR}")
set(version "${DAWNLY_VERSION}")
set(name dawnly-${version})
set(tarball "${WORK_DIR}/${name}.tar.gz")

git_work_tree("${SOURCE_DIR}" in_git)
if(in_git)
  run(git clone --quiet --no-hardlinks "${SOURCE_DIR}" "${clone}")
  # What a builder leaves in a tree: an editor's backups, a build tree
  # outside build/, settings of an IDE, a patch's leftovers.
  foreach(stray "README.md~" ".README.md.swp" "out/CMakeCache.txt" ".vscode/settings.json" "front/main.cpp.orig")
    file(WRITE "${clone}/${stray}" "stray\n")
  endforeach()
  run(sh -c "umask 077 && exec git -C \"$2\" -c tar.umask=0022 archive --prefix=${name}/ -o \"$1\" HEAD" sh "${tarball}" "${clone}")
  execute_process(COMMAND git -C "${clone}" ls-files OUTPUT_VARIABLE tracked RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot list the tracked files of ${clone}")
  endif()
  string(REGEX REPLACE "\n$" "" tracked "${tracked}")
  string(REPLACE "\n" ";" tracked "${tracked}")
else()
  message(STATUS "skipped, as ${SOURCE_DIR} is no git work tree: the tarball held to the tracked files, "
                 "and a builder's stray files left out of it")
  tree_tar("${SOURCE_DIR}" "${WORK_DIR}/${name}.tar" ${name})
  run(gzip -n9 "${WORK_DIR}/${name}.tar")
  file(MAKE_DIRECTORY "${clone}")
  run(tar -C "${clone}" --strip-components=1 -xf "${tarball}")
endif()
file(CHMOD "${tarball}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

execute_process(COMMAND tar --numeric-owner --utc --full-time -tvzf "${tarball}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${tarball}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(files "")
set(times "")
foreach(line IN LISTS listing)
  # mode owner/group size date time name
  if(NOT line MATCHES "^([-d][-rwx]+) ([0-9]+/[0-9]+) +[0-9]+ ([-0-9]+ [:0-9]+) ${name}/(.*)$")
    message(FATAL_ERROR "${tarball}: a member not under ${name}/, or not a file or folder: ${line}")
  endif()
  set(mode "${CMAKE_MATCH_1}")
  set(owner "${CMAKE_MATCH_2}")
  set(path "${CMAKE_MATCH_4}")
  list(APPEND times "${CMAKE_MATCH_3}")
  if(NOT owner STREQUAL "0/0" OR NOT mode MATCHES "^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$")
    message(FATAL_ERROR "${tarball}: ${line}: wanted 0644 or 0755, owned by 0/0")
  endif()
  if(mode MATCHES "^-")
    list(APPEND files "${path}")
  endif()
endforeach()
list(REMOVE_DUPLICATES times)
list(LENGTH times count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${tarball}: members of several times: ${times}")
endif()
list(SORT files)
list(LENGTH files count)
if(in_git)
  list(SORT tracked)
  if(NOT files STREQUAL tracked)
    message(FATAL_ERROR "${tarball} does not hold exactly the tracked files:\n${files}\nagainst\n${tracked}")
  endif()
  set(what "the ${count} tracked files")
else()
  set(what "${count} files")
endif()
message(STATUS "${name}.tar.gz: ${what}, 0644 or 0755, owned by 0/0, all of ${times}")

# A tmpfs that only this script's builds see, gone when they end: mounted in
# a mount namespace of their own.
execute_process(COMMAND unshare --mount --propagation private sh -c "mount -t tmpfs tmpfs \"$1\"" sh "${WORK_DIR}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  set(tmpfs unshare --mount --propagation private)
  set(tmpfs_said "on a tmpfs")
  set(third_on tmpfs)
else()
  set(tmpfs "")
  set(tmpfs_said "on disk: no tmpfs can be mounted here")
  set(third_on disk)
endif()

# Each build: the Debian package into <top>/out, and the program and its
# manual page installed under <top>/out/staged by CMake alone.
set(build_script [=[
set -e
umask "$1"; top=$2; tarball=$3; src=$4; mounted=$5
if [ "$mounted" = tmpfs ]; then mount -t tmpfs tmpfs "$top"; fi
mkdir -p "$top/out"
if [ "$tarball" != - ]; then
  mkdir -p "$top/unpacked"
  tar -C "$top/unpacked" --no-same-owner --no-same-permissions -xzf "$tarball"
  src=$top/unpacked/$(basename "$tarball" .tar.gz)
fi
cd "$src"
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -b -us -uc >"$top/out/build.log" 2>&1 ||
  { tail -n 40 "$top/out/build.log"; exit 1; }
if [ -d obj-*/tests ]; then echo "nocheck built the tests in $src" >&2; exit 1; fi
cp ../dawnly_*.deb "$top/out/"
cmake -S . -B "$top/cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/cmake" --parallel "$(nproc)" >/dev/null
DESTDIR=$top/out/staged cmake --install "$top/cmake" --prefix /usr --strip >/dev/null
[ "$6" = - ] || cp -R "$top/out" "$6"
]=])
set(build "${WORK_DIR}/build.sh")
file(WRITE "${build}" "${build_script}")
run(sh "${build}" 022 "${WORK_DIR}/clone" - "${clone}" disk -)
run(sh "${build}" 077 "${WORK_DIR}/second" "${tarball}" - disk -)
file(MAKE_DIRECTORY "${WORK_DIR}/third/at/a/much/longer/path" "${WORK_DIR}/outputs")
# The tmpfs's outputs are copied out before it goes.
run(${tmpfs} sh "${build}" 022 "${WORK_DIR}/third/at/a/much/longer/path"
    "${tarball}" - ${third_on} "${WORK_DIR}/outputs/third")

file(GLOB first "${WORK_DIR}/clone/out/dawnly_${version}_*.deb")
get_filename_component(deb "${first}" NAME)
foreach(other "${WORK_DIR}/second/out" "${WORK_DIR}/outputs/third")
  foreach(file "${deb}" staged/usr/bin/dawnly staged/usr/share/man/man1/dawnly.1)
    run(${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/clone/out/${file}" "${other}/${file}")
  endforeach()
endforeach()
message(STATUS "${deb} and the CMake install: the same bytes from the clone and from the tarball unpacked at two "
               "other paths, under umask 022 and 077, on disk and ${tmpfs_said}")
