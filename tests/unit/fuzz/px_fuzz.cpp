// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target for px: the input becomes a radix, a width, a link order and a list of records
// whose keys take any byte values; any difference from the model aborts.
#include "../model.h"
#include "radix_sort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

}  // namespace

// Input layout: a radix byte, a width byte and a byte that seeds the link order; then records,
// one after another, each a length byte (taken modulo keylen+1) and that many key bytes, as many
// records as the input holds (the last one's key may be cut short). So the work of an input
// grows with its size. The width is cut to one more than the longest key: the positions past it
// are NUL in every key, and one pass over them does all that more passes would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  const auto radix = static_cast<std::int32_t>(minradix + data[0] % (maxradix - minradix + 1));
  std::int32_t width = data[1] % (keylen + 1);
  const std::uint8_t seed = data[2];

  std::vector<yk> recs;
  std::int32_t longest = 0;  // the most key bytes any record was given
  for (std::size_t at = 3; at < size;) {
    const auto len =
        static_cast<std::int32_t>(std::min<std::size_t>(data[at] % (keylen + 1), size - at - 1));
    ++at;
    yk r{};
    std::memcpy(r.key, data + at, static_cast<std::size_t>(len));
    at += static_cast<std::size_t>(len);
    recs.push_back(r);
    longest = std::max(longest, len);
  }
  width = std::min(width, std::min(longest + 1, keylen));

  std::vector<std::int32_t> order(recs.size());
  std::iota(order.begin(), order.end(), 0);
  std::minstd_rand rng(seed + 1U);
  std::shuffle(order.begin(), order.end(), rng);

  yk header{};
  link(recs, order, header);
  const std::vector<yk> before = recs;
  px(header.next, radix, width);

  // Ordered and stable, with every record exactly once and a null end: walk() stops at a cycle,
  // a stray link or the null end, so equality with the model covers all of these.
  check(walk(recs, header.next) == modelorder(before, order, width));
  for (std::size_t i = 0; i < recs.size(); ++i) {
    check(std::memcmp(recs[i].key, before[i].key, keylen) == 0);
  }
  return 0;
}
