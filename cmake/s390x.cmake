# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for IBM Z Linux, a big-endian machine: Debian's g++-s390x-linux-gnu, tests under
# qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
set(debarch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
