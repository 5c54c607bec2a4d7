# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 64-bit little-endian POWER Linux: Debian's g++-powerpc64le-linux-gnu, tests under
# qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(triple powerpc64le-linux-gnu)
set(qemu qemu-ppc64le)
set(debarch ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
