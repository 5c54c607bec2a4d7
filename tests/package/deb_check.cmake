# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks the two Debian packages: each entry's mode and owner, exactly the files shipped.cmake
# lists, with the library in the folder Debian gives the CPU's libraries, every control field in
# full, the packaged man page, the static library stripped of debug information, the packaged
# program's exact output, and both kinds of consumer built against the unpacked packages. Called
# as cmake -P with the settings of packages.cmake and CPU (Debian's name of the target's CPU),
# PREFIX (the install prefix), LIBDIR (the library folder below the prefix, for the consumers),
# CONFIG (the build type, in lower case), GROFF, OBJDUMP and the settings consumers.cmake reads.
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)

# Fails unless the .deb `pkg` holds exactly the files in ARGN, below folders only, every entry
# owned by root with the modes Debian wants: 755 for folders and usr/bin/wordsort, 644 for the
# rest. Leaves in `size` the Installed-Size that dpkg-gencontrol counts from those entries: each
# file's size in KiB rounded up, one KiB for each folder, the top one included. The package step
# (packaging/repack.cmake) writes that field by the same rule, counted apart from this.
function(expect_deb_files pkg)
  run(dpkg-deb --contents ${pkg})
  string(REGEX REPLACE "\n$" "" listing "${out}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(files "")
  set(bad "")
  set(kib 1)
  foreach(line IN LISTS listing)
    if(NOT line MATCHES "^([^ ]+) ([^ ]+) +([0-9]+) [^ ]+ [^ ]+ \\./(.*)$")
      message(FATAL_ERROR "${pkg}: cannot read the listing line '${line}'")
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(owner ${CMAKE_MATCH_2})
    math(EXPR kib "${kib} + (${CMAKE_MATCH_3} + 1023) / 1024")
    set(path ${CMAKE_MATCH_4})
    if(path MATCHES "/$")
      math(EXPR kib "${kib} + 1")
      set(want drwxr-xr-x)
    elseif(path STREQUAL "usr/bin/wordsort")
      set(want -rwxr-xr-x)
      list(APPEND files ${path})
    else()
      set(want -rw-r--r--)
      list(APPEND files ${path})
    endif()
    if(NOT mode STREQUAL want OR NOT owner STREQUAL "root/root")
      string(APPEND bad "    ${mode} ${owner} ${path}: want ${want} root/root\n")
    endif()
  endforeach()
  if(bad)
    message(FATAL_ERROR "${pkg} has entries with the wrong mode or owner:\n${bad}")
  endif()
  expect_same(${pkg} "${files}" "${ARGN}")
  set(size ${kib} PARENT_SCOPE)
endfunction()

# Fails unless the control fields of the .deb `pkg` are exactly ARGN, each item one field as
# "Name: value" (a value of several lines with its line ends and leading spaces), in any order.
function(expect_control pkg)
  run(dpkg-deb --field ${pkg})
  string(REGEX REPLACE "\n+$" "" text "${out}")
  # One item per field: a line end followed by a field name starts the next one.
  string(REPLACE ";" "\\;" text "${text}")
  string(REGEX REPLACE "\n([A-Za-z][A-Za-z0-9-]*:)" ";\\1" fields "${text}")
  expect_same("${pkg}'s control fields" "${fields}" "${ARGN}")
endfunction()

# The Debian package that provides each shared library a program can need, by soname: the C
# library's own libraries and its loader (under each CPU's name) come with libc6; a sanitizer
# build's program needs the sanitizers' runtimes too.
set(sonames "libc\\.so\\.6" "libm\\.so\\.6" "ld-linux(-[a-z0-9_-]+)?\\.so\\.[0-9]" "ld64\\.so\\.[12]"
            "ld\\.so\\.1" "libstdc\\+\\+\\.so\\.6" "libgcc_s\\.so\\.1" "libasan\\.so\\.8"
            "libubsan\\.so\\.1")
set(providers libc6 libc6 libc6 libc6 libc6 libstdc++6 libgcc-s1 libasan8 libubsan1)

# Fails unless the Depends of the .deb `pkg` names the package of every shared library that its
# program `exe` needs (its NEEDED entries), or when one of them is not in the table above.
function(expect_needed_named pkg exe)
  run(${OBJDUMP} -p ${exe})
  string(REGEX MATCHALL "\n *NEEDED +[^\n]+" needed "${out}")
  list(TRANSFORM needed REPLACE "^\n *NEEDED +" "")
  if(NOT needed)
    message(FATAL_ERROR "${exe} needs no shared library, or ${OBJDUMP} cannot read it")
  endif()
  run(dpkg-deb --field ${pkg} Depends)
  string(STRIP "${out}" depends)
  foreach(library IN LISTS needed)
    set(package "")
    foreach(soname provider IN ZIP_LISTS sonames providers)
      if(library MATCHES "^${soname}$")
        set(package ${provider})
      endif()
    endforeach()
    if(package STREQUAL "")
      message(FATAL_ERROR "${exe} needs ${library}, which no package of the test's table provides")
    endif()
    string(REGEX REPLACE "([.+])" "\\\\\\1" name "${package}")
    if(NOT depends MATCHES "(^|, )${name}( \\(|,|$)")
      message(FATAL_ERROR "${pkg}: ${exe} needs ${library}, from ${package}, but Depends is "
                          "'${depends}'")
    endif()
  endforeach()
  message(STATUS "${pkg}: Depends '${depends}' names the package of each of ${needed}")
endfunction()

packages(pkgs DEB)
list(GET pkgs 0 program)
list(GET pkgs 1 dev)
# Debian puts the libraries of a package for /usr in the CPU's multiarch folder, and such a
# package can then stand beside the same package of other CPUs (Multi-Arch: same). A build for
# another prefix installs into lib alone.
run(dpkg-architecture -qDEB_HOST_MULTIARCH -a${CPU})
string(STRIP "${out}" multiarch)
if(PREFIX STREQUAL "/usr")
  set(libdir lib/${multiarch})
  set(devarch "Multi-Arch: same")
else()
  set(libdir lib)
  set(devarch "")
endif()
set(lib usr/${libdir})
set(packages wordsort libradix-sort-dev)  # in the order of NAMES
set(kib "")  # each package's Installed-Size, in the same order
foreach(pkg package IN ZIP_LISTS pkgs packages)
  shipped(files ${package} ${libdir} ${CONFIG})
  list(TRANSFORM files PREPEND usr/)
  expect_deb_files(${pkg} ${files})
  list(APPEND kib ${size})
endforeach()
set(root ${WORK}/root)
run(dpkg-deb -x ${program} ${root})
run(dpkg-deb -x ${dev} ${root})
# The program needs the C library that provides the newest symbol version it uses: a release's
# program needs nothing else; a test build's may need the sanitizers' runtimes as well.
newest_glibc(glibc ${root}/usr/bin/wordsort)
if(DEFINED SHIPPED)
  set(depends "libc6 (>= ${glibc})")
else()
  run(dpkg-deb --field ${program} Depends)
  string(STRIP "${out}" depends)
  string(REPLACE "." "\\." pattern "${glibc}")
  if(NOT depends MATCHES "(^|, )libc6 \\(>= ${pattern}\\)(,|$)")
    message(FATAL_ERROR "${program}: Depends is '${depends}', which names no libc6 (>= ${glibc})"
                        " (CPack computes it with dpkg-shlibdeps, from Debian's dpkg-dev)")
  endif()
endif()
list(GET kib 0 programkib)
list(GET kib 1 devkib)
set(maintainer "Maintainer: wordsort developers <dev@wordsort.invalid>")
expect_control(${program}
  "Package: wordsort" "Version: ${VERSION}" "Architecture: ${CPU}" "Multi-Arch: foreign"
  "Depends: ${depends}" "Section: utils" "Priority: optional" "${maintainer}"
  "Installed-Size: ${programkib}"
  "Description: write six built-in words in sorted order
 wordsort writes the six lower-case words built into it to standard output in
 ascending order, each followed by one space. It sorts them with radix_sort, a
 stable radix sort over a singly linked list of fixed-size records.")
expect_needed_named(${program} ${root}/usr/bin/wordsort)
# The development package holds no program and needs nothing.
expect_control(${dev}
  "Package: libradix-sort-dev" "Version: ${VERSION}" "Architecture: ${CPU}" ${devarch}
  "Section: libdevel" "Priority: optional" "${maintainer}" "Installed-Size: ${devkib}"
  "Description: stable linked-list radix sort - static library
 radix_sort sorts a singly linked list of fixed-size records into ascending
 order of their keys, by relinking alone: a stable radix sort that takes the
 last key position first, over 27 buckets.
 .
 This package holds the header, the static library, and the files with which
 CMake (find_package) and pkg-config find them.")
expect_man_page(${root}/usr/share/man/man1/wordsort.1.gz)
# The static library ships without debug information, whatever flags it was built with.
run(${OBJDUMP} -h ${root}/${lib}/libradix_sort.a)
if(out MATCHES "\\.debug_")
  message(FATAL_ERROR "${dev}: libradix_sort.a keeps its debug sections")
endif()
expect_output(${emulator} ${root}/usr/bin/wordsort)
check_consumers(${root}/usr /usr)
