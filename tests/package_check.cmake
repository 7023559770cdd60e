# The Debian package, made and checked as a packager would, one step per
# CTest fixture, all in WORK_DIR:
#   build        the tracked files of SOURCE_DIR as they are in the work tree
#                (committed or not), or every file but build/ where it is no
#                git work tree (the source tarball unpacked), unpacked, and
#                dpkg-buildpackage -us -uc run there: the source and binary
#                packages, 0644 whatever the umask, the tests run by
#                dh_auto_test with the time factor TIME_FACTOR
#   lintian      lintian at every severity on the .changes: not one tag
#                that is not overridden with its reason
#   hardening    hardening-check on the package's /usr/bin/dawnly
#   reprotest    the same sources built twice by reprotest, the second time
#                with all its default variations (faketime, another path,
#                umask, locale, time zone, file order, CPUs...): the tests
#                pass in both and the packages are the same bytes
#   testbed      a minimal tree of this Debian release made by mmdebstrap,
#                kept between runs
#   autopkgtest  debian/tests on the built package, in a copy of the testbed
#                entered with chroot, so that nothing is installed on the
#                machine itself
#   cmake -DSTEP=<step> -DSOURCE_DIR=... -DWORK_DIR=... -DTIME_FACTOR=<n> -P package_check.cmake
# A step that needs root where there is none exits with status 77, which
# CTest reports as skipped.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)

function(need_root why)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT uid EQUAL 0)
    message(STATUS "skipped: ${why} needs root")
    cmake_language(EXIT 77)
  endif()
endfunction()

if(NOT TIME_FACTOR)
  set(TIME_FACTOR 1)
endif()
dawnly_changelog("${SOURCE_DIR}")
set(version "${DAWNLY_VERSION}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(tree "${WORK_DIR}/dawnly-${version}")
set(deb "${WORK_DIR}/dawnly_${version}_${arch}.deb")

if(STEP STREQUAL "build")
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  source_tar("${SOURCE_DIR}" "${WORK_DIR}/source.tar" dawnly-${version})
  run(tar -C "${WORK_DIR}" -xf "${WORK_DIR}/source.tar")
  set(ENV{DAWNLY_TEST_TIME_FACTOR} "${TIME_FACTOR}")
  execute_process(COMMAND dpkg-buildpackage -us -uc -jauto WORKING_DIRECTORY "${tree}"
                  OUTPUT_FILE "${WORK_DIR}/build.log" ERROR_FILE "${WORK_DIR}/build.log"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(READ "${WORK_DIR}/build.log" log)
    message(FATAL_ERROR "${log}\ndpkg-buildpackage failed (${status}); its log: ${WORK_DIR}/build.log")
  endif()
  # Release files that every user can read, as their members can.
  file(GLOB made "${WORK_DIR}/dawnly_${version}*")
  file(CHMOD ${made} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  message(STATUS "built ${deb} and the source package; the log: ${WORK_DIR}/build.log")
elseif(STEP STREQUAL "lintian")
  # Any tag fails but one that debian/source/lintian-overrides explains
  # (lintian --show-overrides lists those), and those that one release's
  # lintian gives only for a field that another release needs. Those cannot
  # be overrides: a lintian that lacks the tag calls its override an error,
  # and one that has it and does not give it reports it unused. By release
  # (VERSION_ID; testing and unstable have none):
  #   12, 13    newer-standards-version: their lintian knows no policy after
  #             4.6.2 and 4.7.2; the package follows unstable's, 4.7.4.
  #   unstable  package-uses-old-debhelper-compat-version: Debian 12's
  #             debhelper has no debhelper-compat above 13.
  #             redundant-priority-optional-field: Debian 12's and 13's
  #             lintian ask for the field.
  #             redundant-rules-requires-root-no-field: without it Debian
  #             12's dpkg-buildpackage needs root or fakeroot.
  file(STRINGS /etc/os-release release REGEX "^VERSION_ID=")
  if(release MATCHES "\"(12|13)\"")
    set(other_release newer-standards-version)
  elseif(release STREQUAL "")
    set(other_release package-uses-old-debhelper-compat-version,redundant-priority-optional-field,redundant-rules-requires-root-no-field)
  else()
    message(FATAL_ERROR "lintian of ${release}: which of its tags are another release's is not known")
  endif()
  run(lintian -EvIL +pedantic --tag-display-limit 0 --suppress-tags ${other_release}
      --fail-on error,warning,info,pedantic,experimental "${WORK_DIR}/dawnly_${version}_${arch}.changes")
elseif(STEP STREQUAL "hardening")
  file(REMOVE_RECURSE "${WORK_DIR}/installed")
  run(dpkg-deb -x "${deb}" "${WORK_DIR}/installed")
  # Every protection must show but two. Branch protection (BTI and PAC)
  # exists only on arm64, though Debian 13's hardening-check asks for it
  # everywhere. Control-flow protection (IBT and SHSTK) cannot show while
  # glibc's start files, linked into every program, lack the mark: the
  # linker then leaves it off, as on Debian 12, 13 and unstable. Stack
  # clash protection reads "unknown", not "yes", where every compile line
  # asks for it: no frame of dawnly's reaches a page, so gcc emits no probe
  # for hardening-check to find; it does not fail on that line.
  set(switches "")
  execute_process(COMMAND hardening-check --help OUTPUT_VARIABLE help)
  if(help MATCHES "--nobranchprotection" AND NOT arch STREQUAL "arm64")
    list(APPEND switches --nobranchprotection)
  endif()
  set(unmarked "")
  foreach(file IN ITEMS Scrt1.o crti.o crtn.o)
    execute_process(COMMAND c++ -print-file-name=${file} OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND readelf -n "${path}" OUTPUT_VARIABLE notes)
    if(NOT notes MATCHES "IBT, SHSTK")
      list(APPEND unmarked ${file})
    endif()
  endforeach()
  if(unmarked)
    list(JOIN unmarked ", " unmarked)
    message(STATUS "glibc's ${unmarked} carry no IBT and SHSTK mark: --nocfprotection")
    list(APPEND switches --nocfprotection)
  endif()
  run(hardening-check ${switches} "${WORK_DIR}/installed/usr/bin/dawnly")
elseif(STEP STREQUAL "reprotest")
  set(dir "${WORK_DIR}/reprotest")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  run(tar -C "${dir}" -xf "${WORK_DIR}/source.tar")
  cmake_host_system_information(RESULT cpus QUERY NUMBER_OF_LOGICAL_CORES)
  set(ENV{DAWNLY_TEST_TIME_FACTOR} "${TIME_FACTOR}")
  execute_process(COMMAND reprotest --verbosity 1 --min-cpus=${cpus} --store-dir "${dir}/out" . -- null
                  WORKING_DIRECTORY "${dir}/dawnly-${version}" OUTPUT_FILE "${dir}/log" ERROR_FILE "${dir}/log"
                  RESULT_VARIABLE status)
  file(STRINGS "${dir}/log" said REGEX "^(INFO:reprotest:build \"|INFO:reprotest.build:(FAKETIME|UMASK|BUILD_PATH)|No differences|Reproduction|.*tests passed)")
  string(REPLACE ";" "\n" said "${said}")
  message(STATUS "${said}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "reprotest failed (${status}); its log: ${dir}/log")
  endif()
elseif(STEP STREQUAL "testbed")
  need_root("making the testbed")
  set(testbed "${TESTBED_DIR}/testbed.tar")
  if(EXISTS "${testbed}")
    message(STATUS "kept from an earlier run: ${testbed}")
    return()
  endif()
  file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=")
  string(REPLACE "VERSION_CODENAME=" "" codename "${codename}")
  # apt-utils: autopkgtest serves the package to the testbed's apt with
  # apt-ftparchive.
  run(mmdebstrap --quiet --variant=minbase --include=apt-utils ${codename} "${testbed}.part.tar")
  file(RENAME "${testbed}.part.tar" "${testbed}")
elseif(STEP STREQUAL "autopkgtest")
  need_root("entering the testbed with chroot")
  set(root "${WORK_DIR}/testbed")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  run(tar -C "${root}" -xf "${TESTBED_DIR}/testbed.tar")
  # Its test runs the installed program: a hang fails it, after a minute
  # (times the time factor) rather than autopkgtest's hours.
  math(EXPR limit "60 * ${TIME_FACTOR}")
  execute_process(COMMAND autopkgtest --no-built-binaries --timeout-test=${limit} "${deb}" "${tree}/"
                          -- chroot "${root}"
                  RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${root}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "autopkgtest failed (${status})")
  endif()
else()
  message(FATAL_ERROR "no step ${STEP}")
endif()
