// An independent model of the order px must produce, shared by the property test and the fuzz
// target: a stable comparison sort by bucket sequence, where px is a radix sort.
#pragma once

#include "radix_sort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The bucket of a key character, found by looking it up among the letters rather than by
// arithmetic on its value: 'a' to 'z' are 1 to 26, anything else 0.
inline std::int32_t modelbucket(char c) {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
  const std::size_t at = letters.find(c);
  return at == std::string_view::npos ? 0 : static_cast<std::int32_t>(at) + 1;
}

// The order px must leave records in: `recs` are the records, `order` their indexes in list
// order before the sort; the result is their indexes in sorted order, equal bucket sequences over
// the first `width` positions keeping their order.
inline std::vector<std::int32_t> modelorder(const std::vector<yk>& recs,
                                            std::vector<std::int32_t> order, std::int32_t width) {
  // seq holds each record's bucket sequence, `width` entries a record, one after another.
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::int32_t> seq(recs.size() * w);
  for (std::size_t i = 0; i < recs.size(); ++i) {
    for (std::size_t d = 0; d < w; ++d) {
      seq[i * w + d] = modelbucket(recs[i].key[d]);
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    const auto* x = seq.data() + static_cast<std::size_t>(a) * w;
    const auto* y = seq.data() + static_cast<std::size_t>(b) * w;
    return std::lexicographical_compare(x, x + w, y, y + w);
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
