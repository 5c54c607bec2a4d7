# Makes the packages of one CPack generator from a build and checks what they hold and that the
# packaged program prints exactly the expected bytes. Called as cmake -P with BUILD (the build
# tree), CPACK (the cpack program), GEN (DEB or ZIP), WORK (a scratch folder), EXPECTED (the
# program's output), LIBDIR (the library folder below the prefix), CONFIG (the build type, in lower
# case) and EMULATOR (what runs the target's programs, words split by @@; empty in a native build).
#   DEB: wordsort_*.deb holds the program, its man page and docs and nothing of the library;
#        libradix-sort-dev_*.deb the library, its header, CMake and pkg-config files and docs.
#   ZIP: one folder holding wordsort.exe, README.txt and LICENSE.txt, nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${CPACK} -G ${GEN} -B ${WORK}/out --config ${BUILD}/CPackConfig.cmake)

# Fails unless the files below `dir` are exactly those named in ARGN.
function(expect_files what dir)
  file(GLOB_RECURSE got RELATIVE ${dir} ${dir}/*)
  set(want ${ARGN})
  list(SORT got)
  list(SORT want)
  if(NOT got STREQUAL want)
    list(JOIN got "\n    " got)
    list(JOIN want "\n    " want)
    message(FATAL_ERROR "${what} holds:\n    ${got}\n  want:\n    ${want}")
  endif()
endfunction()

# Runs the packaged program and fails unless it exits 0 having written exactly EXPECTED.
function(expect_output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/stdout)
  set(bad "")
  if(NOT rc EQUAL 0)
    set(bad "  exit status: got '${rc}', want 0\n")
  endif()
  compare_bytes(bad "standard output" ${WORK}/stdout ${EXPECTED})
  if(bad)
    message(FATAL_ERROR "${ARGN} from the package:\n${bad}")
  endif()
endfunction()

file(GLOB pkgs ${WORK}/out/*.deb ${WORK}/out/*.zip)
list(LENGTH pkgs count)
string(REPLACE "@@" ";" emulator "${EMULATOR}")
if(GEN STREQUAL "DEB")
  file(GLOB program ${WORK}/out/wordsort_*.deb)
  file(GLOB dev ${WORK}/out/libradix-sort-dev_*.deb)
  if(NOT program OR NOT dev OR NOT count EQUAL 2)
    message(FATAL_ERROR "want the wordsort and libradix-sort-dev packages, found: ${pkgs}")
  endif()
  run(dpkg-deb -x ${program} ${WORK}/program)
  expect_files(${program} ${WORK}/program usr/bin/wordsort usr/share/man/man1/wordsort.1.gz
               usr/share/doc/wordsort/copyright usr/share/doc/wordsort/changelog.gz)
  run(dpkg-deb -x ${dev} ${WORK}/dev)
  set(lib usr/${LIBDIR})
  expect_files(${dev} ${WORK}/dev usr/include/radix_sort.h ${lib}/libradix_sort.a
               ${lib}/cmake/radix_sort/radix_sort-config.cmake
               ${lib}/cmake/radix_sort/radix_sort-config-version.cmake
               ${lib}/cmake/radix_sort/radix_sort-targets.cmake
               ${lib}/cmake/radix_sort/radix_sort-targets-${CONFIG}.cmake
               ${lib}/pkgconfig/radix_sort.pc
               usr/share/doc/libradix-sort-dev/copyright usr/share/doc/libradix-sort-dev/changelog.gz)
  expect_output(${emulator} ${WORK}/program/usr/bin/wordsort)
else()
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "want one zip, found: ${pkgs}")
  endif()
  get_filename_component(top ${pkgs} NAME_WLE)
  file(ARCHIVE_EXTRACT INPUT ${pkgs} DESTINATION ${WORK}/zip)
  expect_files(${pkgs} ${WORK}/zip ${top}/wordsort.exe ${top}/README.txt ${top}/LICENSE.txt)
  expect_output(${emulator} ${WORK}/zip/${top}/wordsort.exe)
endif()
foreach(pkg IN LISTS pkgs)
  get_filename_component(name ${pkg} NAME)
  file(SIZE ${pkg} size)
  message(STATUS "${name}: ${size} bytes")
endforeach()
