# The Debian package made and checked on a fresh system of another release
# or architecture than this machine's, as a build daemon and a packager
# would, one step per CTest fixture:
#   tree     a minimal tree of TREE (<suite>-<architecture>, such as
#            sid-i386) made by mmdebstrap into TREES_DIR/TREE.tar, kept
#            between runs
#   package  that tree unpacked afresh in WORK_DIR and entered with unshare
#            and pivot_root, and in it the steps of package_check.cmake:
#            with only what apt-get build-dep installs, the build and its
#            tests; then lintian and hardening-check, and the autopkgtest
#            on the tree itself, which is thrown away after
#   cmake -DSTEP=<step> -DTREE=... -DTREES_DIR=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -DTIME_FACTOR=<n> -P debian_trees.cmake
# Both steps need root and Debian's archive: without them they exit with
# status 77, which CTest reports as skipped.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)

string(REPLACE "-" ";" suite_arch "${TREE}")
list(GET suite_arch 0 suite)
list(GET suite_arch 1 arch)
set(tar "${TREES_DIR}/${TREE}.tar")

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid EQUAL 0)
  message(STATUS "skipped: making and entering a tree of ${TREE} needs root")
  cmake_language(EXIT 77)
endif()
file(MAKE_DIRECTORY "${TREES_DIR}")
file(DOWNLOAD http://deb.debian.org/debian/dists/${suite}/InRelease "${TREES_DIR}/${suite}.InRelease"
     TIMEOUT 60 STATUS status)
list(GET status 0 code)
if(NOT code EQUAL 0)
  message(STATUS "skipped: no Debian archive at deb.debian.org (${status})")
  cmake_language(EXIT 77)
endif()

if(STEP STREQUAL "tree")
  if(EXISTS "${tar}")
    message(STATUS "kept from an earlier run: ${tar}")
    return()
  endif()
  set(options --variant=minbase --arch=${arch})
  if(suite STREQUAL "sid")
    # The archive here may be a snapshot, whose Release file has expired.
    list(APPEND options "--aptopt=Acquire::Check-Valid-Until \"false\"")
  endif()
  run(mmdebstrap --quiet ${options} ${suite} "${tar}.part.tar")
  file(RENAME "${tar}.part.tar" "${tar}")
elseif(STEP STREQUAL "package")
  dawnly_changelog("${SOURCE_DIR}")
  set(name dawnly-${DAWNLY_VERSION})
  set(root "${WORK_DIR}/root")
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${root}")
  run(tar -C "${root}" -xf "${tar}")
  file(COPY_FILE /etc/resolv.conf "${root}/etc/resolv.conf")
  source_tar("${SOURCE_DIR}" "${WORK_DIR}/source.tar" ${name})
  run(tar -C "${root}/root" -xf "${WORK_DIR}/source.tar")
  set(steps "")
  foreach(step IN ITEMS build lintian hardening)
    string(APPEND steps "cmake -DSTEP=${step} -DSOURCE_DIR=/root/${name} -DWORK_DIR=/root/package"
           " -DTIME_FACTOR=${TIME_FACTOR} -P /root/${name}/tests/package_check.cmake\n")
    if(step STREQUAL "build")
      # The tests' count and skips; then the tools of the checks, once the
      # build has had only its own.
      # apt-utils: autopkgtest serves the package to apt with apt-ftparchive.
      string(APPEND steps "grep -E 'tests passed|[*]{3}Skipped' /root/package/build.log\n"
             "apt-get -qq install -y --no-install-recommends lintian devscripts autopkgtest apt-utils >/dev/null\n")
    endif()
  endforeach()
  set(inside "set -e
export DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes
exec </dev/null
cd /root/${name}
apt-get -qq update
apt-get -qq build-dep -y --no-install-recommends ./ >/dev/null
${steps}autopkgtest --no-built-binaries /root/package/dawnly_${DAWNLY_VERSION}_${arch}.deb /root/package/${name}/ -- null
")
  # A mount namespace of its own, with the tree as its root: unlike chroot,
  # unshare and pivot_root leave nothing of the machine's below it.
  set(enter [[
set -e
root=$1; shift
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
mkdir -p "$root/.oldroot"
cd "$root"
pivot_root . .oldroot
umount -l /.oldroot
rmdir /.oldroot
cd /root
exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
]])
  execute_process(COMMAND unshare --mount --pid --fork --propagation private bash -c "${enter}" enter
                          "${root}" bash -c "${inside}"
                  RESULT_VARIABLE status)
  if(status EQUAL 0)
    # The build's log stays, with the reason of each skipped test.
    file(COPY_FILE "${root}/root/package/build.log" "${WORK_DIR}/build.log")
    file(REMOVE_RECURSE "${root}")
    message(STATUS "the build's log: ${WORK_DIR}/build.log")
  else()
    message(FATAL_ERROR "the package in ${TREE} failed (${status}); the tree is kept: ${root}")
  endif()
else()
  message(FATAL_ERROR "no step ${STEP}")
endif()
