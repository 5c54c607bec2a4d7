# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Writes the notices for what a program has linked in, from its linker map and the Debian packages
# that hold the files linked (linked.cmake). Run by the build after the program is linked, as
# cmake -P with MAP (the linker map), ROOT and DEB (the fetched C library's unpacked folder and
# package file, both empty when the linked C library is installed), OUT (the file to write) and
# KIND:
#   archive  the release archive's NOTICE, for the statically linked GNU C Library; also TITLE
#            (the archive's readme title), VERSION, PRESET (the release workflow), SOURCE (the source
#            folder, for its commit) and, where set, CROSS (why the cross toolchain's C library
#            is linked).
#   zip      the Windows zip's THIRD-PARTY-NOTICES.txt: each linked package's copyright file
#            whole, with Windows line ends.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/linked.cmake)
linked_packages(${MAP} "${ROOT}" "${DEB}" packages)

# The fields of a package entry.
macro(fields entry)
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 name)
  list(GET f 1 arch)
  list(GET f 2 version)
  list(GET f 3 source)
  list(GET f 4 srcversion)
  list(GET f 5 doc)
  list(GET f 6 files)
endmacro()

if(KIND STREQUAL "archive")
  set(libc "")
  set(runtime "")
  foreach(entry IN LISTS packages)
    fields("${entry}")
    if(files MATCHES "(^|,)libc\\.a:[1-9]")
      set(libc "${entry}")
    else()
      list(APPEND runtime "${name} ${version} (source ${source} ${srcversion})")
    endif()
  endforeach()
  if(NOT libc)
    message(FATAL_ERROR "${MAP} names no libc.a with members taken")
  endif()
  fields("${libc}")
  string(REGEX MATCH "libc\\.a:([0-9]+)" _ "${files}")
  set(members ${CMAKE_MATCH_1})
  string(REGEX REPLACE ":[0-9]+" "" files "${files}")
  string(REPLACE "," ", " files "${files}")
  if(source MATCHES "^lib")
    string(SUBSTRING ${source} 0 4 pool)
  else()
    string(SUBSTRING ${source} 0 1 pool)
  endif()
  string(REPLACE "+" "%2B" quoted "${srcversion}")
  set(commit "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD WORKING_DIRECTORY ${SOURCE}
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(commit)
    set(commit " (commit ${commit})")
  endif()
  if(ROOT)
    get_filename_component(debname ${DEB} NAME)
    set(which "the package file build/${PRESET}/libc/${debname}, which its configure step
fetched with \"apt-get download ${name}:${arch}\" and unpacked into the build")
    set(relink "To link it with a changed C library instead, build a ${name} package of
it for ${arch}, put it alone in the folder build/${PRESET}/libc/ of a fresh
build folder and run the command: the configure step then uses that package
in place of fetching Debian's.")
  else()
    set(which "the package installed on the machine that built it")
    set(relink "To link it with a changed C library instead, install a ${name} package
of it, then run the command again.")
  endif()
  set(why "")
  if(CROSS)
    set(why "
This is the cross toolchain's C library, not Debian 12's newest release of
glibc: ${CROSS}.
")
  endif()
  string(LENGTH "${TITLE}: notices" n)
  string(REPEAT "=" ${n} rule)
  set(heading "${TITLE}: notices\n${rule}")
  file(WRITE ${OUT} "${heading}

The program wordsort in this folder is linked statically with the GNU C
Library (glibc). The GNU C Library is free software, covered by the GNU Lesser
General Public License, version 2.1 or (at your option) any later version; so
is its use in this program. The text of that licence is in the file LGPL-2.1
beside this one. wordsort's own source is under the MIT licence (LICENSE).

The C library linked in
-----------------------

Debian package:         ${name} ${version} (${arch})
Debian source package:  ${source} ${srcversion}
Linked from:            ${files} (${members} members of libc.a)

taken from ${which}.
${why}
Its source
----------

Debian publishes the source package ${source} ${srcversion}, and keeps it, at

    https://snapshot.debian.org/package/${source}/${quoted}/

and at https://sources.debian.org/src/${source}/${srcversion}/ ; on a Debian
machine with source lists, \"apt-get source ${source}=${srcversion}\" fetches it.
Its copyright file lists the licences of each of its parts.

Relinking
---------

wordsort's source${commit}, version ${VERSION}, makes this program again with

    cmake --workflow --preset ${PRESET}

which links it against ${name} as above. ${relink}

The GCC runtime
---------------

The parts of GCC's runtime linked in (libstdc++, libgcc) fall under the GCC
Runtime Library Exception, which asks nothing of those who pass on a program
linked with them. They come from:
")
  foreach(line IN LISTS runtime)
    file(APPEND ${OUT} "\n    ${line}")
  endforeach()
  file(APPEND ${OUT} "\n")
elseif(KIND STREQUAL "zip")
  set(text "Notices for the parts of other projects that wordsort.exe contains

wordsort.exe is linked statically with the parts below of the mingw-w64
runtime and of GCC's runtime, as Debian 12 ships them. For each Debian package
they come from, its copyright file follows whole: it gives the copyright and
licence of every part of that package.
")
  foreach(entry IN LISTS packages)
    fields("${entry}")
    string(REGEX REPLACE ":[0-9]+" "" files "${files}")
    string(REPLACE "," ", " files "${files}")
    get_filename_component(copyright ${doc}/copyright REALPATH)
    if(NOT EXISTS ${copyright})
      message(FATAL_ERROR "${name} has no copyright file at ${doc}/copyright")
    endif()
    file(READ ${copyright} notice)
    set(head "Debian package ${name} ${version}, source ${source} ${srcversion}")
    string(LENGTH "${head}" n)
    string(REPEAT "=" ${n} rule)
    string(APPEND text "\n\n${rule}\n${head}\n${rule}\n\nLinked from it: ${files}\n\n${notice}")
  endforeach()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUT} "${text}")
else()
  message(FATAL_ERROR "KIND must be archive or zip, not ${KIND}")
endif()
