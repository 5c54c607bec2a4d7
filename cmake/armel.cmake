# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 32-bit ARM Linux (EABI, soft floating point): Debian's g++-arm-linux-gnueabi, tests
# under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(triple arm-linux-gnueabi)
set(qemu qemu-arm)
set(debarch armel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
