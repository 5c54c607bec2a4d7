# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless the source tree passes `reuse lint` (REUSE 3.0): every file names its copyright
# holder and its licence, in its own header or in .reuse/dep5, and every licence named has its
# text in LICENSES/. Called as cmake -P with SOURCE (the source tree) and REUSE (the program;
# empty where it is not installed).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
if(NOT REUSE)
  message(FATAL_ERROR "reuse is not installed (Debian: reuse)")
endif()
# reuse reads the list of files from git, which refuses a checkout that another account owns (as
# in a copy that a reproducibility check builds as root); reuse would then read every file of the
# folder, build trees included. The checkout is trusted for this reading alone.
set(ENV{GIT_CONFIG_COUNT} 1)
set(ENV{GIT_CONFIG_KEY_0} safe.directory)
set(ENV{GIT_CONFIG_VALUE_0} ${SOURCE})
run(${REUSE} --root ${SOURCE} lint)
string(REGEX MATCH "Files with license information: [^\n]+" files "${out}")
message(STATUS "reuse lint: compliant; ${files}")
