// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Linked into a test build of the program: an errno left over from before main starts, and an
// fflush that fails without setting errno, as a C library may. The program must then report EIO,
// not the stale value or one that an earlier successful call left behind.
#include <cerrno>
#include <cstdio>

namespace {

const int stale = (errno = ENOENT);

}  // namespace

// Replaces the C library's fflush for this program alone. The words stay in the stream's buffer
// and reach standard output when the program ends.
extern "C" int fflush(std::FILE* /*unused*/) {
  return EOF;
}
