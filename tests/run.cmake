# run(COMMAND...): runs a command of the release checks, and stops the
# script with the command line and its status when it fails.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

# git_work_tree(<dir> <out>): <out> is TRUE where <dir> is the top of a git
# work tree, whose tracked files are the sources, and FALSE where it is not,
# as in the source tarball unpacked.
function(git_work_tree dir out)
  execute_process(COMMAND git -C "${dir}" rev-parse --show-toplevel OUTPUT_VARIABLE top
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  file(REAL_PATH "${dir}" real)
  if(status EQUAL 0 AND top STREQUAL real)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# tree_tar(<dir> <tar file> <prefix>): every file of a source tree that is
# no git work tree, but build/, into a tar file as git archive makes one:
# under <prefix>/, in the order of their names, 0644 or 0755, owned by 0/0,
# all of the time of the newest entry of debian/changelog. That is the
# SOURCE_DATE_EPOCH of dpkg-buildpackage, which a clone's newer file times
# are clamped to: a file that the package takes from the sources as it is
# (debian/copyright) has that time either way.
function(tree_tar dir tar prefix)
  file(STRINGS "${dir}/debian/changelog" trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES ">  (.+)$")
    message(FATAL_ERROR "${dir}/debian/changelog: no date in the line \" -- maintainer  date\"")
  endif()
  run(tar -C "${dir}" --exclude=./build --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
      --mode=u+rw,go=u-w "--mtime=${CMAKE_MATCH_1}" "--transform=s,^[.],${prefix}," -cf "${tar}" .)
endfunction()

# source_tar(<dir> <tar file> <prefix>): the sources of <dir> into a
# tar file under <prefix>/: the tracked files as they are in the work tree
# (committed or not), or every file but build/ where it is no git work tree
# (the source tarball unpacked).
function(source_tar dir tar prefix)
  git_work_tree("${dir}" in_git)
  if(in_git)
    # A commit of the work tree as it is, made without touching the branch
    # or the stash list; the tree is HEAD's when nothing changed. The index
    # is refreshed first: in a tree that was copied or moved its file times
    # are stale, and stash create would fail.
    run(git -C "${dir}" update-index -q --refresh)
    execute_process(COMMAND git -C "${dir}" stash create OUTPUT_VARIABLE commit
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "git stash create failed (${status}) in ${dir}")
    endif()
    if(commit STREQUAL "")
      set(commit HEAD)
    endif()
    run(git -C "${dir}" -c tar.umask=0022 archive --prefix=${prefix}/
        -o "${tar}" ${commit})
  else()
    message(STATUS "${dir} is no git work tree: the package is made from all its files but build/")
    tree_tar("${dir}" "${tar}" ${prefix})
  endif()
endfunction()
