# Checks the packages of one CPack generator: what they hold, with what modes and owners, what
# their control data says, and that the packaged program prints exactly the expected bytes. Called
# as cmake -P with:
#   GEN       DEB, TGZ (the release archive) or ZIP
#   NAMES     the file names the packages must have, split by @@
#   SHIPPED   the folder holding the packages a release's package step made; unset: the packages
#             are made here, from BUILD (the build tree) with CPACK (the cpack program)
#   WORK      a scratch folder; VERSION the project's version; EXPECTED the program's output
#   EMULATOR  what runs the target's programs, words split by @@ (empty in a native build)
#   DEB: LIBDIR (the library folder below the prefix), CONFIG (the build type, in lower case),
#        GROFF, OBJDUMP, and the settings consumers.cmake reads, for the unpacked packages
#   TGZ: BARE (what runs the static program where no C library is present, words split by @@),
#        GROFF and LICENSE (the licence file)
#   ZIP: OBJDUMP and LICENSE (the licence file the zip's LICENSE.txt is made from)
#
#   DEB: wordsort_*.deb holds the program, its man page and docs and nothing of the library;
#        libradix-sort-dev_*.deb the library, its header, CMake and pkg-config files and docs.
#   TGZ: one folder of the archive's name holding the static wordsort, wordsort.1, README and
#        LICENSE, nothing else.
#   ZIP: one folder holding wordsort.exe, README.txt and LICENSE.txt, nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "@@" ";" names "${NAMES}")
string(REPLACE "@@" ";" emulator "${EMULATOR}")
if(DEFINED SHIPPED)
  set(dir ${SHIPPED})
else()
  set(dir ${WORK}/out)
  run(${CPACK} -G ${GEN} -B ${dir} --config ${BUILD}/CPackConfig.cmake)
endif()
set(pkgs "")
foreach(name IN LISTS names)
  if(NOT EXISTS ${dir}/${name})
    message(FATAL_ERROR "${dir}/${name} was not made (a release packages before it tests: "
                        "cmake --workflow --preset <release preset>)")
  endif()
  list(APPEND pkgs ${dir}/${name})
endforeach()

# Fails unless `got` and `want`, two lists, hold the same items.
function(expect_same what got want)
  list(SORT got)
  list(SORT want)
  if(NOT got STREQUAL want)
    list(JOIN got "\n    " got)
    list(JOIN want "\n    " want)
    message(FATAL_ERROR "${what} holds:\n    ${got}\n  want:\n    ${want}")
  endif()
endfunction()

# Runs the packaged program and fails unless it exits 0 having written exactly EXPECTED.
function(expect_output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/stdout)
  set(bad "")
  if(NOT rc EQUAL 0)
    set(bad "  exit status: got '${rc}', want 0\n")
  endif()
  compare_bytes(bad "standard output" ${WORK}/stdout ${EXPECTED})
  if(bad)
    message(FATAL_ERROR "${ARGN} from the package:\n${bad}")
  endif()
endfunction()

# Fails unless the .deb `pkg` holds exactly the files in ARGN, below folders only, every entry
# owned by root with the modes Debian wants: 755 for folders and usr/bin/wordsort, 644 for the
# rest; and unless its Installed-Size is what dpkg-gencontrol counts from those entries: each
# file's size in KiB rounded up, one KiB for each folder, the top one included.
function(expect_deb_files pkg)
  run(dpkg-deb --contents ${pkg})
  string(REGEX REPLACE "\n$" "" listing "${out}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(files "")
  set(bad "")
  set(kib 1)
  foreach(line IN LISTS listing)
    if(NOT line MATCHES "^([^ ]+) ([^ ]+) +([0-9]+) [^ ]+ [^ ]+ \\./(.*)$")
      message(FATAL_ERROR "${pkg}: cannot read the listing line '${line}'")
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(owner ${CMAKE_MATCH_2})
    math(EXPR kib "${kib} + (${CMAKE_MATCH_3} + 1023) / 1024")
    set(path ${CMAKE_MATCH_4})
    if(path MATCHES "/$")
      math(EXPR kib "${kib} + 1")
      set(want drwxr-xr-x)
    elseif(path STREQUAL "usr/bin/wordsort")
      set(want -rwxr-xr-x)
      list(APPEND files ${path})
    else()
      set(want -rw-r--r--)
      list(APPEND files ${path})
    endif()
    if(NOT mode STREQUAL want OR NOT owner STREQUAL "root/root")
      string(APPEND bad "    ${mode} ${owner} ${path}: want ${want} root/root\n")
    endif()
  endforeach()
  if(bad)
    message(FATAL_ERROR "${pkg} has entries with the wrong mode or owner:\n${bad}")
  endif()
  expect_same(${pkg} "${files}" "${ARGN}")
  expect_field(${pkg} Installed-Size "^${kib}$")
endfunction()

# Fails unless control field `field` of the .deb `pkg` matches the regular expression `want`.
function(expect_field pkg field want)
  run(dpkg-deb --field ${pkg} ${field})
  string(STRIP "${out}" got)
  if(NOT got MATCHES "${want}")
    set(hint "")
    if(field STREQUAL "Depends" AND got STREQUAL "")
      set(hint " (CPack computes it with dpkg-shlibdeps, from Debian's dpkg-dev)")
    endif()
    message(FATAL_ERROR "${pkg}: ${field} is '${got}', want a match of '${want}'${hint}")
  endif()
endfunction()

# The newest GLIBC_ symbol version that the ELF program `exe` needs, in `var`.
function(newest_glibc var exe)
  run(${OBJDUMP} -T ${exe})
  string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+" versions "${out}")
  list(TRANSFORM versions REPLACE "GLIBC_" "")
  list(REMOVE_DUPLICATES versions)
  list(SORT versions COMPARE NATURAL ORDER DESCENDING)
  if(NOT versions)
    message(FATAL_ERROR "${exe} needs no GLIBC_ symbol version, or ${OBJDUMP} cannot read it")
  endif()
  list(GET versions 0 newest)
  set(${var} ${newest} PARENT_SCOPE)
endfunction()

# Fails unless the man page `page` (gzipped where its name ends in .gz) is this version's
# wordsort(1) and groff formats it without a single warning.
function(expect_man_page page)
  if(page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -dc ${page} OUTPUT_FILE ${WORK}/wordsort.1 RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${page} is not gzipped")
    endif()
  else()
    configure_file(${page} ${WORK}/wordsort.1 COPYONLY)
  endif()
  file(READ ${WORK}/wordsort.1 text)
  string(REPLACE "." "\\." version "${VERSION}")
  if(NOT text MATCHES "^\\.TH WORDSORT 1 \"[^\"]+\" \"wordsort ${version}\"")
    message(FATAL_ERROR "${page} does not start with the header of wordsort ${VERSION}(1)")
  endif()
  if(NOT text MATCHES "\n\\.SH NAME\nwordsort \\\\- [^\n]+\n")
    message(FATAL_ERROR "${page} has no NAME line 'wordsort \\- ...' for whatis")
  endif()
  run(${GROFF} -ww -z -man ${WORK}/wordsort.1)
  if(err)
    message(FATAL_ERROR "groff on ${page}:\n${err}")
  endif()
endfunction()

if(GEN STREQUAL "DEB")
  list(GET pkgs 0 program)
  list(GET pkgs 1 dev)
  set(lib usr/${LIBDIR})
  expect_deb_files(${program} usr/bin/wordsort usr/share/man/man1/wordsort.1.gz
                   usr/share/doc/wordsort/copyright usr/share/doc/wordsort/changelog.gz)
  expect_deb_files(${dev} usr/include/radix_sort.h ${lib}/libradix_sort.a
                   ${lib}/cmake/radix_sort/radix_sort-config.cmake
                   ${lib}/cmake/radix_sort/radix_sort-config-version.cmake
                   ${lib}/cmake/radix_sort/radix_sort-targets.cmake
                   ${lib}/cmake/radix_sort/radix_sort-targets-${CONFIG}.cmake
                   ${lib}/pkgconfig/radix_sort.pc
                   usr/share/doc/libradix-sort-dev/copyright
                   usr/share/doc/libradix-sort-dev/changelog.gz)
  set(root ${WORK}/root)
  run(dpkg-deb -x ${program} ${root})
  run(dpkg-deb -x ${dev} ${root})
  foreach(pkg IN LISTS pkgs)
    expect_field(${pkg} Version "^${VERSION}$")
  endforeach()
  # The program needs the C library that provides the newest symbol version it uses (and, in a
  # sanitizer build, the sanitizers' runtimes); the development package holds no program and
  # needs nothing.
  newest_glibc(glibc ${root}/usr/bin/wordsort)
  string(REPLACE "." "\\." glibc "${glibc}")
  expect_field(${program} Depends "(^|, )libc6 \\(>= ${glibc}\\)(,|$)")
  expect_field(${dev} Depends "^$")
  expect_man_page(${root}/usr/share/man/man1/wordsort.1.gz)
  # The static library ships without debug information, whatever flags it was built with.
  run(${OBJDUMP} -h ${root}/${lib}/libradix_sort.a)
  if(out MATCHES "\\.debug_")
    message(FATAL_ERROR "${dev}: libradix_sort.a keeps its debug sections")
  endif()
  expect_output(${emulator} ${root}/usr/bin/wordsort)
  check_consumers(${root}/usr /usr)
elseif(GEN STREQUAL "TGZ")
  list(GET pkgs 0 archive)
  get_filename_component(name ${archive} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" top "${name}")
  run(tar -tvzf ${archive})
  string(REGEX REPLACE "\n$" "" listing "${out}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(got "")
  foreach(line IN LISTS listing)
    string(REGEX REPLACE " +[0-9]+ [^ ]+ [^ ]+ " " " line "${line}")
    list(APPEND got "${line}")
  endforeach()
  # Every entry owned by root, the program and the folder executable, in name order.
  set(want "drwxr-xr-x root/root ${top}/" "-rw-r--r-- root/root ${top}/LICENSE"
           "-rw-r--r-- root/root ${top}/README" "-rwxr-xr-x root/root ${top}/wordsort"
           "-rw-r--r-- root/root ${top}/wordsort.1")
  if(NOT got STREQUAL want)
    list(JOIN got "\n    " got)
    list(JOIN want "\n    " want)
    message(FATAL_ERROR "${archive} holds:\n    ${got}\n  want:\n    ${want}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${WORK}/archive)
  set(dir ${WORK}/archive/${top})
  set(bad "")
  compare_bytes(bad "LICENSE" ${dir}/LICENSE ${LICENSE})
  if(bad)
    message(FATAL_ERROR "${archive}:\n${bad}")
  endif()
  file(STRINGS ${dir}/README title LIMIT_COUNT 1)
  if(NOT title MATCHES "^wordsort ${VERSION} for Linux on ")
    message(FATAL_ERROR "${top}/README begins '${title}', not with wordsort ${VERSION}")
  endif()
  expect_man_page(${dir}/wordsort.1)
  string(REPLACE "@@" ";" bare "${BARE}")
  expect_output(${bare} ${dir}/wordsort)
else()
  list(GET pkgs 0 zip)
  get_filename_component(top ${zip} NAME_WLE)
  file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${WORK}/zip)
  file(GLOB_RECURSE got RELATIVE ${WORK}/zip ${WORK}/zip/*)
  expect_same(${zip} "${got}" "${top}/wordsort.exe;${top}/README.txt;${top}/LICENSE.txt")
  # Both text files have Windows line ends: every line feed follows a carriage return, and no
  # carriage return stands alone. LICENSE.txt is LICENSE with those line ends.
  foreach(name IN ITEMS README.txt LICENSE.txt)
    file(READ ${WORK}/zip/${top}/${name} hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
    if(NOT pairs MATCHES "0d 0a " OR pairs MATCHES "(^|[^d] |[^0]d )0a " OR
       pairs MATCHES "0d ([^0].|0[^a]) |0d $")
      message(FATAL_ERROR "${top}/${name} does not have CRLF line ends throughout")
    endif()
  endforeach()
  file(READ ${LICENSE} licence)
  string(REPLACE "\n" "\r\n" licence "${licence}")
  file(WRITE ${WORK}/LICENSE.crlf "${licence}")
  set(bad "")
  compare_bytes(bad "LICENSE.txt" ${WORK}/zip/${top}/LICENSE.txt ${WORK}/LICENSE.crlf)
  if(bad)
    message(FATAL_ERROR "${zip}:\n${bad}")
  endif()
  file(STRINGS ${WORK}/zip/${top}/README.txt title LIMIT_COUNT 1)
  if(NOT title MATCHES "^wordsort ${VERSION} ")
    message(FATAL_ERROR "${top}/README.txt begins '${title}', not with wordsort ${VERSION}")
  endif()
  run(${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DEXE=${WORK}/zip/${top}/wordsort.exe
      -DVERSION=${VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/check_pe.cmake)
  expect_output(${emulator} ${WORK}/zip/${top}/wordsort.exe)
endif()
foreach(pkg IN LISTS pkgs)
  get_filename_component(name ${pkg} NAME)
  file(SIZE ${pkg} size)
  message(STATUS "${name}: ${size} bytes")
endforeach()
