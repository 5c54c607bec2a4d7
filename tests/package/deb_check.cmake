# Checks the two Debian packages: each entry's mode and owner, exactly the files shipped.cmake
# lists, Installed-Size, Version and Depends, the packaged man page, the static library stripped
# of debug information, the packaged program's exact output, and both kinds of consumer built
# against the unpacked packages. Called as cmake -P with the settings of packages.cmake and
# LIBDIR (the library folder below the prefix), CONFIG (the build type, in lower case), GROFF,
# OBJDUMP and the settings consumers.cmake reads.
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)

# Fails unless the .deb `pkg` holds exactly the files in ARGN, below folders only, every entry
# owned by root with the modes Debian wants: 755 for folders and usr/bin/wordsort, 644 for the
# rest; and unless its Installed-Size is what dpkg-gencontrol counts from those entries: each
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
  expect_field(${pkg} Installed-Size "^${kib}$")
endfunction()

# Fails unless control field `field` of the .deb `pkg` matches the regular expression `want`.
function(expect_field pkg field want)
  run(dpkg-deb --field ${pkg} ${field})
  string(STRIP "${out}" got)
  if(NOT got MATCHES "${want}")
    set(hint "")
    if(field STREQUAL "Depends" AND got STREQUAL "")
      set(hint " (CPack computes it with dpkg-shlibdeps, from Debian's dpkg-dev)")
    endif()
    message(FATAL_ERROR "${pkg}: ${field} is '${got}', want a match of '${want}'${hint}")
  endif()
endfunction()

# The newest GLIBC_ symbol version that the ELF program `exe` needs, in `var`.
function(newest_glibc var exe)
  run(${OBJDUMP} -T ${exe})
  string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+" versions "${out}")
  list(TRANSFORM versions REPLACE "GLIBC_" "")
  list(REMOVE_DUPLICATES versions)
  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  if(NOT versions)
    message(FATAL_ERROR "${exe} needs no GLIBC_ symbol version, or ${OBJDUMP} cannot read it")
  endif()
  list(GET versions 0 newest)
  set(${var} ${newest} PARENT_SCOPE)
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
set(lib usr/${LIBDIR})
set(packages wordsort libradix-sort-dev)  # in the order of NAMES
foreach(pkg package IN ZIP_LISTS pkgs packages)
  shipped(files ${package} ${LIBDIR} ${CONFIG})
  list(TRANSFORM files PREPEND usr/)
  expect_deb_files(${pkg} ${files})
endforeach()
set(root ${WORK}/root)
run(dpkg-deb -x ${program} ${root})
run(dpkg-deb -x ${dev} ${root})
foreach(pkg IN LISTS pkgs)
  expect_field(${pkg} Version "^${VERSION}$")
endforeach()
# The program needs the C library that provides the newest symbol version it uses (and, in a
# sanitizer build, the sanitizers' runtimes); the development package holds no program and
# needs nothing.
newest_glibc(glibc ${root}/usr/bin/wordsort)
string(REPLACE "." "\\." glibc "${glibc}")
expect_field(${program} Depends "(^|, )libc6 \\(>= ${glibc}\\)(,|$)")
expect_needed_named(${program} ${root}/usr/bin/wordsort)
expect_field(${dev} Depends "^$")
expect_man_page(${root}/usr/share/man/man1/wordsort.1.gz)
# The static library ships without debug information, whatever flags it was built with.
run(${OBJDUMP} -h ${root}/${lib}/libradix_sort.a)
if(out MATCHES "\\.debug_")
  message(FATAL_ERROR "${dev}: libradix_sort.a keeps its debug sections")
endif()
expect_output(${emulator} ${root}/usr/bin/wordsort)
check_consumers(${root}/usr /usr)
