# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# What each package ships: the one list of its files, by path below the package's root, that the
# install check and the package checks compare what was made with. The install rules are written
# apart from it (packaging/CMakeLists.txt), so a file added to them alone, or left out of them,
# fails those checks. shipped(VAR PACKAGE LIBDIR CONFIG) sets VAR to the files of PACKAGE:
#   wordsort, libradix-sort-dev  below the install prefix (the .debs add usr/ in front);
#                                LIBDIR is the library folder below the prefix, CONFIG the build
#                                type in lower case, which names one of the CMake package's files
#   rpm-wordsort, rpm-radix-sort-devel  the RPMs, below /usr, with LIBDIR lib64 (Fedora's folder
#                                on a 64-bit CPU); a name ending in / is a folder the package
#                                owns, for an RPM owns its folders
#   archive                      the release archive, below its one folder
#   zip                          the Windows zip, below its one folder
function(shipped var package libdir config)
  if(package STREQUAL "wordsort")
    set(files bin/wordsort share/man/man1/wordsort.1.gz share/doc/wordsort/copyright
              share/doc/wordsort/changelog.gz)
  elseif(package STREQUAL "libradix-sort-dev")
    set(cmake ${libdir}/cmake/radix_sort)
    set(files include/radix_sort.h ${libdir}/libradix_sort.a
              ${cmake}/radix_sort-config.cmake ${cmake}/radix_sort-config-version.cmake
              ${cmake}/radix_sort-targets.cmake ${cmake}/radix_sort-targets-${config}.cmake
              ${libdir}/pkgconfig/radix_sort.pc
              share/doc/libradix-sort-dev/copyright share/doc/libradix-sort-dev/changelog.gz)
  elseif(package STREQUAL "rpm-wordsort")
    set(files bin/wordsort share/doc/wordsort/ share/doc/wordsort/changelog
              share/licenses/wordsort/ share/licenses/wordsort/LICENSE
              share/man/man1/wordsort.1.gz)
  elseif(package STREQUAL "rpm-radix-sort-devel")
    set(cmake ${libdir}/cmake/radix_sort)
    set(files include/radix_sort.h ${libdir}/libradix_sort.a ${cmake}/
              ${cmake}/radix_sort-config.cmake ${cmake}/radix_sort-config-version.cmake
              ${cmake}/radix_sort-targets.cmake ${cmake}/radix_sort-targets-${config}.cmake
              ${libdir}/pkgconfig/radix_sort.pc
              share/doc/radix-sort-devel/ share/doc/radix-sort-devel/changelog
              share/licenses/radix-sort-devel/ share/licenses/radix-sort-devel/LICENSE)
  elseif(package STREQUAL "archive")
    set(files LGPL-2.1 LICENSE NOTICE README wordsort wordsort.1)
  elseif(package STREQUAL "zip")
    set(files LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt wordsort.exe)
  else()
    message(FATAL_ERROR "shipped: no package '${package}'")
  endif()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
