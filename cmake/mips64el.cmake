# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 64-bit little-endian MIPS Linux: Debian's g++-mips64el-linux-gnuabi64, tests under
# qemu-mips64el.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64el-linux-gnuabi64)
set(qemu qemu-mips64el)
set(debarch mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
