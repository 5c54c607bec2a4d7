# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks the release archive: one folder of the archive's name holding exactly the files
# shipped.cmake lists, owned by root, in name order, with their modes, every entry stamped with
# the last commit's time; the licence's bytes; the readme's whole text for the archive's CPU; the
# man page; the program stripped; and its exact output where no C library is present. Called as
# cmake -P with the settings of packages.cmake and BARE (what runs the static program there,
# words joined by @@), CPU (Debian's name of the target's CPU), SOURCE (the source folder, a git
# checkout), GROFF, READELF and LICENSE (the licence file).
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)

# The name the kernel gives each CPU (uname -m), which the readme names beside Debian's.
set(kernel_cpus amd64=x86_64 arm64=aarch64 armhf=armv7l armel=armv5tel i386=i686
                ppc64el=ppc64le mips64el=mips64 mipsel=mips riscv64=riscv64 s390x=s390x)
lookup(kernel_cpu ${CPU} ${kernel_cpus})
if(NOT kernel_cpu)
  message(FATAL_ERROR "archive_check knows no CPU '${CPU}': add it to kernel_cpus")
endif()

packages(pkgs TGZ)
list(GET pkgs 0 archive)
get_filename_component(name ${archive} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" top "${name}")
# The time every entry must carry: the last commit's, as UTC, unless the builder set
# SOURCE_DATE_EPOCH.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch)
  run(git -C ${SOURCE} log -1 --format=%ct)
  string(STRIP "${out}" epoch)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} UTC)
run(tar --full-time -tvzf ${archive})
string(REGEX REPLACE "\n$" "" listing "${out}")
string(REPLACE "\n" ";" listing "${listing}")
set(got "")
foreach(line IN LISTS listing)
  string(REGEX REPLACE " +[0-9]+ ([^ ]+ [^ ]+) " " \\1 " line "${line}")
  list(APPEND got "${line}")
endforeach()
# Every entry owned by root, in name order, the folder and the program executable.
shipped(files archive "" "")
list(SORT files)
set(want "drwxr-xr-x root/root ${stamp} ${top}/")
foreach(file IN LISTS files)
  set(mode -rw-r--r--)
  if(file STREQUAL "wordsort")
    set(mode -rwxr-xr-x)
  endif()
  list(APPEND want "${mode} root/root ${stamp} ${top}/${file}")
endforeach()
expect_equal("${archive}, in this order," "${got}" "${want}")
file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${WORK}/archive)
set(dir ${WORK}/archive/${top})
set(bad "")
compare_bytes(bad "LICENSE" ${dir}/LICENSE ${LICENSE})
if(bad)
  message(FATAL_ERROR "${archive}:\n${bad}")
endif()
# The readme as it must read for this CPU: archive_readme.in, filled with the version, the CPU's
# two names and, where Debian 12 has no C library of the CPU's own to link, a note saying so.
set(LIBC_NOTE "")
if(CPU STREQUAL "riscv64")
  set(LIBC_NOTE "\n\nThe C library linked in is the cross toolchain's, not Debian 12's newest:
riscv64 is not a release architecture of Debian 12, which has no libc6-dev:riscv64.")
endif()
set(DEBCPU ${CPU})
set(CPU "${CPU} (${kernel_cpu})")
set(title "wordsort ${VERSION} for Linux on ${DEBCPU}")
string(LENGTH "${title}" n)
string(REPEAT "=" ${n} RULE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/archive_readme.in ${WORK}/README @ONLY)
compare_bytes(bad "README" ${dir}/README ${WORK}/README)
if(bad)
  message(FATAL_ERROR "${archive}:\n${bad}")
endif()
expect_man_page(${dir}/wordsort.1)
run(${READELF} -SW ${dir}/wordsort)
if(out MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "${top}/wordsort is not stripped: it keeps a symbol table or debug sections")
endif()
split_words(bare "${BARE}")
expect_output(${bare} ${dir}/wordsort)
