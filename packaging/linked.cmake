# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# What a program was linked from, read from its linker map (ld -Map) and the Debian packages that
# hold those files. Included by the scripts that write the notices and the SBOM.

# Sets `var` to the files outside the build that the map `map` says were linked: every object file
# loaded, and every archive with at least one member taken, each as
# "path|count" with the number of members taken (0 for an object file). Paths are absolute, with
# no "..".
function(linked_files map var)
  file(READ ${map} text)
  # The map starts with the archive members taken and why; the memory map follows.
  string(FIND "${text}" "\nMemory Configuration" end)
  string(FIND "${text}" "\nDiscarded input sections" discarded)
  if(discarded GREATER -1 AND (end EQUAL -1 OR discarded LESS end))
    set(end ${discarded})
  endif()
  string(SUBSTRING "${text}" 0 ${end} members)
  string(REGEX MATCHALL "\n/[^\n(]+\\.a\\([^\n)]+\\)" taken "${members}")
  set(archives "")
  foreach(entry IN LISTS taken)
    string(REGEX REPLACE "^\n([^\n(]+)\\(.*$" "\\1" path "${entry}")
    get_filename_component(path ${path} ABSOLUTE)
    list(APPEND archives ${path})
  endforeach()
  set(out "")
  set(seen "")
  foreach(path IN LISTS archives)
    if(NOT path IN_LIST seen)
      list(APPEND seen ${path})
      set(n 0)
      foreach(other IN LISTS archives)
        if(other STREQUAL path)
          math(EXPR n "${n} + 1")
        endif()
      endforeach()
      list(APPEND out "${path}|${n}")
    endif()
  endforeach()
  string(REGEX MATCHALL "\nLOAD /[^\n]+\\.o(bj)?" loads "${text}")
  foreach(entry IN LISTS loads)
    string(REGEX REPLACE "^\nLOAD " "" path "${entry}")
    get_filename_component(path ${path} ABSOLUTE)
    list(APPEND out "${path}|0")
  endforeach()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# Sets `var` to the Debian package that holds `path`, as "name|arch|version|source|srcversion|doc":
# its name, architecture and version; the Debian source package it was built from and that
# source's version; and its folder in /usr/share/doc. A file under `root` comes from the package
# file `deb` unpacked there; any other from an installed package, by dpkg's records. A Debian
# cross-toolchain package (version <v>cross<n>) is built from the source its Built-Using field
# names at version <v>: that source is given. Fails when no package holds the file.
function(debian_package path root deb var)
  set(format "\${Package}|\${Architecture}|\${Version}|\${source:Package}|\${source:Version}|")
  if(root AND path MATCHES "^${root}/")
    execute_process(COMMAND dpkg-deb -W "--showformat=${format}\${Built-Using}" ${deb}
                    OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
    set(docroot ${root})
  else()
    execute_process(COMMAND dpkg -S ${path} OUTPUT_VARIABLE owner RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0)
      get_filename_component(real ${path} REALPATH)
      execute_process(COMMAND dpkg -S ${real} OUTPUT_VARIABLE owner RESULT_VARIABLE rc
                      ERROR_QUIET)
    endif()
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "no Debian package holds ${path}, which the program links")
    endif()
    string(REGEX REPLACE "^([^ ,]+): .*$" "\\1" owner "${owner}")
    execute_process(COMMAND dpkg-query -W "--showformat=${format}\${Built-Using}" ${owner}
                    OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
    set(docroot "")
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read the Debian package that holds ${path}")
  endif()
  string(REPLACE "|" ";" fields "${fields}")
  list(GET fields 0 name)
  list(GET fields 1 arch)
  list(GET fields 2 version)
  list(GET fields 3 source)
  list(GET fields 4 srcversion)
  list(GET fields 5 built)
  if(version MATCHES "^(.+)cross[0-9]+$")
    set(upstream ${CMAKE_MATCH_1})
    string(REGEX MATCH "([a-z0-9.+-]+) \\(= ${upstream}\\)" _ "${built}")
    if(CMAKE_MATCH_1)
      set(source ${CMAKE_MATCH_1})
      set(srcversion ${upstream})
    endif()
  endif()
  set(${var} "${name}|${arch}|${version}|${source}|${srcversion}|${docroot}/usr/share/doc/${name}"
      PARENT_SCOPE)
endfunction()

# Sets `var` to the packages linked into the program of map `map`, one entry each as
# debian_package gives it, followed by "|" and the linked files of that package
# (name:count,name:count), in the order first linked.
function(linked_packages map root deb var)
  linked_files(${map} files)
  set(names "")
  foreach(entry IN LISTS files)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 path)
    list(GET entry 1 n)
    debian_package(${path} "${root}" "${deb}" pkg)
    get_filename_component(file ${path} NAME)
    string(MAKE_C_IDENTIFIER "${pkg}" key)
    if(NOT DEFINED files_${key})
      list(APPEND names ${pkg})
      set(files_${key} "${file}:${n}")
    else()
      string(APPEND files_${key} ",${file}:${n}")
    endif()
  endforeach()
  set(out "")
  foreach(pkg IN LISTS names)
    string(MAKE_C_IDENTIFIER "${pkg}" key)
    list(APPEND out "${pkg}|${files_${key}}")
  endforeach()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()
