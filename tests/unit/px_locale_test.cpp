// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// px in a locale where bytes above 0x7F are letters, as a program that calls it may set: its
// buckets stay those its interface names, whatever the C library's character classes say.
#include "model.h"
#include "radix_sort.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Locales in which 0xE9 ('é' in Latin-1 and in Windows' code page 1252) is a lower-case letter:
// Debian's from locales-all, then Windows' own names.
constexpr const char* latin1[] = {"de_DE.ISO-8859-1", "en_US.ISO-8859-1", "fr_FR.ISO-8859-1",
                                  "German_Germany.1252", ".1252"};

}  // namespace

TEST(px_locale, buckets_ignore_the_locale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* set = nullptr;
  for (const char* name : latin1) {
    set = std::setlocale(LC_ALL, name);
    if (set != nullptr) {
      break;
    }
  }
  if (set == nullptr) {
    GTEST_SKIP() << "no Latin-1 locale is installed here (Debian's locales-all has them)";
  }
  const std::string name = set;
  // The locale must really make letters of the high bytes, or this test would prove nothing.
  ASSERT_NE(std::islower(0xE9), 0) << name << " does not make 0xE9 a lower-case letter";
  ASSERT_NE(std::isalpha(0xC9), 0) << name << " does not make 0xC9 a letter";

  // One record for each byte value at position 0, from 0xFF down to 0x00, then words that differ
  // only in their high bytes and letters.
  std::vector<std::string> keys;
  for (int v = 255; v >= 0; --v) {
    keys.emplace_back(1, static_cast<char>(v));
  }
  for (const char* word : {"\xE9t\xE9", "ete", "\xC9t\xE9", "et", "e\xFF", "e", "\xE0la"}) {
    keys.emplace_back(word);
  }
  std::vector<yk> recs(keys.size(), yk{});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i].copy(recs[i].key, keys[i].size());
  }
  std::vector<std::int32_t> order(recs.size());
  std::iota(order.begin(), order.end(), 0);
  yk header{};
  link(recs, order, header);
  constexpr std::int32_t width = 4;
  px(header.next, minradix, width);
  const std::vector<std::int32_t> got = walk(recs, header.next);
  (void)std::setlocale(LC_ALL, before.c_str());

  EXPECT_EQ(got, modelorder(recs, order, width)) << "in the locale " << name;
}
