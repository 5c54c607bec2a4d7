# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless lintian finds no error or warning in the release's .deb files. Called as cmake -P
# with DIR (the folder the package step filled), NAMES (the files shipped, joined by @@), WORK (a
# scratch folder) and LINTIAN (the program; empty where it is not installed).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
split_words(names "${NAMES}")
expect_made(${DIR} ${names})
list(FILTER names INCLUDE REGEX "\\.deb$")
list(TRANSFORM names PREPEND ${DIR}/ OUTPUT_VARIABLE debs)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed (Debian: lintian)")
endif()
# lintian keeps its caches in TMPDIR.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{TMPDIR} ${WORK})
run(${LINTIAN} --fail-on error,warning ${debs})
list(JOIN debs " " shown)
message(STATUS "lintian: no error or warning in ${shown}")
