# Run by CPack after it has made the packages of one generator (CPACK_POST_BUILD_SCRIPTS), with
# CPACK_PACKAGE_FILES naming them. Rewrites each .deb with deterministic archive members, then
# lists the release's packages in SHA256SUMS, in the format sha256sum -c reads.

# The members of a .deb (debian-binary, control.tar.gz, data.tar.gz) carry the file modes that the
# builder's umask gave them and the time they were written; ar's D modifier stores each with
# mode 644, owner 0 and time 0 instead, in the same order.
foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pkg MATCHES "\\.deb$")
    continue()
  endif()
  set(work ${pkg}.members)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${CPACK_AR} t ${pkg} OUTPUT_VARIABLE members RESULT_VARIABLE rc1)
  execute_process(COMMAND ${CPACK_AR} x ${pkg} WORKING_DIRECTORY ${work} RESULT_VARIABLE rc2)
  string(REGEX REPLACE "\n$" "" members "${members}")
  string(REPLACE "\n" ";" members "${members}")
  file(REMOVE ${pkg})
  execute_process(COMMAND ${CPACK_AR} qcD ${pkg} ${members} WORKING_DIRECTORY ${work} RESULT_VARIABLE rc3)
  if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT rc3 EQUAL 0)
    message(FATAL_ERROR "could not rewrite ${pkg} with ${CPACK_AR}")
  endif()
  file(REMOVE_RECURSE ${work})
endforeach()

# The packages just made still stand in CPack's work folder; they are copied to the output folder
# after this script, beside those of the generators that ran before. SHA256SUMS lists the files
# this release ships (WORDSORT_ARTIFACTS) and nothing else that the folder may hold.
set(sums "")
foreach(name IN LISTS WORDSORT_ARTIFACTS)
  set(path ${CPACK_PACKAGE_DIRECTORY}/${name})
  foreach(pkg IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(made ${pkg} NAME)
    if(made STREQUAL name)
      set(path ${pkg})
    endif()
  endforeach()
  if(EXISTS ${path})
    file(SHA256 ${path} sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
