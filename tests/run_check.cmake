# Runs one command and checks its exit status, standard output and standard error.
# Called as cmake -P with:
#   CMD       the command, its words separated by @@
#   RC        a regular expression the exit status must match
#   OUT_FILE  a file holding the exact bytes standard output must be (unset: output must be empty)
#   ERR       a regular expression standard error must match (unset: not checked)
#   ENV       NAME=VALUE pairs separated by @@, set for the command
string(REPLACE "@@" ";" cmd "${CMD}")
if(DEFINED ENV)
  string(REPLACE "@@" ";" env "${ENV}")
  foreach(pair IN LISTS env)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
endif()

execute_process(COMMAND ${cmd} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(bad "")
if(NOT rc MATCHES "${RC}")
  string(APPEND bad "exit status: got '${rc}', want '${RC}'\n")
endif()
set(want "")
if(DEFINED OUT_FILE)
  file(READ "${OUT_FILE}" want)
endif()
if(NOT out STREQUAL want)
  string(APPEND bad "standard output: got '${out}', want '${want}'\n")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  string(APPEND bad "standard error: got '${err}', want a match of '${ERR}'\n")
endif()
if(bad)
  message(FATAL_ERROR "${CMD}\n${bad}")
endif()
