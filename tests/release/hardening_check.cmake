# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless hardening-check finds the packaged program built with Debian 12's default
# hardening: PIE, stack protector, fortified functions, read-only relocations (those flags give
# neither immediate binding nor control-flow protection); and unless the packaged static library,
# whose px every program linked with it carries, was built with the stack protector: its code
# calls __stack_chk_fail (__stack_chk_fail_local from 32-bit x86's position-independent code),
# read from the relocations of its objects. px makes no call that fortification replaces, so its
# objects have no __*_chk call to look for. Called as cmake -P with DIR (the folder the package
# step filled), NAMES (the files shipped, joined by @@), WORK (a scratch folder), OBJDUMP and
# HARDENING_CHECK (the program; empty where it is not installed).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
split_words(names "${NAMES}")
expect_made(${DIR} ${names})
list(FILTER names INCLUDE REGEX "\\.deb$")
if(NOT HARDENING_CHECK)
  message(FATAL_ERROR "hardening-check is not installed (Debian: devscripts)")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(name IN LISTS names)
  run(dpkg-deb -x ${DIR}/${name} ${WORK}/root)
endforeach()
run(${HARDENING_CHECK} --nobindnow --nocfprotection ${WORK}/root/usr/bin/wordsort)
message(STATUS "hardening-check:\n${out}")
file(GLOB_RECURSE archives ${WORK}/root/usr/lib/libradix_sort.a)
if(NOT archives)
  message(FATAL_ERROR "no libradix_sort.a in the packages")
endif()
run(${OBJDUMP} -r ${archives})
if(NOT out MATCHES "[ \t]__stack_chk_fail(_local)?([-+]0x[0-9a-f]+)?\n")
  message(FATAL_ERROR "${archives}: its code never calls __stack_chk_fail: no stack protector")
endif()
message(STATUS "${archives}: stack protector")
