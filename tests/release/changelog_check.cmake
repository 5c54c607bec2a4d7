# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless the newest entry of the Debian changelog CHANGELOG is for VERSION, the project's
# version. Called as cmake -P with CHANGELOG and VERSION.
file(READ ${CHANGELOG} text)
string(REGEX MATCH "^[^\n]*" top "${text}")
string(REPLACE "." "\\." version "${VERSION}")
if(NOT top MATCHES "^wordsort \\(${version}\\) [a-z]+; urgency=[a-z]+$")
  message(FATAL_ERROR "${CHANGELOG} begins '${top}', want an entry 'wordsort (${VERSION}) ...'")
endif()
