# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Fails unless the release's SBOM is a valid CycloneDX 1.6 document, by the CycloneDX project's own
# validator (sbom_validate.js), with SPDX's licence ids, that names the product and every other
# file the release ships with the SHA-256 and SHA-512 of its bytes, and the components that a
# table here says each program must use. Called as cmake -P with DIR (the folder the package step
# filled), NAMES (the files shipped, joined by @@), WORK (a scratch folder), VERSION, NODE (the
# program; empty where it is not installed), VALIDATOR (the folder npm installed the validator
# in) and INSTALL (the command that installs it there).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)

# Sets `var` to `field` of the entry of the array `array` in the JSON object `json` whose `key`
# is `value` (the last such entry), or to nothing where none is.
function(json_find var json array key value field)
  set(found "")
  string(JSON n ERROR_VARIABLE e LENGTH "${json}" ${array})
  if(NOT e AND n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON k GET "${json}" ${array} ${i} ${key})
      if(k STREQUAL value)
        string(JSON found GET "${json}" ${array} ${i} ${field})
      endif()
    endforeach()
  endif()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()
split_words(names "${NAMES}")
expect_made(${DIR} ${names})
set(sboms ${names})
list(FILTER sboms INCLUDE REGEX "\\.cdx\\.json$")
list(FILTER names EXCLUDE REGEX "\\.cdx\\.json$")
list(LENGTH sboms n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "a release ships one SBOM (*.cdx.json), not: ${sboms}")
endif()
set(sbom ${DIR}/${sboms})

# What each program must use, by the file that ships it: "file pattern|program|source|linkage".
set(uses "^wordsort_.*\\.deb$|wordsort|glibc|dynamic"
         "^wordsort_.*\\.deb$|wordsort|glibc|static"
         "^wordsort-.*-linux-.*\\.tar\\.gz$|wordsort|glibc|static"
         "^wordsort-.*-win64\\.zip$|wordsort.exe|mingw-w64|static"
         "^wordsort-.*-win64\\.zip$|wordsort.exe|gcc-mingw-w64|static")

if(NOT NODE)
  message(FATAL_ERROR "node is not installed (Debian: nodejs); the SBOM's validator runs on it")
endif()
foreach(module IN ITEMS @cyclonedx/cyclonedx-library ajv ajv-formats ajv-formats-draft2019)
  if(NOT EXISTS ${VALIDATOR}/node_modules/${module}/package.json)
    message(FATAL_ERROR "The CycloneDX validator is not installed in ${VALIDATOR} (no ${module}). "
                        "Install it with:\n  ${INSTALL}")
  endif()
endforeach()
run(${NODE} ${CMAKE_CURRENT_LIST_DIR}/sbom_validate.js ${VALIDATOR} ${sbom})
string(STRIP "${out}" out)
message(STATUS "${out}")

file(READ ${sbom} bom)
set(bad "")

# The product.
string(JSON product GET "${bom}" metadata component)
string(JSON got GET "${product}" name)
expect_match(bad "${got}" "^wordsort$" "the product is named \"${got}\", not wordsort")
string(JSON got GET "${product}" version)
expect_match(bad "${got}" "^${VERSION}$" "the product's version is \"${got}\", not ${VERSION}")
string(JSON got ERROR_VARIABLE e GET "${product}" licenses 0 license id)
expect_match(bad "${got}" "^MIT$" "the product's licence is \"${got}\", not MIT")

# Sets `var` to a key for each component of `json` (a JSON array of components) and for every
# component nested in them; the global property sbom_<key> holds that component's JSON.
function(all_components var json)
  set(found "")
  string(JSON n ERROR_VARIABLE e LENGTH "${json}")
  if(e OR n EQUAL 0)
    set(${var} "" PARENT_SCOPE)
    return()
  endif()
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON c GET "${json}" ${i})
    string(JSON inner ERROR_VARIABLE e GET "${c}" components)
    set(nested "")
    if(NOT e)
      all_components(nested "${inner}")
    endif()
    string(MD5 key "${c}")
    set_property(GLOBAL PROPERTY sbom_${key} "${c}")
    list(APPEND found ${key} ${nested})
  endforeach()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()
string(JSON top GET "${bom}" components)
all_components(keys "${top}")

# Each shipped file: one file component of its name, with the hashes of its bytes.
set(files "")
foreach(key IN LISTS keys)
  get_property(c GLOBAL PROPERTY sbom_${key})
  string(JSON type GET "${c}" type)
  string(JSON name GET "${c}" name)
  if(type STREQUAL "file")
    list(APPEND files "${name}")
    set_property(GLOBAL PROPERTY file_${name} "${c}")
  endif()
endforeach()
expect_same("the SBOM's files" "${files}" "${names}")
foreach(name IN LISTS names)
  get_property(c GLOBAL PROPERTY file_${name})
  foreach(alg IN ITEMS SHA256 SHA512)
    file(${alg} ${DIR}/${name} want)
    string(REPLACE "SHA" "SHA-" cdx ${alg})
    json_find(got "${c}" hashes alg ${cdx} content)
    expect_match(bad "${got}" "^${want}$"
                 "${name}: its ${cdx} is ${want}, but the SBOM gives \"${got}\"")
  endforeach()
endforeach()

# Each library component: its name, version, supplier, licence and a purl of its name and version;
# and what the table says each program uses.
set(seen "")
foreach(key IN LISTS keys)
  get_property(c GLOBAL PROPERTY sbom_${key})
  string(JSON type GET "${c}" type)
  if(NOT type STREQUAL "library")
    continue()
  endif()
  string(JSON ref GET "${c}" bom-ref)
  string(JSON name ERROR_VARIABLE e GET "${c}" name)
  string(JSON version ERROR_VARIABLE e GET "${c}" version)
  string(JSON supplier ERROR_VARIABLE e GET "${c}" supplier name)
  string(JSON licences ERROR_VARIABLE e GET "${c}" licenses)
  string(JSON purl ERROR_VARIABLE e GET "${c}" purl)
  if(NOT purl)  # our own library, inside its package: no purl of Debian's
    continue()
  endif()
  string(REPLACE "+" "%2B" quoted "${version}")
  string(REGEX REPLACE "([.+])" "\\\\\\1" quoted "${quoted}")
  string(REGEX REPLACE "([.+])" "\\\\\\1" plain "${name}")
  expect_match(bad "${purl}" "^pkg:deb/debian/${plain}@${quoted}\\?arch=[a-z0-9]+&distro=debian-12$"
               "${ref}: purl ${purl} is not that of Debian 12's ${name} ${version}")
  expect_match(bad "${supplier}" "." "${ref}: no supplier")
  expect_match(bad "${licences}" "\"(id|expression)\"" "${ref}: no licence")
  json_find(linkage "${c}" properties name wordsort:linkage value)
  expect_match(bad "${linkage}" "^(static|dynamic)$" "${ref}: neither static nor dynamic")
  list(APPEND seen "${ref}|${name}|${linkage}")
endforeach()
string(JSON deps GET "${bom}" dependencies)
foreach(entry IN LISTS uses)
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 pattern)
  list(GET f 1 program)
  list(GET f 2 source)
  list(GET f 3 linkage)
  set(files ${names})
  list(FILTER files INCLUDE REGEX "${pattern}")
  foreach(file IN LISTS files)
    # The program's dependency lists the component, of that source and linkage.
    set(found OFF)
    string(JSON n LENGTH "${deps}")
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON ref GET "${deps}" ${i} ref)
      string(FIND "${ref}" "${file}:" at)
      get_filename_component(base "${ref}" NAME)
      if(NOT at EQUAL 0 OR NOT base STREQUAL program)
        continue()
      endif()
      string(JSON on GET "${deps}" ${i} dependsOn)
      foreach(s IN LISTS seen)
        string(REPLACE "|" ";" sf "${s}")
        list(GET sf 0 r)
        list(GET sf 1 nm)
        list(GET sf 2 lk)
        string(FIND "${on}" "\"${r}\"" at)
        if(nm STREQUAL source AND lk STREQUAL linkage AND at GREATER -1)
          set(found ON)
        endif()
      endforeach()
    endforeach()
    if(NOT found)
      string(APPEND bad "${file}: the SBOM does not say that ${program} uses ${source} (${linkage})\n")
    endif()
  endforeach()
endforeach()

if(bad)
  message(FATAL_ERROR "${sbom}:\n${bad}")
endif()
list(LENGTH keys n)
message(STATUS "${sboms}: ${n} components; every file's hashes match")
