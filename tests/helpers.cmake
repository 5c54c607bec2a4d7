# Helpers shared by the test scripts: running a command that must succeed, and comparing files
# byte for byte (CMake strings drop NUL bytes, so every check of the program's output reads files
# as hex).

cmake_policy(VERSION 3.25)

# Every tool these scripts run speaks the C locale, so that the checks that read its text hold on
# a machine in any language.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})

# Runs the command ARGN and fails, showing its output, unless it exits 0; leaves its standard
# output in `out` and its standard error in `err`.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Sets `var` to the bytes of `file` for a message: printable ASCII as itself, every other byte as
# \xNN, so that a NUL, a line end or a missing space shows.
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
