# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Writes the release's SBOM beside its packages: a CycloneDX 1.6 JSON document naming the product,
# each file the release ships with its SHA-256 and SHA-512, the programs in those files, and each
# component linked into a program or loaded by it at run time, read from the program's linker map
# and dpkg's records (linked.cmake). Run by CPack after repack.cmake and before sums.cmake
# (CPACK_POST_BUILD_SCRIPTS), once for each generator, so that the last run describes every file;
# it reads what it describes from WORDSORT_SBOM (sbom-inputs.cmake, written at configure time):
#   sbom_name      the SBOM's file name, one of the files the release ships
#   sbom_version   the project's version; sbom_vendor the project's supplier
#   sbom_files     the other files the release ships, by name
#   sbom_contents  what those files hold of ours, each "file|path|kind|binary": the path inside
#                  the file, application or library, and the built file (a program's linker map
#                  is <binary>.map)
#   sbom_root, sbom_deb  the fetched C library's unpacked folder and package file (linked.cmake)
#   sbom_objdump   the target's objdump, which reads the libraries a program loads
#   sbom_arch      Debian's name of the target's CPU
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/linked.cmake)
include(${WORDSORT_SBOM})

# The SPDX licence expression of what a program links from each Debian source package, by the
# source's name, read from that package's copyright file: for mingw-w64, its default licence,
# that of gdtoa and mingw_pformat (Debian's "Lucent") and that of the start files. A source not
# listed stops the SBOM, rather than ship one that guesses.
set(licences
    "glibc=LGPL-2.1-or-later"
    "gcc-12=GPL-3.0-or-later WITH GCC-exception-3.1"
    "gcc-mingw-w64=GPL-3.0-or-later WITH GCC-exception-3.1"
    "mingw-w64=ZPL-2.1 AND LicenseRef-Lucent AND LicenseRef-public-domain")

# Sets `var` to `text` as a JSON string.
function(json_string var text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${var} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets `var` to a JSON object of the pairs in ARGN, each a key and its value as JSON text.
function(json_object var)
  set(text "")
  set(args ${ARGN})
  list(LENGTH args n)
  set(i 0)
  while(i LESS n)
    list(GET args ${i} key)
    math(EXPR i "${i} + 1")
    list(GET args ${i} value)
    math(EXPR i "${i} + 1")
    if(text)
      string(APPEND text ",")
    endif()
    string(APPEND text "\"${key}\":${value}")
  endwhile()
  set(${var} "{${text}}" PARENT_SCOPE)
endfunction()

# Appends the JSON text `item` to the JSON array text held in `var`, without its brackets.
function(json_append var item)
  if(${var})
    set(${var} "${${var}},${item}" PARENT_SCOPE)
  else()
    set(${var} "${item}" PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to the CycloneDX licences of the SPDX expression `expr`: one licence id where the
# expression is one, else the expression.
function(json_licences var expr)
  json_string(e "${expr}")
  if(expr MATCHES "^[A-Za-z0-9.-]+$" AND NOT expr MATCHES "^LicenseRef-")
    set(${var} "[{\"license\":{\"id\":${e}}}]" PARENT_SCOPE)
  else()
    set(${var} "[{\"expression\":${e}}]" PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to a JSON property.
function(json_property var name value)
  json_string(n "${name}")
  json_string(v "${value}")
  set(${var} "{\"name\":${n},\"value\":${v}}" PARENT_SCOPE)
endfunction()

# The distribution the Debian packages come from, by its os-release: it names the supplier of
# every component and the distro of each purl.
file(STRINGS /etc/os-release release REGEX "^(ID|VERSION_ID|NAME|HOME_URL)=")
foreach(line IN LISTS release)
  string(REGEX REPLACE "^([A-Z_]+)=\"?([^\"]*)\"?$" "\\1;\\2" pair "${line}")
  list(GET pair 0 key)
  list(GET pair 1 value)
  set(os_${key} "${value}")
endforeach()
if(NOT os_ID OR NOT os_VERSION_ID)
  message(FATAL_ERROR "/etc/os-release names no ID and VERSION_ID for the packages' purls")
endif()
string(REGEX REPLACE " GNU/Linux$" "" distributor "${os_NAME}")
json_string(distributor "${distributor}")
json_string(home "${os_HOME_URL}")
set(supplier "{\"name\":${distributor},\"url\":[${home}]}")
json_string(vendor "${sbom_vendor}")
set(ours "{\"name\":${vendor}}")
json_string(version "${sbom_version}")
json_licences(mit MIT)

# The components of one Debian source package that a program uses, gathered from the program's
# packages as linked.cmake gives them ("name|arch|version|source|srcversion|doc|files"): sets
# `var` to a JSON component with bom-ref `ref`, used as `linkage` (static: linked into the
# program; dynamic: loaded by it at run time).
function(component var ref linkage entries)
  set(props "")
  json_property(p "wordsort:linkage" ${linkage})
  json_append(props "${p}")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 0 name)
    list(GET f 1 arch)
    list(GET f 2 pkgversion)
    list(GET f 3 source)
    list(GET f 4 srcversion)
    list(GET f 6 files)
    string(REGEX REPLACE ":0(,|$)" "\\1" files "${files}")
    string(REGEX REPLACE ":([0-9]+)" " (\\1 members)" files "${files}")
    string(REPLACE "," ", " files "${files}")
    json_property(p "wordsort:debian-package" "${name} ${pkgversion} ${arch}: ${files}")
    json_append(props "${p}")
  endforeach()
  list(GET entries 0 first)
  string(REPLACE "|" ";" f "${first}")
  list(GET f 1 arch)
  list(GET f 2 pkgversion)
  list(GET f 3 source)
  list(GET f 4 srcversion)
  # A cross toolchain's package is for all CPUs, and holds the code of the one it builds for.
  if(arch STREQUAL "all" AND pkgversion MATCHES "cross[0-9]+$")
    set(arch ${sbom_arch})
  endif()
  lookup(expr ${source} ${licences})
  if(expr STREQUAL "")
    message(FATAL_ERROR "The SBOM has no licence for the Debian source package ${source} "
            "${srcversion}, which a program uses: read its copyright file and add its SPDX "
            "expression to the table in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  json_licences(lic "${expr}")
  string(REPLACE "+" "%2B" quoted "${srcversion}")
  string(REPLACE ":" "%3A" quoted "${quoted}")
  json_string(purl "pkg:deb/${os_ID}/${source}@${quoted}?arch=${arch}&distro=${os_ID}-${os_VERSION_ID}")
  json_string(r "${ref}")
  json_string(n "${source}")
  json_string(v "${srcversion}")
  json_object(obj type "\"library\"" bom-ref "${r}" supplier "${supplier}" name "${n}"
              version "${v}" scope "\"required\"" licenses "${lic}" purl "${purl}"
              properties "[${props}]")
  set(${var} "${obj}" PARENT_SCOPE)
endfunction()

# Sets `var` to the Debian source packages of `packages` (linked.cmake's entries, with their
# files), each "source|srcversion" once, in the order first used; and for each, sets
# `<prefix>_<key>` to its entries.
function(by_source var prefix packages)
  set(sources "")
  foreach(entry IN LISTS packages)
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 3 source)
    list(GET f 4 srcversion)
    string(MAKE_C_IDENTIFIER "${source}|${srcversion}" key)
    if(NOT "${source}|${srcversion}" IN_LIST sources)
      list(APPEND sources "${source}|${srcversion}")
      set(${prefix}_${key} "")
    endif()
    list(APPEND ${prefix}_${key} "${entry}")
    set(${prefix}_${key} "${${prefix}_${key}}" PARENT_SCOPE)
  endforeach()
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()

# Sets `var` to the packages, as linked_packages gives them, of the shared libraries that the
# program `binary` loads at run time: those its map shows the linker loaded which the program
# names as needed (its DT_NEEDED entries, by objdump).
function(loaded_packages binary var)
  file(READ ${binary}.map map)
  string(REGEX MATCHALL "\nLOAD /[^\n]+\\.so(\\.[0-9]+)*" loads "${map}")
  run(${sbom_objdump} -p ${binary})
  string(REGEX MATCHALL "\n *NEEDED +[^\n]+" needed "${out}")
  list(TRANSFORM needed REPLACE "^\n *NEEDED +" "")
  set(names "")
  foreach(entry IN LISTS loads)
    string(REGEX REPLACE "^\nLOAD " "" path "${entry}")
    get_filename_component(path ${path} ABSOLUTE)
    get_filename_component(file ${path} NAME)
    if(NOT file IN_LIST needed)
      continue()
    endif()
    debian_package(${path} "${sbom_root}" "${sbom_deb}" pkg)
    string(MAKE_C_IDENTIFIER "${pkg}" key)
    if(NOT DEFINED files_${key})
      list(APPEND names ${pkg})
      set(files_${key} "${file}:0")
    else()
      string(APPEND files_${key} ",${file}:0")
    endif()
  endforeach()
  set(result "")
  foreach(pkg IN LISTS names)
    string(MAKE_C_IDENTIFIER "${pkg}" key)
    list(APPEND result "${pkg}|${files_${key}}")
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# The files made so far, as sums.cmake finds them.
set(components "")
set(dependencies "")
set(file_refs "")
foreach(name IN LISTS sbom_files)
  made_file(path ${name})
  if(NOT path)
    continue()
  endif()
  file(SHA256 ${path} sha256)
  file(SHA512 ${path} sha512)
  set(hashes "{\"alg\":\"SHA-256\",\"content\":\"${sha256}\"},{\"alg\":\"SHA-512\",\"content\":\"${sha512}\"}")

  # What the file holds of ours, and what each program in it uses.
  set(inside "")
  foreach(entry IN LISTS sbom_contents)
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 0 holder)
    list(GET f 1 where)
    list(GET f 2 kind)
    list(GET f 3 binary)
    if(NOT holder STREQUAL name)
      continue()
    endif()
    set(ref "${name}:${where}")
    get_filename_component(base ${where} NAME)
    json_string(r "${ref}")
    json_string(b "${base}")
    json_property(p "wordsort:path" "${where}")
    set(linked "")
    set(uses "")
    if(kind STREQUAL "application")
      linked_packages(${binary}.map "${sbom_root}" "${sbom_deb}" packages)
      by_source(sources static "${packages}")
      foreach(src IN LISTS sources)
        string(MAKE_C_IDENTIFIER "${src}" key)
        string(REGEX REPLACE "\\|.*$" "" source "${src}")
        component(c "${ref}:static:${source}" static "${static_${key}}")
        json_append(linked "${c}")
        json_string(cr "${ref}:static:${source}")
        json_append(uses "${cr}")
        json_append(dependencies "{\"ref\":${cr},\"dependsOn\":[]}")
      endforeach()
      loaded_packages(${binary} packages)
      by_source(sources dynamic "${packages}")
      foreach(src IN LISTS sources)
        string(MAKE_C_IDENTIFIER "${src}" key)
        string(REGEX REPLACE "\\|.*$" "" source "${src}")
        # Loaded, not shipped: a component of its own beside the files, not inside the program.
        component(c "${ref}:dynamic:${source}" dynamic "${dynamic_${key}}")
        json_append(components "${c}")
        json_string(cr "${ref}:dynamic:${source}")
        json_append(uses "${cr}")
        json_append(dependencies "{\"ref\":${cr},\"dependsOn\":[]}")
      endforeach()
    endif()
    json_object(obj type "\"${kind}\"" bom-ref "${r}" supplier "${ours}" name "${b}"
                version "${version}" licenses "${mit}" properties "[${p}]"
                components "[${linked}]")
    json_append(inside "${obj}")
    json_append(dependencies "{\"ref\":${r},\"dependsOn\":[${uses}]}")
  endforeach()

  json_string(n "${name}")
  json_object(obj type "\"file\"" bom-ref "${n}" supplier "${ours}" name "${n}"
              version "${version}" hashes "[${hashes}]" components "[${inside}]")
  json_append(components "${obj}")
  json_append(file_refs "${n}")
  json_append(dependencies "{\"ref\":${n},\"dependsOn\":[]}")
endforeach()
json_append(dependencies "{\"ref\":\"wordsort\",\"dependsOn\":[${file_refs}]}")

# Every time is the last commit's (release.cmake sets SOURCE_DATE_EPOCH); the serial number is
# derived from the rest of the document, so that the same release gives the same bytes.
string(TIMESTAMP now "%Y-%m-%dT%H:%M:%SZ" UTC)
json_object(product type "\"application\"" bom-ref "\"wordsort\"" supplier "${ours}"
            name "\"wordsort\"" version "${version}" licenses "${mit}")
json_object(metadata timestamp "\"${now}\"" component "${product}")
json_object(body metadata "${metadata}" components "[${components}]"
            dependencies "[${dependencies}]")
string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${body}" TYPE SHA1)
string(REGEX REPLACE "^{(.*)}$" "\\1" inner "${body}")
set(doc "{\"$schema\":\"http://cyclonedx.org/schema/bom-1.6.schema.json\",\"bomFormat\":\"CycloneDX\",\"specVersion\":\"1.6\",\"serialNumber\":\"urn:uuid:${serial}\",\"version\":1,${inner}}")
# Read back by CMake's JSON parser, which fails on a fault in the text, and written as it prints it.
string(JSON pretty GET "{\"bom\":${doc}}" bom)
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/${sbom_name} "${pretty}\n")
