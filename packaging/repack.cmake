# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Run by CPack after it has made the packages of one generator (CPACK_POST_BUILD_SCRIPTS, before
# sums.cmake), with CPACK_PACKAGE_FILES naming them. Makes each package again so that its bytes
# depend on its files alone, not on the builder's filesystem, umask, account or clock. Every time
# stored is SOURCE_DATE_EPOCH, the last commit's (release.cmake sets it).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/helpers.cmake)

set(ENV{LC_ALL} C)
string(TIMESTAMP epoch "%s")  # SOURCE_DATE_EPOCH where set, as it is in a git checkout
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
# GNU tar with members sorted by name, owned by root, readable by all and writable by the owner
# alone, at the commit's time, whoever builds under whatever umask and folder order.
set(tar tar --sort=name --owner=root:0 --group=root:0 --mode=u+rwX,go=rX --mtime=@${epoch}
        --format=gnu)

# Installed-Size as dpkg-gencontrol counts it: each regular file's size in KiB, rounded up, and
# one KiB for every other entry, the top folder included. CPack adds up the folders' own sizes,
# which depend on the filesystem the package was made on. tests/package/deb_check.cmake counts it
# again, apart from this, from the package's listing: a change to one rule must be made to both.
function(installed_size var datatar)
  run(tar -tvzf ${datatar})
  string(REGEX REPLACE "\n$" "" listing "${out}")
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
    run(${CPACK_AR} t ${pkg})
    string(REGEX REPLACE "\n$" "" members "${out}")
    run(COMMAND ${CPACK_AR} x ${pkg} WORKING_DIRECTORY ${work})
    string(REPLACE "\n" ";" members "${members}")
    installed_size(kib ${work}/data.tar.gz)
    file(MAKE_DIRECTORY ${work}/control)
    run(COMMAND tar -xzf ${work}/control.tar.gz -C ${work}/control)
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
    run(COMMAND ${tar} -cf - -C ${work}/control ${files} COMMAND gzip -9n
        OUTPUT_FILE ${work}/control.tar.gz)
    file(REMOVE ${pkg})
    run(COMMAND ${CPACK_AR} qcD ${pkg} ${members} WORKING_DIRECTORY ${work})
  elseif(pkg MATCHES "\\.tar\\.gz$")
    # The release archive, made again: CPack lists the files in the order the filesystem gives
    # them, with the builder's own account as their owner. Its one folder is named as the file.
    get_filename_component(name ${pkg} NAME)
    string(REGEX REPLACE "\\.tar\\.gz$" "" top "${name}")
    run(COMMAND ${tar} "--transform=s|^archive|${top}|" -cf - -C ${CPACK_TEMPORARY_DIRECTORY}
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
    run(COMMAND touch -d @${epoch} ${files} WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    run(COMMAND zip -X -D -9 -q ${work}/out.zip -@ INPUT_FILE ${work}/names
        WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY})
    file(RENAME ${work}/out.zip ${pkg})
  endif()
  file(REMOVE_RECURSE ${work})
endforeach()
