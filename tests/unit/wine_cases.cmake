# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Read by CTest before a Windows test run (TEST_INCLUDE_FILES): lists px_test's cases by running it
# under Wine, then adds one test per case, so that each case passes, fails or shows as skipped on
# its own. Listing starts Wine's own server for the prefix; it is stopped again before the run,
# whose fixture starts the one server that all tests share. Set by the generated file that
# includes this one: EXE (px_test.exe), WINE, WINESERVER, WINEENV (NAME=VALUE list), FIXTURE,
# LABEL and TIMEOUT.
foreach(pair IN LISTS WINEENV)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
execute_process(COMMAND ${WINE} ${EXE} --gtest_list_tests RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT ${TIMEOUT})
execute_process(COMMAND ${WINESERVER} -k ERROR_QUIET)
execute_process(COMMAND ${WINESERVER} -w ERROR_QUIET)

set(cases "")
if(rc EQUAL 0)
  string(REPLACE "\r" "" out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+\\.)")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ #]+)" AND suite)
      list(APPEND cases "${suite}${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
if(NOT cases)
  # Nothing listed is a failure of the run, never an empty pass.
  add_test(px_test_list ${CMAKE_COMMAND} -E false)
  set_tests_properties(px_test_list PROPERTIES FIXTURES_REQUIRED "${FIXTURE}" ENVIRONMENT
                       "${WINEENV}" LABELS ${LABEL})
  message(WARNING "${EXE} --gtest_list_tests under ${WINE} failed (${rc}):\n${out}${err}")
endif()
# Each case listed must run exactly one test: a filter that matches none (a name this listing
# read wrongly) or several would otherwise pass unseen, as GoogleTest exits 0 either way.
foreach(case IN LISTS cases)
  add_test(${case} ${WINE} ${EXE} --gtest_filter=${case})
  set_tests_properties(${case} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
                       FAIL_REGULAR_EXPRESSION "\\[==========\\] ([02-9]|[1-9][0-9]+) tests? from"
                       FIXTURES_REQUIRED "${FIXTURE}" ENVIRONMENT "${WINEENV}" TIMEOUT ${TIMEOUT}
                       LABELS ${LABEL})
endforeach()
