# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks that the release archive's program needs nothing of the system it runs on and keeps the
# hardening of the release build: no program interpreter (so no loader and no shared library),
# an ELF type DYN where it is a static PIE (EXEC otherwise), a read-only-after-relocation segment
# (GNU_RELRO), and the program's own code calling __stack_chk_fail (or the __stack_chk_fail_local
# that 32-bit x86 calls from position-independent code: the stack protector) and a
# fortified __*_chk function. The static C library calls both itself, so the calls are read from
# the relocations of the program's own object files, which work alike on every CPU (some call
# through a table that a disassembly does not name). Called as cmake -P with READELF, OBJDUMP,
# EXE, OBJECTS (the program's object files, split by @@), CPU (Debian's name of its CPU) and
# CALLS (1 in a release build by GCC, as every release is: other builds lack the release
# hardening, and clang 14 needs no canary in this code and fortifies no printf-like call, so
# there the calls are not looked for).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
run(${READELF} -lhW ${EXE})
set(headers "${out}")
set(bad "")
if(headers MATCHES "INTERP")
  string(APPEND bad "it names a program interpreter: it is not static\n")
endif()
# Debian 12's libc6-dev ships the start file of a static PIE (rcrt1.o) for these CPUs alone; the
# program is a static PIE on them and position-dependent on every other.
set(pie_cpus amd64 arm64 i386 s390x)
if(CPU IN_LIST pie_cpus)
  set(type DYN)
else()
  set(type EXEC)
endif()
expect_match(bad "${headers}" "\n  Type: +${type} " "its ELF type is not ${type}")
expect_match(bad "${headers}" "\n  GNU_RELRO " "it has no GNU_RELRO segment")
if(CALLS)
  split_words(objects "${OBJECTS}")
  run(${OBJDUMP} -r ${objects})
  expect_match(bad "${out}" "[ \t]__stack_chk_fail(_local)?([-+]0x[0-9a-f]+)?\n"
               "its code never calls __stack_chk_fail: no stack protector")
  expect_match(bad "${out}" "[ \t]__[a-z]+_chk([-+]0x[0-9a-f]+)?\n"
               "its code calls no fortified __*_chk function")
endif()
if(bad)
  message(FATAL_ERROR "${EXE}:\n${bad}")
endif()
if(CALLS)
  message(STATUS "${EXE}: static, ELF type ${type}, GNU_RELRO, stack protector, fortified calls")
else()
  message(STATUS "${EXE}: static, ELF type ${type}, GNU_RELRO (calls not looked for)")
endif()
