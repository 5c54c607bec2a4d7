# Checks an installed tree and builds the two kinds of consumer against it: the CMake project in
# SOURCE (find_package) and a plain compile of its main.cpp with the flags pkg-config gives.
# Called as cmake -P with:
#   BUILD      a build tree to install into WORK/root with DESTDIR (unset: ROOT is already filled,
#              as from unpacked packages)
#   ROOT       the folder the tree stands in (default WORK/root)
#   PREFIX     the install prefix inside it, LIBDIR the library folder below the prefix
#   SOURCE     the consumer project, WORK a scratch folder, GENERATOR its CMake generator
#   CXX, CXXFLAGS, LDFLAGS   the compiler and flags of the build (the sanitizers, say)
#   PKG_CONFIG the pkg-config program
#   TOOLCHAIN  the build's toolchain file, EMULATOR what runs its programs (words split by @@);
#              both empty in a native build
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
file(REMOVE_RECURSE ${WORK})
string(REPLACE "@@" ";" emulator "${EMULATOR}")
if(NOT DEFINED ROOT)
  set(ROOT ${WORK}/root)
endif()
if(DEFINED BUILD)
  set(ENV{DESTDIR} ${ROOT})
  run(${CMAKE_COMMAND} --install ${BUILD})
  unset(ENV{DESTDIR})
endif()
set(top ${ROOT}${PREFIX})
foreach(f bin/wordsort share/man/man1/wordsort.1.gz include/radix_sort.h ${LIBDIR}/libradix_sort.a
          ${LIBDIR}/cmake/radix_sort/radix_sort-config.cmake
          ${LIBDIR}/cmake/radix_sort/radix_sort-config-version.cmake
          ${LIBDIR}/pkgconfig/radix_sort.pc
          share/doc/wordsort/copyright share/doc/wordsort/changelog.gz
          share/doc/libradix-sort-dev/copyright share/doc/libradix-sort-dev/changelog.gz)
  if(NOT EXISTS ${top}/${f})
    message(FATAL_ERROR "not installed: ${PREFIX}/${f}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR}
    -Dradix_sort_DIR=${top}/${LIBDIR}/cmake/radix_sort "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${emulator} ${WORK}/build/consumer)

# The .pc file names the real prefix; the sysroot puts the tree's folder in front of its paths.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${top}/${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --cflags --libs radix_sort)
set(pc "${out}")
string(STRIP "${pc}" pc)
separate_arguments(pcflags UNIX_COMMAND "${pc}")
separate_arguments(cxxflags UNIX_COMMAND "${CXXFLAGS} ${LDFLAGS}")
run(${CXX} ${cxxflags} -o ${WORK}/consumer_pc ${SOURCE}/main.cpp ${pcflags})
run(${emulator} ${WORK}/consumer_pc)
message(STATUS "consumers built with CMake and with pkg-config (${pc}) both sort right")
