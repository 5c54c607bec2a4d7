// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// wordsort: sorts its six built-in words with px and writes them to standard output, each
// followed by one space.
#include "radix_sort.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::int32_t nwords = 6;  // rows in the word table
constexpr std::int32_t radix = 27;  // buckets px uses: bucket 0 and one per letter
constexpr std::int32_t width = 9;   // positions sorted on: one more than the longest word

// A new record from the C library's allocator, released with std::free; null when memory runs
// out. yk is a plain structure, so the storage is the record.
yk* record() {
  return static_cast<yk*>(std::malloc(sizeof(yk)));
}

// Releases every record of the list that starts at r.
void release(yk* r) {
  while (r != nullptr) {
    yk* n = r->next;
    std::free(r);
    r = n;
  }
}

// Says on standard error why the program failed; the result is what main returns.
int fail(const char* why, const char* detail) {
  if (detail == nullptr) {
    (void)std::fprintf(stderr, "wordsort: %s\n", why);
  } else {
    (void)std::fprintf(stderr, "wordsort: %s: %s\n", why, detail);
  }
  return 1;
}

// The reason the last write failed; EIO where the C library left errno unset. errno is cleared
// before each write call, so that a value left by an earlier call (stdio's own check of whether
// the stream is a terminal leaves ENOTTY, say) is never taken for that write's.
int write_errno() {
  return errno != 0 ? errno : EIO;
}

// Writes the word of record r and one space; the result is 0, or errno of the write that failed.
int put(const yk* r) {
  errno = 0;
  if (std::fputs(r->key, stdout) == EOF) {
    return write_errno();
  }
  errno = 0;
  if (std::putchar(' ') == EOF) {
    return write_errno();
  }
  return 0;
}

}  // namespace

int main() {
  // Each row holds a word from its first character on and NUL characters to the end of the row.
  constexpr char words[nwords][keylen] = {"zyjwy", "abcdefgh", "nhghne", "sfgyr", "snra", "rrtar"};

  // The header record stands in front of the list; its key is never filled or read.
  yk* header = record();
  if (header == nullptr) {
    return fail("out of memory", nullptr);
  }
  yk* last = header;  // the last record of the list built so far
  for (std::int32_t i = 0; i < nwords; ++i) {
    yk* r = record();
    if (r == nullptr) {
      last->next = nullptr;
      release(header);
      return fail("out of memory", nullptr);
    }
    std::memcpy(r->key, words[i], sizeof r->key);
    last->next = r;
    last = r;
  }
  last->next = nullptr;

  px(header->next, radix, width);

  // err: errno of the first write that failed, 0 while all have succeeded. The words go out
  // buffered, so a full disk or a closed stream usually shows only when the stream is flushed.
  int err = 0;
  for (const yk* r = header->next; r != nullptr && err == 0; r = r->next) {
    err = put(r);
  }
  if (err == 0) {
    errno = 0;
    if (std::fflush(stdout) == EOF) {
      err = write_errno();
    }
  }
  release(header);
  if (err != 0) {
    return fail("write error", std::strerror(err));
  }
  return 0;
}
