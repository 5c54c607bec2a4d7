// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Linked into a test build of the program: leaves standard output unbuffered from before main
// starts, so that each word's own write reaches the system at once and a failing one shows there,
// not only at the final flush.
#include <cstdio>

namespace {

const int unbuffered = std::setvbuf(stdout, nullptr, _IONBF, 0);

}  // namespace
