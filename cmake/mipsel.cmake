# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 32-bit little-endian MIPS Linux: Debian's g++-mipsel-linux-gnu, tests under
# qemu-mipsel.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mipsel-linux-gnu)
set(qemu qemu-mipsel)
set(debarch mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
