# Checks the Windows zip: one folder holding exactly the files shipped.cmake lists; Windows line
# ends in both text files; the licence's bytes; the readme's title; the zipped program's format
# (pe_check); and its exact output. Called as cmake -P with the settings of packages.cmake and
# OBJDUMP and LICENSE (the licence file the zip's LICENSE.txt is made from).
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)

packages(pkgs ZIP)
list(GET pkgs 0 zip)
get_filename_component(top ${zip} NAME_WLE)
file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${WORK}/zip)
file(GLOB_RECURSE got RELATIVE ${WORK}/zip ${WORK}/zip/*)
shipped(files zip "" "")
list(TRANSFORM files PREPEND ${top}/)
expect_same(${zip} "${got}" "${files}")
# Both text files have Windows line ends: every line feed follows a carriage return, and no
# carriage return stands alone. LICENSE.txt is LICENSE with those line ends.
foreach(name IN ITEMS README.txt LICENSE.txt)
  file(READ ${WORK}/zip/${top}/${name} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
  if(NOT pairs MATCHES "0d 0a " OR pairs MATCHES "(^|[^d] |[^0]d )0a " OR
     pairs MATCHES "0d ([^0].|0[^a]) |0d $")
    message(FATAL_ERROR "${top}/${name} does not have CRLF line ends throughout")
  endif()
endforeach()
file(READ ${LICENSE} licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${WORK}/LICENSE.crlf "${licence}")
set(bad "")
compare_bytes(bad "LICENSE.txt" ${WORK}/zip/${top}/LICENSE.txt ${WORK}/LICENSE.crlf)
if(bad)
  message(FATAL_ERROR "${zip}:\n${bad}")
endif()
file(STRINGS ${WORK}/zip/${top}/README.txt title LIMIT_COUNT 1)
if(NOT title MATCHES "^wordsort ${VERSION} ")
  message(FATAL_ERROR "${top}/README.txt begins '${title}', not with wordsort ${VERSION}")
endif()
run(${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DEXE=${WORK}/zip/${top}/wordsort.exe
    -DVERSION=${VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/../program/pe_check.cmake)
expect_output(${emulator} ${WORK}/zip/${top}/wordsort.exe)
