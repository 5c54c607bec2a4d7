# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# The CMake helpers that the test scripts and the packaging scripts share: running a command that
# must succeed, passing a list through a command line, and comparing or matching what a check
# reads. Included by every script run with cmake -P, and by tests/CMakeLists.txt for words().

cmake_policy(VERSION 3.25)

# Every tool a script runs speaks the C locale, so that the checks that read its text hold on a
# machine in any language. (Not at configure time: that would change the environment of the
# whole configure run.)
if(CMAKE_SCRIPT_MODE_FILE)
  set(ENV{LC_ALL} C)
  unset(ENV{LANGUAGE})
endif()

# Lists on a command line. A CMake list is one string with its items split by ';', and add_test
# and add_custom_command would split it into separate arguments, or a shell would end a command
# at it. So a list goes to a script as one -DNAME=VALUE argument with its items joined by @@, a
# text that no path or word here contains: words() joins a list so, split_words() splits it back.
function(words var)
  string(REPLACE ";" "@@" joined "${ARGN}")
  set(${var} "${joined}" PARENT_SCOPE)
endfunction()

function(split_words var text)
  string(REPLACE "@@" ";" list "${text}")
  set(${var} "${list}" PARENT_SCOPE)
endfunction()

# Runs a command that must succeed, and fails the script, showing the command and its output,
# unless it exits 0. The arguments are the command's words, or execute_process's own arguments
# beginning with COMMAND (for a pipeline, a working folder, an input or output file). Its standard
# output is left in `out`, unless an OUTPUT_FILE takes it, and its standard error in `err`.
function(run)
  set(args ${ARGN})
  list(GET args 0 first)
  if(NOT first STREQUAL "COMMAND")
    list(PREPEND args COMMAND)
  endif()
  if("OUTPUT_FILE" IN_LIST args)
    execute_process(${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
  else()
    execute_process(${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  if(NOT rc EQUAL 0)
    list(JOIN args " " shown)
    message(FATAL_ERROR "${shown}\nfailed (${rc}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Appends to `var` the line `why` unless `text` matches the regular expression `pattern`: a check
# gathers every fault it finds this way, and then fails once, naming them all.
function(expect_match var text pattern why)
  if(NOT text MATCHES "${pattern}")
    set(${var} "${${var}}${why}\n" PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to the value that the table ARGN, a list of KEY=VALUE pairs, gives `key`, or to
# nothing where it gives none.
function(lookup var key)
  set(value "")
  foreach(pair IN LISTS ARGN)
    if(pair MATCHES "^([^=]+)=(.*)$" AND CMAKE_MATCH_1 STREQUAL key)
      set(value "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# Fails unless `got` and `want`, two lists, hold the same items in the same order.
function(expect_equal what got want)
  if(NOT got STREQUAL want)
    list(JOIN got "\n    " got)
    list(JOIN want "\n    " want)
    message(FATAL_ERROR "${what} holds:\n    ${got}\n  want:\n    ${want}")
  endif()
endfunction()

# Fails unless `got` and `want`, two lists, hold the same items, in any order.
function(expect_same what got want)
  list(SORT got)
  list(SORT want)
  expect_equal("${what}" "${got}" "${want}")
endfunction()

# Sets `var` to the bytes of `file` for a message: printable ASCII as itself, every other byte as
# \xNN, so that a NUL, a line end or a missing space shows. (CMake strings drop NUL bytes, so
# every check of the program's output reads files as hex.)
function(escaped_bytes var file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" n)
  set(text "")
  set(i 0)
  while(i LESS n)
    string(SUBSTRING "${hex}" ${i} 2 h)
    math(EXPR v "0x${h}")
    if(v GREATER_EQUAL 32 AND v LESS 127 AND NOT v EQUAL 92)
      string(ASCII ${v} c)
      string(APPEND text "${c}")
    else()
      string(APPEND text "\\x${h}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Appends to `var` a line naming `what` and showing both sides when the bytes of `got` are not
# exactly the bytes of `want`.
function(compare_bytes var what got want)
  file(READ "${got}" a HEX)
  file(READ "${want}" b HEX)
  if(NOT a STREQUAL b)
    escaped_bytes(x "${got}")
    escaped_bytes(y "${want}")
    file(SIZE "${got}" xn)
    file(SIZE "${want}" yn)
    set(${var} "${${var}}  ${what}: got ${xn} bytes \"${x}\", want ${yn} bytes \"${y}\"\n"
        PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to the path of the file `name` that this CPack run has made so far, or to nothing
# where it has not been made yet. For the scripts CPack runs after packing: the files of the
# generator just run still stand in its work folder (CPACK_PACKAGE_FILES), those of the
# generators before it in the output folder.
function(made_file var name)
  set(path ${CPACK_PACKAGE_DIRECTORY}/${name})
  foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(made ${pkg} NAME)
    if(made STREQUAL name)
      set(path ${pkg})
    endif()
  endforeach()
  if(NOT EXISTS ${path})
    set(path "")
  endif()
  set(${var} "${path}" PARENT_SCOPE)
endfunction()

# Fails unless each of the files ARGN, by name, stands in the folder `dir`: a release's tests
# check the files its package step made, so a missing one means that step did not run first.
function(expect_made dir)
  foreach(name IN LISTS ARGN)
    if(NOT EXISTS ${dir}/${name})
      message(FATAL_ERROR "${dir}/${name} was not made (a release packages before it tests: "
                          "cmake --workflow --preset <release preset>)")
    endif()
  endforeach()
endfunction()
