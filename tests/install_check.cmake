# Installs a build into a fresh prefix, then configures, builds and runs the consumer project
# against it. Called as cmake -P with BUILD (the build tree), SOURCE (the consumer project),
# WORK (a scratch folder), GENERATOR, and the build's CXX, CXXFLAGS and LDFLAGS, so that the
# consumer is compiled as the library was (with the sanitizers, say).
file(REMOVE_RECURSE ${WORK})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}${err}")
  endif()
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
foreach(f bin/wordsort include/radix_sort.h lib/libradix_sort.a
          lib/cmake/radix_sort/radix_sort-config.cmake
          lib/cmake/radix_sort/radix_sort-config-version.cmake share/man/man1/wordsort.1)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${WORK}/build/consumer)
