# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks the Windows zip: one folder holding exactly the files shipped.cmake lists, in name order,
# each stamped with the last commit's time; Windows line ends in both text files; the licence's
# bytes; the readme's title; the zipped program's format (pe_check); and its exact output. Called
# as cmake -P with the settings of packages.cmake and OBJDUMP, LICENSE (the licence file the zip's
# LICENSE.txt is made from) and SOURCE (the source folder, a git checkout).
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)

packages(pkgs ZIP)
list(GET pkgs 0 zip)
get_filename_component(top ${zip} NAME_WLE)
# The members in the order the zip holds them, as libarchive lists them.
run(${CMAKE_COMMAND} -E tar tf ${zip})
string(REGEX REPLACE "\n$" "" got "${out}")
string(REPLACE "\n" ";" got "${got}")
shipped(files zip "" "")
list(SORT files)
list(TRANSFORM files PREPEND ${top}/)
expect_equal("${zip}, in this order," "${got}" "${files}")
# A zip stores local times to two seconds; the package step makes it in UTC. Every member must
# carry the last commit's time (SOURCE_DATE_EPOCH where the builder set it), read back as UTC, to
# the even second below or above it.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch)
  run(git -C ${SOURCE} log -1 --format=%ct)
  string(STRIP "${out}" epoch)
endif()
math(EXPR low "${epoch} - ${epoch} % 2")
math(EXPR high "${epoch} + ${epoch} % 2")
set(ENV{TZ} UTC)
file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${WORK}/zip)
set(bad "")
foreach(name IN LISTS files)
  file(TIMESTAMP ${WORK}/zip/${name} time "%s" UTC)
  if(NOT time EQUAL low AND NOT time EQUAL high)
    string(APPEND bad "  ${name}: time ${time}, want ${low} or ${high} (the commit's ${epoch})\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "${zip} has members not at the last commit's time:\n${bad}")
endif()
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
