# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Run by CPack once it has installed the files of a package into its staging folder, before it
# makes the package (CPACK_PRE_BUILD_SCRIPTS). rpmbuild keeps each file's time as it finds it
# there: every entry of an RPM's staging folder gets SOURCE_DATE_EPOCH, the last commit's time
# (release.cmake sets it), so that the same commit gives the same bytes whenever it is checked out.
if(CPACK_GENERATOR STREQUAL "RPM" AND DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY}
                          -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stage.cmake: cannot set the times in ${CPACK_TEMPORARY_DIRECTORY}")
  endif()
endif()
