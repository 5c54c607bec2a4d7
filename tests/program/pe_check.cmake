# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks that a Windows executable is a PE32+ x86-64 console program with ASLR (high-entropy) and
# DEP, that imports no DLL beyond KERNEL32.dll and the C runtime, and whose version resource
# gives VERSION, in its numbers and its strings, and the file name wordsort.exe. Called as
# cmake -P with OBJDUMP, EXE and VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)
run(${OBJDUMP} -p ${EXE})
set(bad "")
expect_match(bad "${out}" "file format pei-x86-64" "not a PE32+ x86-64 executable")
expect_match(bad "${out}" "\nMagic[ \t]+020b" "optional header is not PE32+")
expect_match(bad "${out}" "\nSubsystem[ \t]+00000003" "not a console-subsystem program")
foreach(flag IN ITEMS DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
  expect_match(bad "${out}" "\n[ \t]+${flag}\n" "DllCharacteristics lack ${flag}")
endforeach()
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${out}")
if(NOT dlls)
  string(APPEND bad "no import table found\n")
endif()
foreach(dll IN LISTS dlls)
  string(REPLACE "DLL Name: " "" dll "${dll}")
  string(TOLOWER "${dll}" lower)
  if(NOT lower MATCHES "^(kernel32|msvcrt)\\.dll$")
    string(APPEND bad "imports ${dll}\n")
  endif()
endforeach()
# The version resource keeps each string as UTF-16: its key, NUL, padding to four bytes, then the
# value and NUL.
function(utf16 var text)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${var} "${hex}0000" PARENT_SCOPE)
endfunction()
file(READ ${EXE} bytes HEX)
# The fixed part of the resource: its signature 0xFEEF04BD and structure version 1.0, then the file
# and the product version, each as two 32-bit little-endian words (major << 16 | minor, then
# patch << 16 | 0).
function(le16 var n)
  math(EXPR lo "${n} & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR hi "(${n} >> 8) & 255" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x(.)$" "0x0\\1" lo "${lo}")
  string(REGEX REPLACE "^0x(.)$" "0x0\\1" hi "${hi}")
  string(SUBSTRING "${lo}" 2 2 lo)
  string(SUBSTRING "${hi}" 2 2 hi)
  set(${var} "${lo}${hi}" PARENT_SCOPE)
endfunction()
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" _ "${VERSION}")
le16(major ${CMAKE_MATCH_1})
le16(minor ${CMAKE_MATCH_2})
le16(patch ${CMAKE_MATCH_3})
set(numbers "${minor}${major}0000${patch}")
if(NOT bytes MATCHES "bd04effe00000100${numbers}${numbers}")
  string(APPEND bad "version resource lacks FILEVERSION and PRODUCTVERSION ${VERSION}.0\n")
endif()
foreach(pair IN ITEMS "FileVersion=${VERSION}" "ProductVersion=${VERSION}"
                      "OriginalFilename=wordsort.exe" "ProductName=wordsort")
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
  utf16(key "${CMAKE_MATCH_1}")
  utf16(value "${CMAKE_MATCH_2}")
  if(NOT bytes MATCHES "${key}(0000)?${value}")
    string(APPEND bad "version resource lacks ${pair}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "${EXE}:\n${bad}")
endif()
message(STATUS "${EXE}: PE32+ x86-64 console program importing ${dlls}")
