# Fails unless hardening-check finds the packaged program built with Debian 12's default
# hardening: PIE, stack protector, fortified functions, read-only relocations (those flags give
# neither immediate binding nor control-flow protection). Called as cmake -P with DIR (the folder
# the package step filled), NAMES (the files shipped, joined by @@), WORK (a scratch folder) and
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
