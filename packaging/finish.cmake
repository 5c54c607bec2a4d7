# Run by CPack after it has made the packages of one generator (CPACK_POST_BUILD_SCRIPTS), with
# CPACK_PACKAGE_FILES naming them. Makes each package's bytes depend on its files alone, not on
# the builder's filesystem, umask, account or clock, then lists the release's packages in
# SHA256SUMS, in the format sha256sum -c reads. Every time stored is SOURCE_DATE_EPOCH, the last
# commit's (release.cmake sets it).

# Runs a command that must succeed; ARGN as for execute_process, whose output variable, if any, is
# set in the caller's scope.
macro(must)
  execute_process(${ARGN} RESULT_VARIABLE must_rc ERROR_VARIABLE must_err)
  if(NOT must_rc EQUAL 0)
    message(FATAL_ERROR "finish.cmake: ${ARGN}\nfailed (${must_rc}): ${must_err}")
  endif()
endmacro()

set(ENV{LC_ALL} C)
string(TIMESTAMP epoch "%s")  # SOURCE_DATE_EPOCH where set, as it is in a git checkout
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
# GNU tar with members sorted by name, owned by root, readable by all and writable by the owner
# alone, at the commit's time, whoever builds under whatever umask and folder order.
set(tar tar --sort=name --owner=root:0 --group=root:0 --mode=u+rwX,go=rX --mtime=@${epoch}
        --format=gnu)

# Installed-Size as dpkg-gencontrol counts it: each regular file's size in KiB, rounded up, and
# one KiB for every other entry, the top folder included. CPack adds up the folders' own sizes,
# which depend on the filesystem the package was made on.
function(installed_size var datatar)
  must(COMMAND tar -tvzf ${datatar} OUTPUT_VARIABLE listing)
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(kib 1)
  foreach(line IN LISTS listing)
    if(line MATCHES "^-[^ ]* [^ ]+ +([0-9]+) ")
      math(EXPR kib "${kib} + (${CMAKE_MATCH_1} + 1023) / 1024")
    else()
      math(EXPR kib "${kib} + 1")
    endif()
  endforeach()
  set(${var} ${kib} PARENT_SCOPE)
endfunction()

foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
  set(work ${pkg}.work)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  if(pkg MATCHES "\\.deb$")
    # The members (debian-binary, control.tar.gz, data.tar.gz) are written back in their order
    # with ar's D modifier: mode 644, owner 0 and time 0, whatever the builder's umask and clock.
    # The control archive is made again around a control file with Debian's Installed-Size and,
    # where WORDSORT_MULTIARCH names the package, its Multi-Arch field (which CPack cannot set).
    must(COMMAND ${CPACK_AR} t ${pkg} OUTPUT_VARIABLE members)
    must(COMMAND ${CPACK_AR} x ${pkg} WORKING_DIRECTORY ${work})
    string(REGEX REPLACE "\n$" "" members "${members}")
    string(REPLACE "\n" ";" members "${members}")
    installed_size(kib ${work}/data.tar.gz)
    file(MAKE_DIRECTORY ${work}/control)
    must(COMMAND tar -xzf ${work}/control.tar.gz -C ${work}/control)
    file(READ ${work}/control/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
                         "${control}")
    string(REGEX MATCH "(^|\n)Package: ([^\n]+)" _ "${control}")
    set(package "${CMAKE_MATCH_2}")
    foreach(pair IN LISTS WORDSORT_MULTIARCH)
      if(pair MATCHES "^${package}=(.+)$")
        string(REGEX REPLACE "(^|\n)(Architecture: [^\n]+\n)"
               "\\1\\2Multi-Arch: ${CMAKE_MATCH_1}\n" control "${control}")
      endif()
    endforeach()
    file(WRITE ${work}/control/control "${control}")
    file(GLOB files RELATIVE ${work}/control ${work}/control/*)
    list(TRANSFORM files PREPEND ./)
    must(COMMAND ${tar} -cf - -C ${work}/control ${files} COMMAND gzip -9n
         OUTPUT_FILE ${work}/control.tar.gz)
    file(REMOVE ${pkg})
    must(COMMAND ${CPACK_AR} qcD ${pkg} ${members} WORKING_DIRECTORY ${work})
  elseif(pkg MATCHES "\\.tar\\.gz$")
    # The release archive, made again: CPack lists the files in the order the filesystem gives
    # them, with the builder's own account as their owner. Its one folder is named as the file.
    get_filename_component(name ${pkg} NAME)
    string(REGEX REPLACE "\\.tar\\.gz$" "" top "${name}")
    must(COMMAND ${tar} "--transform=s|^archive|${top}|" -cf - -C ${CPACK_TEMPORARY_DIRECTORY}
                 archive
         COMMAND gzip -9n OUTPUT_FILE ${work}/out.tar.gz)
    file(RENAME ${work}/out.tar.gz ${pkg})
  elseif(pkg MATCHES "\\.zip$")
    # The same order for the zip: its files sorted by name, each at the commit's time (a zip keeps
    # local times; the package preset sets TZ to UTC). Info-ZIP's -X leaves out the builder's
    # account and the files' other times, -D the folder's own entry.
    file(GLOB_RECURSE files RELATIVE ${CPACK_TOPLEVEL_DIRECTORY}
         ${CPACK_TEMPORARY_DIRECTORY}/*)
    list(SORT files)
    list(JOIN files "\n" names)
    file(WRITE ${work}/names "${names}\n")
    must(COMMAND touch -d @${epoch} ${files} WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    must(COMMAND zip -X -D -9 -q ${work}/out.zip -@ INPUT_FILE ${work}/names
         WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    file(RENAME ${work}/out.zip ${pkg})
  endif()
  file(REMOVE_RECURSE ${work})
endforeach()

# The packages just made still stand in CPack's work folder; they are copied to the output folder
# after this script, beside those of the generators that ran before. SHA256SUMS lists the files
# this release ships (WORDSORT_ARTIFACTS) and nothing else that the folder may hold.
set(sums "")
foreach(name IN LISTS WORDSORT_ARTIFACTS)
  set(path ${CPACK_PACKAGE_DIRECTORY}/${name})
  foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(made ${pkg} NAME)
    if(made STREQUAL name)
      set(path ${pkg})
    endif()
  endforeach()
  if(EXISTS ${path})
    file(SHA256 ${path} sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
