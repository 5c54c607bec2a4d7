# Installs a build at a prefix of its own, other than the one it was configured with, checks that
# every file is there, and builds both kinds of consumer against it (consumers.cmake). Called as
# cmake -P with BUILD (the build tree), WORK (a scratch folder), LIBDIR (the library folder below
# the prefix), and the settings consumers.cmake reads.
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)
file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/elsewhere)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${tree})
foreach(f bin/wordsort share/man/man1/wordsort.1.gz include/radix_sort.h ${LIBDIR}/libradix_sort.a
          ${LIBDIR}/cmake/radix_sort/radix_sort-config.cmake
          ${LIBDIR}/cmake/radix_sort/radix_sort-config-version.cmake
          ${LIBDIR}/pkgconfig/radix_sort.pc
          share/doc/wordsort/copyright share/doc/wordsort/changelog.gz
          share/doc/libradix-sort-dev/copyright share/doc/libradix-sort-dev/changelog.gz)
  if(NOT EXISTS ${tree}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
check_consumers(${tree} ${tree})
