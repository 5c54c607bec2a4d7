# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Shared by the toolchains of other Linux CPUs, one file each named for Debian's name of the CPU:
# Debian's cross compiler for `triple`, its C library under /usr/${triple}, and qemu-user running
# the tests with that library. The including file sets CMAKE_SYSTEM_PROCESSOR, triple, qemu (the
# emulator's name), debarch (Debian's name of the architecture, for the packages) and, where it
# is not the triple, multiarch (Debian's folder name for the CPU's libraries).
set(CMAKE_SYSTEM_NAME Linux)
if(NOT DEFINED multiarch)
  set(multiarch ${triple})
endif()
# With the install prefix /usr, GNUInstallDirs puts the library in lib/${multiarch}.
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debarch})
find_program(WORDSORT_QEMU ${qemu})
# The guest's loader would also read the host's /etc/ld.so.cache, and load a host library of the
# same CPU from there (the host's 32-bit x86 libc in /lib32, say) in place of the cross one: the
# search path names the cross C library's folder first.
if(WORDSORT_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WORDSORT_QEMU} -L /usr/${triple}
                                    -E LD_LIBRARY_PATH=/usr/${triple}/lib)
endif()
