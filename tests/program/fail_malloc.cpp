// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Makes the program's allocations fail on request: linked with --wrap=malloc and --wrap=main,
// every call of malloc comes here, and the Nth from the start of main fails, with N read from the
// environment variable WORDSORT_FAIL_MALLOC (unset or 0: no call fails). Calls before main and
// after it returns are not counted: the start-up code of some C runtimes (mingw-w64's) allocates
// too, and so does what runs at exit (gcov's counters, in a coverage build). The C library's own
// calls from a shared library are not redirected.
#include <cstddef>
#include <cstdlib>

namespace {

long calls = -1;  // allocations asked for since main began; -1 outside main

}  // namespace

extern "C" {

void* __real_malloc(std::size_t size);   // the C library's malloc
int __real_main(int argc, char** argv);  // the program's main
void* __wrap_malloc(std::size_t size);
int __wrap_main(int argc, char** argv);

void* __wrap_malloc(std::size_t size) {
  if (calls >= 0) {
    ++calls;
    const char* n = std::getenv("WORDSORT_FAIL_MALLOC");  // the call that fails
    if (n != nullptr && calls == std::strtol(n, nullptr, 10)) {
      return nullptr;
    }
  }
  return __real_malloc(size);
}

int __wrap_main(int argc, char** argv) {
  calls = 0;
  const int status = __real_main(argc, argv);
  calls = -1;
  return status;
}
}
