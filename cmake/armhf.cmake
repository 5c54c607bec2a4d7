# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 32-bit ARM Linux with hardware floating point: Debian's g++-arm-linux-gnueabihf,
# tests under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(triple arm-linux-gnueabihf)
set(qemu qemu-arm)
set(debarch armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
