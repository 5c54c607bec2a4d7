# What a release must pass beyond what its packages hold, checked on the very files it ships.
# Called as cmake -P with DIR (the folder the package step filled), NAMES (the files shipped,
# split by @@), WORK (a scratch folder) and CHECK, one of:
#   sums       SHA256SUMS lists exactly NAMES, each with the sum of its bytes
#   lintian    lintian (LINTIAN) finds no error or warning in the .deb files
#   hardening  hardening-check (HARDENING_CHECK) finds the packaged program built with Debian's
#              default hardening: PIE, stack protector, fortified functions, read-only relocations
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake)
file(REMOVE_RECURSE ${WORK}/${CHECK})
file(MAKE_DIRECTORY ${WORK}/${CHECK})
string(REPLACE "@@" ";" names "${NAMES}")
set(debs "")
foreach(name IN LISTS names)
  if(NOT EXISTS ${DIR}/${name})
    message(FATAL_ERROR "${DIR}/${name} was not made (a release packages before it tests: "
                        "cmake --workflow --preset <release preset>)")
  endif()
  if(name MATCHES "\\.deb$")
    list(APPEND debs ${DIR}/${name})
  endif()
endforeach()

if(CHECK STREQUAL "sums")
  set(want "")
  foreach(name IN LISTS names)
    file(SHA256 ${DIR}/${name} sum)
    string(APPEND want "${sum}  ${name}\n")
  endforeach()
  file(WRITE ${WORK}/${CHECK}/want "${want}")
  set(bad "")
  compare_bytes(bad "SHA256SUMS" ${DIR}/SHA256SUMS ${WORK}/${CHECK}/want)
  if(bad)
    message(FATAL_ERROR "${DIR}/SHA256SUMS is not the list of what ships:\n${bad}")
  endif()
elseif(CHECK STREQUAL "lintian")
  if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is not installed (Debian: lintian)")
  endif()
  # lintian keeps its caches in TMPDIR.
  set(ENV{TMPDIR} ${WORK}/${CHECK})
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${debs} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian:\n${out}${err}")
  endif()
  list(JOIN debs " " shown)
  message(STATUS "lintian: no error or warning in ${shown}")
elseif(CHECK STREQUAL "hardening")
  if(NOT HARDENING_CHECK)
    message(FATAL_ERROR "hardening-check is not installed (Debian: devscripts)")
  endif()
  foreach(deb IN LISTS debs)
    run(dpkg-deb -x ${deb} ${WORK}/${CHECK}/root)
  endforeach()
  # Debian 12's default flags give neither immediate binding nor control-flow protection.
  execute_process(COMMAND ${HARDENING_CHECK} --nobindnow --nocfprotection
                          ${WORK}/${CHECK}/root/usr/bin/wordsort
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hardening-check:\n${out}${err}")
  endif()
  message(STATUS "hardening-check:\n${out}")
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
