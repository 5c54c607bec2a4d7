# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# check_consumers(TREE PREFIX): builds the two kinds of consumer against the installed tree TREE
# (the folder that holds include/ and LIBDIR), installed for the prefix PREFIX, and runs them: the
# CMake project in SOURCE (find_package) and a plain compile of its main.cpp with the flags
# pkg-config gives. Fails unless every folder either names lies inside TREE, so that a package
# file pointing at the host's own /usr cannot pass, and unless radix_sort.pc states PREFIX itself
# as its prefix. Where TREE is not PREFIX (an unpacked package, whose files are made for /usr),
# TREE must end in PREFIX, and pkg-config reads the tree as a system root put in front of every
# folder it names. Reads SOURCE, WORK, GENERATOR, LIBDIR, CXX, CXXFLAGS, LDFLAGS, PKG_CONFIG,
# TOOLCHAIN and EMULATOR (words joined by @@) as the scripts that include it are given them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)

# Fails unless the folder `path` lies inside `tree` and holds the file `want`.
function(expect_inside what tree path want)
  file(REAL_PATH "${tree}" top)
  file(REAL_PATH "${path}" real)
  string(FIND "${real}/" "${top}/" at)
  if(NOT at EQUAL 0 OR NOT EXISTS "${real}/${want}")
    message(FATAL_ERROR "${what} names ${path}, not the installed tree's ${want} in ${tree}")
  endif()
endfunction()

function(check_consumers tree prefix)
  split_words(emulator "${EMULATOR}")
  set(build ${WORK}/consumer)
  file(REMOVE_RECURSE ${build})
  # Configured once and built once: without the check that would configure it again when an input
  # looks newer, which an install under a faked clock (faketime) makes it look.
  run(${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} -DCMAKE_SUPPRESS_REGENERATION=ON
      -Dradix_sort_DIR=${tree}/${LIBDIR}/cmake/radix_sort "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
      -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}")
  string(REGEX MATCH "radix_sort include: ([^\n]*)" _ "${out}")
  foreach(folder IN LISTS CMAKE_MATCH_1)
    expect_inside("the CMake package's include folder" ${tree} "${folder}" radix_sort.h)
  endforeach()
  string(REGEX MATCH "radix_sort library: ([^\n]*)" _ "${out}")
  get_filename_component(libfolder "${CMAKE_MATCH_1}" DIRECTORY)
  expect_inside("the CMake package's library" ${tree} "${libfolder}" libradix_sort.a)
  run(${CMAKE_COMMAND} --build ${build})
  run(${emulator} ${build}/consumer)

  # The .pc file names its prefix as it stands, the one it was installed for.
  set(pcfile ${tree}/${LIBDIR}/pkgconfig/radix_sort.pc)
  file(STRINGS ${pcfile} lines REGEX "^prefix=")
  if(NOT lines STREQUAL "prefix=${prefix}")
    message(FATAL_ERROR "${pcfile} states '${lines}', want the one line 'prefix=${prefix}'")
  endif()
  # pkg-config reads only the tree's own .pc file. An unpacked package's tree is a system root
  # for it: the folders it names are read below that root, and are shown even where they are the
  # system's own (which pkg-config otherwise leaves out), so that they can be checked.
  get_filename_component(pcdir ${pcfile} DIRECTORY)
  set(ENV{PKG_CONFIG_LIBDIR} ${pcdir})
  unset(ENV{PKG_CONFIG_PATH})
  unset(ENV{PKG_CONFIG_SYSROOT_DIR})
  if(NOT tree STREQUAL prefix)
    string(LENGTH "${tree}" n)
    string(LENGTH "${prefix}" m)
    math(EXPR n "${n} - ${m}")
    string(SUBSTRING "${tree}" 0 ${n} sysroot)
    if(NOT "${sysroot}${prefix}" STREQUAL tree)
      message(FATAL_ERROR "the tree ${tree} does not end in its prefix ${prefix}")
    endif()
    set(ENV{PKG_CONFIG_SYSROOT_DIR} ${sysroot})
    set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
    set(ENV{PKG_CONFIG_ALLOW_SYSTEM_LIBS} 1)
  endif()
  run(${PKG_CONFIG} --cflags --libs radix_sort)
  string(STRIP "${out}" pc)
  separate_arguments(pcflags UNIX_COMMAND "${pc}")
  set(seen "")
  foreach(flag IN LISTS pcflags)
    if(flag MATCHES "^-I(.+)$")
      expect_inside("pkg-config's ${flag}" ${tree} "${CMAKE_MATCH_1}" radix_sort.h)
      list(APPEND seen I)
    elseif(flag MATCHES "^-L(.+)$")
      expect_inside("pkg-config's ${flag}" ${tree} "${CMAKE_MATCH_1}" libradix_sort.a)
      list(APPEND seen L)
    endif()
  endforeach()
  if(NOT "I" IN_LIST seen OR NOT "L" IN_LIST seen)
    message(FATAL_ERROR "pkg-config gives no -I or no -L folder: ${pc}")
  endif()
  separate_arguments(cxxflags UNIX_COMMAND "${CXXFLAGS} ${LDFLAGS}")
  run(${CXX} ${cxxflags} -o ${WORK}/consumer_pc ${SOURCE}/main.cpp ${pcflags})
  run(${emulator} ${WORK}/consumer_pc)
  message(STATUS "consumers built with CMake and with pkg-config (${pc}) both sort right")
endfunction()
