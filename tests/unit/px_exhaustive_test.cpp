// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// An exhaustive test of px over a small scope: every list of up to 4 records whose keys are drawn
// from a few characters, checked against the independent model.
#include "model.h"
#include "radix_sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One character of each kind that sorts differently or alike: NUL, a second character of bucket 0
// that is not NUL (and negative where char is signed), and two letters.
constexpr char kinds[] = {'\0', '\x80', 'a', 'b'};
constexpr std::int32_t nkinds = 4;
constexpr std::int32_t keychars = 2;  // characters set in each key; the rest are NUL
constexpr std::int32_t maxrecords = 4;
constexpr std::int32_t maxwidth = keychars + 1;  // the last pass reads NUL in every key

TEST(px, every_small_list_matches_model) {
  std::int32_t keys = 1;  // distinct keys: nkinds to the power keychars
  for (std::int32_t d = 0; d < keychars; ++d) {
    keys *= nkinds;
  }
  std::int64_t lists = 0;
  for (std::int32_t n = 0; n <= maxrecords; ++n) {
    std::int64_t count = 1;  // lists of n records: keys to the power n
    for (std::int32_t i = 0; i < n; ++i) {
      count *= keys;
    }
    std::vector<yk> recs(static_cast<std::size_t>(n));
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      order[static_cast<std::size_t>(i)] = i;
    }
    for (std::int64_t code = 0; code < count; ++code, ++lists) {
      // Record i takes the key numbered by digit i of code in base `keys`, key character d by
      // digit d of that key's number in base nkinds.
      std::int64_t c = code;
      for (yk& r : recs) {
        auto key = static_cast<std::int32_t>(c % keys);
        c /= keys;
        r = yk{};
        for (std::int32_t d = 0; d < keychars; ++d) {
          r.key[d] = kinds[key % nkinds];
          key /= nkinds;
        }
      }
      for (std::int32_t width = 0; width <= maxwidth; ++width) {
        const std::vector<std::int32_t> want = modelorder(recs, order, width);
        for (const std::int32_t radix : {minradix, maxradix}) {
          yk header{};
          link(recs, order, header);
          px(header.next, radix, width);
          ASSERT_EQ(walk(recs, header.next), want)
              << "list " << code << " of " << n << " records, radix " << radix << ", width "
              << width;
        }
      }
    }
  }
  EXPECT_EQ(lists, 1 + 16 + 16 * 16 + 16 * 16 * 16 + 16 * 16 * 16 * 16);
}

}  // namespace
