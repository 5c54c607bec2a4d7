# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks the RPMs a release ships, for the CPUs that Fedora and RHEL build for: the files each
# holds, in Fedora's folders, with their modes and owners; the header's fields; that they install
# into a scratch root with rpm, whose database lands there and not on the host; that the
# installed program prints exactly the expected bytes; that both kinds of consumer build against
# the installed library; and that rpmlint finds nothing but the missing signature. For another
# CPU, the release must ship no RPM. Called as cmake -P with:
#   DIR       the folder holding what the release's package step made
#   CPU       the target's processor (CMAKE_SYSTEM_PROCESSOR); VERSION the project's version
#   SOURCE_DIR the project's source tree, whose last commit's time the packages must carry (or
#             SOURCE_DATE_EPOCH's, where it is set)
#   EXPECTED  the program's output; EMULATOR what runs the target's programs, joined by @@
#   RPM, RPMLINT, GIT  the tools; WORK a scratch folder
#   and the settings consumers.cmake reads, but LIBDIR, which Fedora's folders fix here
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)
# rpm and rpmlint open the package database that Debian's rpm keeps in $HOME/.rpmdb: theirs is in
# the scratch folder, not in the builder's home.
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{HOME} ${WORK}/home)

# The CPUs with RPMs, by the processor's name, and the name rpm gives each; their library folder.
set(arches x86_64=x86_64 aarch64=aarch64 ppc64le=ppc64le s390x=s390x)
set(LIBDIR lib64)
lookup(arch ${CPU} ${arches})
file(GLOB made RELATIVE ${DIR} ${DIR}/*.rpm)
file(STRINGS ${DIR}/SHA256SUMS summed REGEX "\\.rpm$")
list(TRANSFORM summed REPLACE "^[0-9a-f]+  " "")
if(NOT arch)
  if(made OR summed)
    message(FATAL_ERROR "${CPU} has no RPMs, yet ${DIR} holds or lists: ${made} ${summed}")
  endif()
  message(STATUS "no RPMs for ${CPU}, and none made")
  return()
endif()

set(program wordsort-${VERSION}-1.${arch}.rpm)
set(devel radix-sort-devel-${VERSION}-1.${arch}.rpm)
# Every entry, folders included, owned by root, with the modes Fedora wants: 755 for folders and
# the program, 644 for the rest.
foreach(package IN ITEMS wordsort radix-sort-devel)
  shipped(entries rpm-${package} ${LIBDIR} release)
  set(${package}_entries "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "/$" "" path "/usr/${entry}")
    set(mode -rw-r--r--)
    if(entry MATCHES "/$")
      set(mode drwxr-xr-x)
    elseif(entry STREQUAL "bin/wordsort")
      set(mode -rwxr-xr-x)
    endif()
    list(APPEND ${package}_entries "${mode} root root ${path}")
  endforeach()
endforeach()
set(want ${program} ${devel})
list(SORT made)
list(SORT want)
if(NOT made STREQUAL want)
  message(FATAL_ERROR "${DIR} holds the RPMs '${made}', want '${want}'")
endif()
foreach(name IN LISTS want)
  if(NOT name IN_LIST summed)
    message(FATAL_ERROR "SHA256SUMS does not list ${name}")
  endif()
endforeach()

# SOURCE_DATE_EPOCH, where the builder sets it, else the last commit's time.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch)
  run(${GIT} -C ${SOURCE_DIR} log -1 --format=%ct)
  string(STRIP "${out}" epoch)
endif()
# Fails unless `pkg`'s query FORMAT prints exactly `expect`.
function(expect_query pkg format expect)
  run(${RPM} -qp --qf "${format}" ${DIR}/${pkg})
  if(NOT out STREQUAL expect)
    message(FATAL_ERROR "${pkg}: ${format} gives '${out}', want '${expect}'")
  endif()
endfunction()
set(pkgs ${program} ${devel})
set(tables wordsort_entries radix-sort-devel_entries)
foreach(pkg files IN ZIP_LISTS pkgs tables)
  string(REGEX REPLACE "-${VERSION}-1\\..*$" "" name ${pkg})
  expect_query(${pkg} "%{NAME} %{VERSION} %{RELEASE} %{ARCH} %{LICENSE}"
               "${name} ${VERSION} 1 ${arch} MIT")
  # No build host, and the commit's time as the build's and every file's.
  expect_query(${pkg} "%{BUILDHOST} %{BUILDTIME}" "reproducible ${epoch}")
  run(${RPM} -qp --qf "[%{FILEMTIMES} ]" ${DIR}/${pkg})
  separate_arguments(times UNIX_COMMAND "${out}")
  list(REMOVE_DUPLICATES times)
  if(NOT times STREQUAL epoch)
    message(FATAL_ERROR "${pkg} has the file times ${times}, want only the commit's ${epoch}")
  endif()
  run(${RPM} -qp --qf "[%{FILEMODES:perms} %{FILEUSERNAME} %{FILEGROUPNAME} %{FILENAMES}\n]"
      ${DIR}/${pkg})
  string(REGEX REPLACE "\n$" "" got "${out}")
  string(REPLACE "\n" ";" got "${got}")
  expect_same(${pkg} "${got}" "${${files}}")
endforeach()

# Installed into a root of its own, with the database inside it (rpm reads --dbpath below
# --root), whatever the host's or the user's rpm settings say; no dependency is checked, as the
# root holds no C library, and the CPU may not be the host's.
set(root ${WORK}/root)
file(MAKE_DIRECTORY ${root})
set(db --root ${root} --dbpath /var/lib/rpm)
run(${RPM} -i ${db} --nodeps --ignorearch --noscripts ${DIR}/${program} ${DIR}/${devel})
if(NOT IS_DIRECTORY ${root}/var/lib/rpm)
  message(FATAL_ERROR "rpm kept no database in the scratch root ${root}")
endif()
run(${RPM} ${db} -qa --qf "%{NAME}\n")
string(REGEX REPLACE "\n$" "" installed "${out}")
string(REPLACE "\n" ";" installed "${installed}")
list(SORT installed)
if(NOT installed STREQUAL "radix-sort-devel;wordsort")
  message(FATAL_ERROR "the scratch root's rpm database lists '${installed}'")
endif()

# The program needs the C library's newest symbol version that it uses, as rpm's generator finds.
newest_glibc(glibc ${root}/usr/bin/wordsort)
run(${RPM} -qp --requires ${DIR}/${program})
string(REPLACE "." "\\." glibc "${glibc}")
if(NOT out MATCHES "(^|\n)libc\\.so\\.6\\(GLIBC_${glibc}\\)")
  message(FATAL_ERROR "${program} does not require libc.so.6(GLIBC_${glibc}):\n${out}")
endif()

expect_output(${emulator} ${root}/usr/bin/wordsort)
check_consumers(${root}/usr /usr)

# rpmlint with Fedora's settings. Allowed: the missing signature (a release signs its RPMs with
# rpmsign, after this), and rpmlint 2.4's no-manual-page-for-binary, which compares the program's
# name with the man page's section; the page itself is on the list above.
file(WRITE ${WORK}/rpmlint.toml "ValidLicenses = [\"MIT\"]\nCompressExtension = \"gz\"\n")
foreach(pkg IN LISTS want)
  execute_process(COMMAND ${RPMLINT} -c ${WORK}/rpmlint.toml ${DIR}/${pkg}
                  OUTPUT_VARIABLE report ERROR_VARIABLE report)
  string(REGEX MATCHALL "[^\n]*: [EW]: [^\n]*" findings "${report}")
  set(left "")
  foreach(line IN LISTS findings)
    if(NOT line MATCHES ": E: no-signature$" AND
       NOT line MATCHES "^wordsort\\.[^:]+: W: no-manual-page-for-binary wordsort$")
      list(APPEND left "${line}")
    endif()
  endforeach()
  if(left OR NOT report MATCHES "1 packages and 0 specfiles checked")
    message(FATAL_ERROR "rpmlint on ${pkg}:\n${report}")
  endif()
  file(SIZE ${DIR}/${pkg} size)
  message(STATUS "${pkg}: ${size} bytes; rpmlint: ${findings}")
endforeach()
