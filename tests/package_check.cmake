# The release workflow's Debian package, as a packager would check it:
# lintian has nothing to say at any severity, and hardening-check finds
# every protection in the build tree's program and in the package's.
#   cmake -DSOURCE_DIR=... -DVERSION=... -P package_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/run.cmake)

run(${CMAKE_COMMAND} --workflow --preset release WORKING_DIRECTORY "${SOURCE_DIR}")
set(dir "${SOURCE_DIR}/build/package")
file(GLOB debs "${dir}/dawnly_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${dir}, found: ${debs}")
endif()

run(lintian -EvIL +pedantic --tag-display-limit 0
    --fail-on error,warning,info,pedantic,experimental,override ${debs})

set(tree "${dir}/package-check")
file(REMOVE_RECURSE "${tree}")
run(dpkg-deb -x ${debs} "${tree}")
# Control-flow protection cannot show: Debian 12's C runtime start files
# carry no IBT or SHSTK mark, so no program linked with them can.
foreach(program "${dir}/dawnly" "${tree}/usr/bin/dawnly")
  run(hardening-check --nocfprotection "${program}")
endforeach()
