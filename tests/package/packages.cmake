# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# What the package checks share: finding (or making) the packages to check, running a packaged
# program, checking a man page, and reading the C library version a program needs. Included by
# deb_check, archive_check, zip_check and rpm_check, which are
# called as cmake -P with:
#   NAMES     the file names of the packages to check, joined by @@
#   SHIPPED   the folder holding the packages a release's package step made; unset: the packages
#             are made here, from BUILD (the build tree) with CPACK (the cpack program)
#   WORK      a scratch folder; VERSION the project's version; EXPECTED the program's output
#   EMULATOR  what runs the target's programs, words joined by @@ (empty in a native build)
# and each with settings of its own, which it lists.
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/shipped.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
split_words(emulator "${EMULATOR}")

# Sets `var` to the paths of the packages NAMES names, made by the CPack generator `gen` unless a
# release's package step made them already (SHIPPED). Their sizes are shown at the end.
function(packages var gen)
  split_words(names "${NAMES}")
  if(DEFINED SHIPPED)
    set(dir ${SHIPPED})
  else()
    set(dir ${WORK}/out)
    run(${CPACK} -G ${gen} -B ${dir} --config ${BUILD}/CPackConfig.cmake)
  endif()
  expect_made(${dir} ${names})
  set(pkgs "")
  foreach(name IN LISTS names)
    list(APPEND pkgs ${dir}/${name})
    file(SIZE ${dir}/${name} size)
    message(STATUS "${name}: ${size} bytes")
  endforeach()
  set(${var} ${pkgs} PARENT_SCOPE)
endfunction()

# Runs the packaged program and fails unless it exits 0 having written exactly EXPECTED.
function(expect_output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/stdout)
  set(bad "")
  if(NOT rc EQUAL 0)
    set(bad "  exit status: got '${rc}', want 0\n")
  endif()
  compare_bytes(bad "standard output" ${WORK}/stdout ${EXPECTED})
  if(bad)
    message(FATAL_ERROR "${ARGN} from the package:\n${bad}")
  endif()
endfunction()

# Fails unless the man page `page` (gzipped where its name ends in .gz) is this version's
# wordsort(1) and groff formats it without a single warning.
function(expect_man_page page)
  if(page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -dc ${page} OUTPUT_FILE ${WORK}/wordsort.1 RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${page} is not gzipped")
    endif()
  else()
    configure_file(${page} ${WORK}/wordsort.1 COPYONLY)
  endif()
  file(READ ${WORK}/wordsort.1 text)
  string(REPLACE "." "\\." version "${VERSION}")
  if(NOT text MATCHES "^\\.TH WORDSORT 1 \"[^\"]+\" \"wordsort ${version}\"")
    message(FATAL_ERROR "${page} does not start with the header of wordsort ${VERSION}(1)")
  endif()
  if(NOT text MATCHES "\n\\.SH NAME\nwordsort \\\\- [^\n]+\n")
    message(FATAL_ERROR "${page} has no NAME line 'wordsort \\- ...' for whatis")
  endif()
  run(${GROFF} -ww -z -man ${WORK}/wordsort.1)
  if(err)
    message(FATAL_ERROR "groff on ${page}:\n${err}")
  endif()
endfunction()

# The newest GLIBC_ symbol version that the ELF program `exe` needs, in `var` (read with
# OBJDUMP).
function(newest_glibc var exe)
  run(${OBJDUMP} -T ${exe})
  string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+" versions "${out}")
  list(TRANSFORM versions REPLACE "GLIBC_" "")
  list(REMOVE_DUPLICATES versions)
  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  if(NOT versions)
    message(FATAL_ERROR "${exe} needs no GLIBC_ symbol version, or ${OBJDUMP} cannot read it")
  endif()
  list(GET versions 0 newest)
  set(${var} ${newest} PARENT_SCOPE)
endfunction()
