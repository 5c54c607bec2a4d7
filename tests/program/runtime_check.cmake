# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks that a program holds none of the C++ runtime: no member of libstdc++ (new and delete,
# the exception runtime and its emergency pool, the demangler, type information), no unwinder,
# and no shared runtime library loaded. Called as cmake -P with OBJDUMP and EXE (an ELF program,
# dynamic or static, or a Windows one). The program's symbol table must be there to be read: the
# check is made on the program as linked, before packaging strips it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/helpers.cmake)

# What marks the runtime, as regular expressions matched against whole symbol names. The C
# library's own __cxa_atexit, __cxa_finalize and __cxa_thread_atexit_impl are not among them.
set(runtime_symbols
    "_Znw[jmy].*" "_Zna[jmy].*" "_Zdl.*" "_Zda.*"  # operator new and delete, every form
    "_ZSt.+" "_ZNSt.+" "_ZNKSt.+"                  # std:: (terminate, bad_alloc, exception, ...)
    "_ZN9__gnu_cxx.+" "_ZN10__cxxabiv1.+"          # the runtime's own namespaces
    "_ZT[ISV].+"                                   # type information and virtual tables
    "__gxx_personality_.+"                         # the C++ personality routines (v0, sj0, seh0)
    "__cxa_(allocate|free)_exception" "__cxa_(re)?throw" "__cxa_(begin|end)_catch"
    "__cxa_get_globals(_fast)?" "__cxa_demangle" "__cxa_pure_virtual" "__cxa_deleted_virtual"
    "__cxa_guard_(acquire|release|abort)" "__cxa_call_(unexpected|terminate)"
    "__cxa_bad_(cast|typeid)" "__cxa_end_cleanup" "__cxa_current_exception_type")
# What the unwinder and the runtime's per-thread exception globals add. A static Linux program
# is exempt: the static C library brings an unwinder of its own for thread cancellation (its
# fclose, which gettext's message catalogues reach from strerror, unwinds), as it does into a
# bare C program that only writes.
set(unwinder_symbols "_Unwind_.+" "_dl_find_object" "__tls_get_addr")
# What the runtime's thread support (eh_alloc's lock, emutls) pulls into a Windows program.
set(windows_symbols "pthread_.+" "__emutls_.+" "__gthr_.+")
# Shared libraries of the runtime, by the names an ELF program or a Windows one imports them by.
set(runtime_libraries "libstdc\\+\\+.*" "libgcc_s.*" "libwinpthread.*")
# Strings that only the runtime's code and type information hold.
set(runtime_strings "terminate called" "St9bad_alloc" "St9exception" "pure virtual method called"
                    "__gnu_cxx::__concurrence")

run(${OBJDUMP} -p ${EXE})
set(headers "${out}")
if(headers MATCHES "file format pei-")
  set(kind "Windows program")
  set(patterns ${runtime_symbols} ${unwinder_symbols} ${windows_symbols})
  string(REGEX MATCHALL "DLL Name: [^\n]+" libraries "${headers}")
  list(TRANSFORM libraries REPLACE "^DLL Name: " "")
elseif(headers MATCHES "\n *NEEDED +")
  set(kind "dynamic ELF program")
  set(patterns ${runtime_symbols} ${unwinder_symbols})
  string(REGEX MATCHALL "\n *NEEDED +[^\n]+" libraries "${headers}")
  list(TRANSFORM libraries REPLACE "^\n *NEEDED +" "")
else()
  set(kind "static ELF program")
  set(patterns ${runtime_symbols})
  set(libraries "")
endif()

# Every symbol name the program defines or uses: its symbol table and, for an ELF program, the
# dynamic symbols it imports.
run(${OBJDUMP} -t ${EXE})
set(table "${out}")
if(kind STREQUAL "dynamic ELF program" OR headers MATCHES "\nDynamic Section:")
  run(${OBJDUMP} -T ${EXE})
  string(APPEND table "\n${out}")
endif()
string(REGEX MATCHALL "[^ \t\n]+\n" names "${table}\n")
list(TRANSFORM names STRIP)
list(REMOVE_DUPLICATES names)
if(NOT "main" IN_LIST names)
  message(FATAL_ERROR "${EXE}: no symbol main in what ${OBJDUMP} -t lists: the symbol table is "
                      "missing (stripped?) and cannot be checked")
endif()

set(bad "")
foreach(name IN LISTS names)
  string(REGEX REPLACE "@.*$" "" bare "${name}")  # foo@GLIBC_2.2.5, foo@@...: the name alone
  foreach(pattern IN LISTS patterns)
    if(bare MATCHES "^${pattern}$")
      string(APPEND bad "    symbol ${name}\n")
      break()
    endif()
  endforeach()
endforeach()
foreach(library IN LISTS libraries)
  foreach(pattern IN LISTS runtime_libraries)
    if(library MATCHES "^${pattern}$")
      string(APPEND bad "    shared library ${library}\n")
    endif()
  endforeach()
endforeach()
foreach(text IN LISTS runtime_strings)
  file(STRINGS ${EXE} hits REGEX "${text}")
  if(hits)
    string(APPEND bad "    the string \"${text}\"\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "${EXE}, a ${kind}, holds the C++ runtime:\n${bad}")
endif()
list(LENGTH names n)
message(STATUS "${EXE}: a ${kind}, ${n} symbols, none of the C++ runtime; imports "
               "${libraries}")
