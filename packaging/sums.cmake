# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Run by CPack after repack.cmake (CPACK_POST_BUILD_SCRIPTS), once for each generator, with
# CPACK_PACKAGE_FILES naming the packages it made: writes SHA256SUMS beside the packages, in the
# format sha256sum -c reads, listing the files this release ships (WORDSORT_ARTIFACTS, from
# release.cmake) that have been made so far.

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
