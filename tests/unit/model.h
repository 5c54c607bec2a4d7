// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// An independent model of the order px must produce, shared by the property test and the fuzz
// target: a stable comparison sort by bucket sequence, where px is a radix sort.
#pragma once

#include "radix_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

// The bucket of a key character, found by looking it up among the letters rather than by
// arithmetic on its value: 'a' to 'z' are 1 to 26, anything else 0. The table of all 256 values
// is made once, from the letters' places in the alphabet.
inline std::int32_t modelbucket(char c) {
  static const std::array<std::int32_t, 256> table = [] {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    std::array<std::int32_t, 256> t{};
    for (std::size_t at = 0; at < letters.size(); ++at) {
      t[static_cast<unsigned char>(letters[at])] = static_cast<std::int32_t>(at) + 1;
    }
    return t;
  }();
  return table[static_cast<unsigned char>(c)];
}

// The order px must leave records in: `recs` are the records, `order` their indexes in list
// order before the sort; the result is their indexes in sorted order, equal bucket sequences over
// the first `width` positions keeping their order.
inline std::vector<std::int32_t> modelorder(const std::vector<yk>& recs,
                                            std::vector<std::int32_t> order, std::int32_t width) {
  // seq holds each record's bucket sequence, `width` bytes a record, one after another; as bucket
  // numbers fit a byte, memcmp compares two sequences in bucket order.
  const auto w = static_cast<std::size_t>(width);
  std::vector<unsigned char> seq(recs.size() * w);
  for (std::size_t i = 0; i < recs.size(); ++i) {
    for (std::size_t d = 0; d < w; ++d) {
      seq[i * w + d] = static_cast<unsigned char>(modelbucket(recs[i].key[d]));
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    const auto* x = seq.data() + static_cast<std::size_t>(a) * w;
    const auto* y = seq.data() + static_cast<std::size_t>(b) * w;
    return w != 0 && std::memcmp(x, y, w) < 0;
  });
  return order;
}

// The indexes in `recs` of the records of the list from `head`, in list order. The walk stops one
// step after there are records, so a cycle shows as too long a list instead of a hang, and at a
// link to anything but a record of `recs`, which shows as -1.
inline std::vector<std::int32_t> walk(const std::vector<yk>& recs, const yk* head) {
  std::vector<std::int32_t> out;
  for (const yk* r = head; r != nullptr && out.size() <= recs.size(); r = r->next) {
    const bool inside = !recs.empty() && std::less_equal<const yk*>()(&recs.front(), r) &&
                        std::less_equal<const yk*>()(r, &recs.back());
    out.push_back(inside ? static_cast<std::int32_t>(r - recs.data()) : -1);
    if (!inside) {
      break;
    }
  }
  return out;
}

// Links `recs` in the order their indexes stand in `order`, behind `header`.
inline void link(std::vector<yk>& recs, const std::vector<std::int32_t>& order, yk& header) {
  yk* last = &header;
  for (const std::int32_t i : order) {
    last->next = &recs[static_cast<std::size_t>(i)];
    last = last->next;
  }
  last->next = nullptr;
}
