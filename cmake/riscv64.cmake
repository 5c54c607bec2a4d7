# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Toolchain for 64-bit RISC-V Linux: Debian's g++-riscv64-linux-gnu, tests under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(triple riscv64-linux-gnu)
set(qemu qemu-riscv64)
set(debarch riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
# The release archive's static program keeps the cross toolchain's C library, for this reason:
set(keep_toolchain_libc
    "riscv64 is not a release architecture of Debian 12, which has no libc6-dev:riscv64")
