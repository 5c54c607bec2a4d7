# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 64-bit ARM Linux, where char is unsigned: Debian's g++-aarch64-linux-gnu, tests
# under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(qemu qemu-aarch64)
set(debarch arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
