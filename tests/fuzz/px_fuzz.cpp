// libFuzzer target for px: the input becomes a radix, a width and a list of records whose keys
// take any byte values; any difference from the model aborts.
#include "../model.h"
#include "radix_sort.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr std::size_t maxrecs = 600;  // most records one input makes

// Reads the input a byte at a time; past its end every byte is 0.
struct reader {
  const std::uint8_t* p;
  std::size_t left;
};

std::uint8_t take(reader& in) {
  if (in.left == 0) {
    return 0;
  }
  --in.left;
  return *in.p++;
}

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

}  // namespace

// Input layout: radix byte, width byte, two bytes of record count, one byte that seeds the link
// order; then per record a length byte (taken modulo keylen+1) and that many key bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader in{data, size};
  const auto radix = static_cast<std::int32_t>(minradix + take(in) % (maxradix - minradix + 1));
  const auto width = static_cast<std::int32_t>(take(in) % (keylen + 1));
  std::size_t n = take(in);
  n = (n << 8 | take(in)) % (maxrecs + 1);
  const std::uint8_t seed = take(in);

  std::vector<yk> recs(n, yk{});
  for (yk& r : recs) {
    const std::size_t len = take(in) % (keylen + 1);
    for (std::size_t d = 0; d < len; ++d) {
      r.key[d] = static_cast<char>(take(in));
    }
  }
  std::vector<std::int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 rng(seed);
  std::shuffle(order.begin(), order.end(), rng);

  yk header{};
  link(recs, order, header);
  const std::vector<yk> before = recs;
  px(header.next, radix, width);

  // Ordered and stable, with every record exactly once and a null end: walk() stops at a cycle,
  // a stray link or the null end, so equality with the model covers all of these.
  check(walk(recs, header.next) == modelorder(before, order, width));
  for (std::size_t i = 0; i < n; ++i) {
    check(std::memcmp(recs[i].key, before[i].key, keylen) == 0);
  }
  return 0;
}
