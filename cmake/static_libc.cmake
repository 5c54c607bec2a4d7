# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# The C library linked into the release archive's static program: Debian 12's newest libc6-dev
# for the CPU. A native build links the one installed. A cross build fetches the package with
# apt-get download into the build folder and unpacks it there, since for most CPUs it cannot be
# installed beside the host's own C library (Multi-Arch: same wants equal versions); the cross
# toolchain's C library (libc6-dev-<cpu>-cross) is older. Where the toolchain file sets
# keep_toolchain_libc, the reason Debian 12 has no such package, the cross toolchain's stays.
#
# Sets libc_dir, the folder of the libc.a and start files linked, and libc_deb,
# the fetched package file (empty when the C library linked is an installed one).
set(libc_dir "")
set(libc_deb "")
set(libc_root "")
if(CMAKE_CROSSCOMPILING AND CPACK_DEBIAN_PACKAGE_ARCHITECTURE AND NOT keep_toolchain_libc)
  set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  set(fetched ${CMAKE_BINARY_DIR}/libc)
  file(GLOB libc_deb ${fetched}/libc6-dev_*_${arch}.deb)
  if(NOT libc_deb)
    file(MAKE_DIRECTORY ${fetched})
    execute_process(COMMAND apt-get download libc6-dev:${arch} WORKING_DIRECTORY ${fetched}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    file(GLOB libc_deb ${fetched}/libc6-dev_*_${arch}.deb)
    if(NOT rc EQUAL 0 OR NOT libc_deb)
      message(FATAL_ERROR
        "The static program links Debian 12's C library for ${arch}, libc6-dev:${arch}, which "
        "this configure fetches with\n  apt-get download libc6-dev:${arch}\ninto ${fetched}; "
        "that failed:\n${out}\nThe machine must know Debian's packages for ${arch}: as root, "
        "run\n  dpkg --add-architecture ${arch} && apt-get update\nthen configure again.")
    endif()
  endif()
  set(libc_root ${fetched}/root)
  if(NOT EXISTS ${libc_root})
    execute_process(COMMAND dpkg-deb -x ${libc_deb} ${libc_root}.new
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-deb -x ${libc_deb} failed: ${err}")
    endif()
    file(RENAME ${libc_root}.new ${libc_root})
  endif()
  set(libc_dir ${libc_root}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
  set(rcrt1 ${libc_dir}/rcrt1.o)
else()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=rcrt1.o OUTPUT_VARIABLE rcrt1
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(IS_ABSOLUTE "${rcrt1}" AND EXISTS "${rcrt1}")
  set(static_pie ON)
else()
  set(static_pie OFF)
endif()

# Compiles and links `target` against the fetched C library: its headers before the compiler's
# C library folder (but after the C++ library's, whose wrappers #include_next the C headers), its
# start files and libc.a before the toolchain's. A link map beside the program names every file
# and archive member linked.
function(wordsort_static_libc target)
  target_link_options(${target} PRIVATE "-Wl,-Map=$<TARGET_FILE:${target}>.map")
  if(NOT libc_root)
    return()
  endif()
  set(before "")
  set(found OFF)
  foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(EXISTS ${dir}/features.h)
      set(found ON)
      break()
    endif()
    list(APPEND before "SHELL:-isystem ${dir}")
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no C library headers among ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}")
  endif()
  target_compile_options(${target} PRIVATE ${before}
    "SHELL:-isystem ${libc_root}/usr/include/${CMAKE_LIBRARY_ARCHITECTURE}"
    "SHELL:-isystem ${libc_root}/usr/include")
  target_link_options(${target} PRIVATE -B${libc_dir}/ -L${libc_dir})
endfunction()
