# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Runs one command and checks its exit status, standard output and standard error.
# Called as cmake -P with:
#   CMD       the command, its words joined by @@ (see words() in cmake/helpers.cmake)
#   RC        a regular expression the exit status must match
#   GOT       the file standard output is captured in, compared from there byte for byte
#   OUT_FILE  a file holding the exact bytes standard output must be (unset: output must be empty)
#   ERR       a regular expression standard error must match (unset: not checked)
#   ENV       NAME=VALUE pairs joined by @@, set for the command
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
split_words(cmd "${CMD}")
if(DEFINED ENV)
  split_words(env "${ENV}")
  foreach(pair IN LISTS env)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
endif()

get_filename_component(dir "${GOT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${GOT}")
execute_process(COMMAND ${cmd} RESULT_VARIABLE rc OUTPUT_FILE "${GOT}" ERROR_VARIABLE err)

set(bad "")
if(NOT rc MATCHES "${RC}")
  string(APPEND bad "  exit status: got '${rc}', want '${RC}'\n")
endif()
if(DEFINED OUT_FILE)
  compare_bytes(bad "standard output" "${GOT}" "${OUT_FILE}")
else()
  file(SIZE "${GOT}" n)
  if(NOT n EQUAL 0)
    escaped_bytes(x "${GOT}")
    string(APPEND bad "  standard output: got ${n} bytes \"${x}\", want none\n")
  endif()
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  string(APPEND bad "  standard error: got '${err}', want a match of '${ERR}'\n")
endif()
if(bad)
  message(FATAL_ERROR "${CMD}\n${bad}")
endif()
