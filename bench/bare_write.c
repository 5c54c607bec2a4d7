// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

/* The floor for the whole program: the same 39 bytes written with one write call. */
#include <unistd.h>

int main(void) {
  static const char out[] = "abcdefgh nhghne rrtar sfgyr snra zyjwy ";
  return write(1, out, sizeof out - 1) == (ssize_t)(sizeof out - 1) ? 0 : 1;
}
