// A replacement of the global nothrow operator new for test programs: the Nth call fails, with N
// read from the environment variable WORDSORT_FAIL_NEW (unset or 0: no call fails).
#include <cstdlib>
#include <new>

namespace {

long calls = 0;  // nothrow allocations asked for so far

long failat() {
  static const long n = [] {
    const char* s = std::getenv("WORDSORT_FAIL_NEW");
    return s == nullptr ? 0L : std::strtol(s, nullptr, 10);
  }();
  return n;
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  ++calls;
  if (calls == failat()) {
    return nullptr;
  }
  // The ordinary operator new, so that the usual operator delete releases what this returns.
  return ::operator new(size);
}
