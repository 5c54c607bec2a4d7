# Shared by the toolchains of other Linux CPUs: Debian's cross compiler for `triple`, its C library
# under /usr/${triple}, and qemu-user running the tests with that library. The including file
# sets CMAKE_SYSTEM_PROCESSOR, triple, qemu (the emulator's name) and debarch (Debian's name of
# the architecture, for the packages).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debarch})
find_program(WORDSORT_QEMU ${qemu})
if(WORDSORT_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WORDSORT_QEMU} -L /usr/${triple})
endif()
