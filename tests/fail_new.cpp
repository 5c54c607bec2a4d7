// Makes the program's allocations fail on request: linked with --wrap=malloc, every call of
// malloc in the program's own code comes here, and the Nth fails, with N read from the
// environment variable WORDSORT_FAIL_NEW (unset or 0: no call fails). The C library's own calls
// are not redirected, so that only the program's allocations are counted.
#include <cstddef>
#include <cstdlib>

extern "C" {

void* __real_malloc(std::size_t size);  // the C library's malloc
void* __wrap_malloc(std::size_t size);

void* __wrap_malloc(std::size_t size) {
  static long calls = 0;                             // allocations asked for so far
  const char* n = std::getenv("WORDSORT_FAIL_NEW");  // the call that fails
  ++calls;
  if (n != nullptr && calls == std::strtol(n, nullptr, 10)) {
    return nullptr;
  }
  return __real_malloc(size);
}
}
