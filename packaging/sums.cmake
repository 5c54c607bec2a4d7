# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Run by CPack after repack.cmake (CPACK_POST_BUILD_SCRIPTS), once for each generator, with
# CPACK_PACKAGE_FILES naming the packages it made: writes SHA256SUMS beside the packages, in the
# format sha256sum -c reads, listing the files this release ships (WORDSORT_ARTIFACTS, from
# release.cmake) that have been made so far.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/helpers.cmake)

# SHA256SUMS lists the files this release ships (WORDSORT_ARTIFACTS) and nothing else that the
# output folder may hold.
set(sums "")
foreach(name IN LISTS WORDSORT_ARTIFACTS)
  made_file(path ${name})
  if(path)
    file(SHA256 ${path} sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
