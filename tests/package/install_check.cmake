# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Installs a build at a prefix of its own, other than the one it was configured with, checks that
# it holds exactly the files of the program's and the library's packages (shipped.cmake), and
# builds both kinds of consumer against it (consumers.cmake). Called as cmake -P with BUILD (the
# build tree), WORK (a scratch folder), LIBDIR (the library folder below the prefix), CONFIG (the
# build type, in lower case), and the settings consumers.cmake reads.
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/shipped.cmake)
file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/elsewhere)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${tree})
shipped(program wordsort ${LIBDIR} ${CONFIG})
shipped(dev libradix-sort-dev ${LIBDIR} ${CONFIG})
file(GLOB_RECURSE got RELATIVE ${tree} ${tree}/*)
expect_same("the installed tree ${tree}" "${got}" "${program};${dev}")
check_consumers(${tree} ${tree})
