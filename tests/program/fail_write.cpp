// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Linked into a test build of the program: replaces the C library's calls that write a string or
// a character, so that the Nth of them fails and every other one succeeds, N read from the
// environment variable WORDSORT_FAIL_WRITE (unset or 0: none fails). The failing call sets errno
// to ENOSPC; with WORDSORT_FAIL_WRITE_SILENT=1 it leaves errno alone instead, and every call
// before it leaves ENOTTY there, as a successful stdio call may. Whichever of these calls the
// program makes for its words, each counts once.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long calls = 0;  // write calls made so far

long failat() {
  static const long n = [] {
    const char* s = std::getenv("WORDSORT_FAIL_WRITE");
    return s == nullptr ? 0L : std::strtol(s, nullptr, 10);
  }();
  return n;
}

bool silent() {
  static const bool yes = [] {
    const char* s = std::getenv("WORDSORT_FAIL_WRITE_SILENT");
    return s != nullptr && std::strcmp(s, "1") == 0;
  }();
  return yes;
}

// The value errno holds when main starts, in silent mode: a failure must never be reported as it.
const int stale = silent() ? (errno = ENOTTY) : 0;

// Writes n bytes of s to f, unless this is the call that must fail; the result is 0, or EOF.
int emit(const void* s, std::size_t n, std::FILE* f) {
  ++calls;
  if (calls == failat()) {
    if (!silent()) {
      errno = ENOSPC;
    }
    return EOF;
  }
  const std::size_t written = std::fwrite(s, 1, n, f);
  if (silent()) {
    errno = ENOTTY;
  }
  return written == n ? 0 : EOF;
}

int writechar(int c, std::FILE* f) {
  const auto b = static_cast<unsigned char>(c);
  return emit(&b, 1, f) == EOF ? EOF : b;
}

}  // namespace

extern "C" int fputs(const char* s, std::FILE* f) {
  return emit(s, std::strlen(s), f);
}

extern "C" int fputc(int c, std::FILE* f) {
  return writechar(c, f);
}

extern "C" int putc(int c, std::FILE* f) {
  return writechar(c, f);
}

// In an optimised build glibc's header defines putchar inline, as a call of putc.
#ifndef __USE_EXTERN_INLINES
extern "C" int putchar(int c) {
  return writechar(c, stdout);
}
#endif
