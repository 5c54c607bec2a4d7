# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless the release's SHA256SUMS lists exactly the files it ships, each with the sum of its
# bytes, in the format sha256sum -c reads. Called as cmake -P with DIR (the folder the package
# step filled), NAMES (the files shipped, joined by @@) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
split_words(names "${NAMES}")
expect_made(${DIR} ${names})
file(MAKE_DIRECTORY ${WORK})
set(want "")
foreach(name IN LISTS names)
  file(SHA256 ${DIR}/${name} sum)
  string(APPEND want "${sum}  ${name}\n")
endforeach()
file(WRITE ${WORK}/want "${want}")
set(bad "")
compare_bytes(bad "SHA256SUMS" ${DIR}/SHA256SUMS ${WORK}/want)
if(bad)
  message(FATAL_ERROR "${DIR}/SHA256SUMS is not the list of what ships:\n${bad}")
endif()
