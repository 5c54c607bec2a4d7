// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Tests of px: a table of small lists with known results, then random lists checked against an
// independent model of the order px must produce.
#include "model.h"
#include "radix_sort.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// A list under test. The records live in `recs`, so a record's index there is its serial number;
// `header` stands in front of them as the program's own header record does, and its next link is
// what px is given.
struct testlist {
  std::vector<yk> recs;
  yk header{};
};

// Fills `f` with one record per key, the key copied from its first character on and NUL-filled
// (a key of keylen characters has no NUL), and links them in the order given by `order`.
void build(testlist& f, const std::vector<std::string>& keys,
           const std::vector<std::int32_t>& order) {
  f.recs.assign(keys.size(), yk{});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::memcpy(f.recs[i].key, keys[i].data(), std::min(keys[i].size(), sizeof f.recs[i].key));
  }
  link(f.recs, order, f.header);
}

std::vector<std::int32_t> walk(const testlist& f) {
  return walk(f.recs, f.header.next);
}

std::vector<std::int32_t> iota(std::size_t n) {
  std::vector<std::int32_t> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

struct pxcase {
  const char* name;
  std::vector<std::string> keys;  // linked in this order
  std::int32_t radix;
  std::int32_t width;
  std::vector<std::int32_t> want;  // serial numbers in the order px must leave them
};

const std::vector<std::string> sixwords = {"zyjwy", "abcdefgh", "nhghne", "sfgyr", "snra", "rrtar"};
const std::vector<std::int32_t> sixsorted = {1, 2, 5, 3, 4, 0};

const pxcase cases[] = {
    {"empty_list", {}, 27, 9, {}},
    {"width_zero_keeps_order", {"c", "a", "b"}, 27, 0, {0, 1, 2}},
    {"one_record", {"q"}, 27, 9, {0}},
    {"equal_keys_keep_order", {"a", "a"}, 27, 9, {0, 1}},
    {"equal_keys_among_others", {"b", "a", "b", "a", "b"}, 27, 9, {1, 3, 0, 2, 4}},
    {"prefix_first", {"abc", "ab", "a"}, 27, 9, {2, 1, 0}},
    {"non_letters_equal_to_nul", {"a", "B", "{", "`"}, 27, 9, {1, 2, 3, 0}},
    {"every_non_letter_kind",
     {"b", "\x80", "a", "Z", "\xff", "0", "@", "~", "\x01", "\x7f", "", "\xc3\xa9"},
     27,
     9,
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 0}},
    {"non_letters_inside_words", {"aZb", "a{a", "a`c", "aab"}, 27, 9, {1, 0, 2, 3}},
    {"only_first_width_positions", {"abcdefghiz", "abcdefghia"}, 27, 9, {0, 1}},
    {"tenth_position_with_width_ten", {"abcdefghiz", "abcdefghia"}, 27, 10, {1, 0}},
    {"first_position_only", {"ba", "ab", "bb", "aa"}, 27, 1, {1, 3, 0, 2}},
    {"last_key_position",
     {std::string(99, 'a') + "z", std::string(99, 'a') + "b"},
     27,
     100,
     {1, 0}},
    {"last_key_position_ignored",
     {std::string(99, 'a') + "z", std::string(99, 'a') + "b"},
     27,
     99,
     {0, 1}},
    {"six_words", sixwords, 27, 9, sixsorted},
    {"six_words_radix_28", sixwords, 28, 9, sixsorted},
    {"six_words_radix_64", sixwords, 64, 9, sixsorted},
    {"six_words_radix_100", sixwords, 100, 9, sixsorted},
    {"six_words_width_100", sixwords, 27, 100, sixsorted},
    // Position 1 puts every record in one bucket; positions 0 and 2 still sort.
    {"one_bucket_pass_skipped", {"bxa", "axb", "cxa"}, 27, 3, {1, 0, 2}},
    // The last pass, position 0, puts every record in one bucket: the order of position 1 stays.
    {"last_pass_one_bucket", {"ab", "aa", "ab"}, 27, 2, {1, 0, 2}},
    // The first and the last record share a bucket, and a record between them does not.
    {"ends_share_a_bucket", {"a", "b", "a"}, 27, 1, {0, 2, 1}},
    {"ends_share_a_bucket_after_a_run", {"a", "a", "b", "a"}, 27, 1, {0, 1, 3, 2}},
    // Buckets first filled after the leading run: below it ('a', then bucket 0), above it ('z'),
    // and the first record's own bucket filled again after others.
    {"buckets_first_filled_mid_pass",
     {"m", "m", "a", "z", "m", "", "a"},
     27,
     1,
     {5, 2, 6, 0, 1, 4, 3}},
    // Pass over position 1 fills buckets 25 and 26, which the pass over position 0 leaves empty.
    {"buckets_of_one_pass_not_in_the_next", {"az", "by", "az"}, 27, 2, {0, 2, 1}},
    // Likewise with a skipped pass over position 1 between the two that fill buckets.
    {"buckets_of_one_pass_not_after_a_skip", {"azy", "bzx", "azx"}, 27, 3, {2, 0, 1}},
    {"reverse_alphabet",
     {"z", "y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o", "n",
      "m", "l", "k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a"},
     27,
     1,
     {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
      12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0}},
};

// Names a case in test listings, in place of GoogleTest's dump of its bytes.
void PrintTo(const pxcase& c, std::ostream* os) {
  *os << c.name;
}

class pxtable : public testing::TestWithParam<pxcase> {};

TEST_P(pxtable, sorts) {
  const pxcase& c = GetParam();
  testlist f;
  build(f, c.keys, iota(c.keys.size()));
  px(f.header.next, c.radix, c.width);
  EXPECT_EQ(walk(f), c.want);
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    std::string key(keylen, '\0');
    std::memcpy(key.data(), c.keys[i].data(), std::min(c.keys[i].size(), key.size()));
    EXPECT_EQ(std::string(f.recs[i].key, keylen), key) << "key of record " << i << " changed";
  }
}

INSTANTIATE_TEST_SUITE_P(px, pxtable, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<pxcase>& p) { return p.param.name; });

// An empty list: px must write nothing at all, not even null over the null head. The head link
// lies in a page that is made read-only, so any store to it faults and ends the test.
TEST(px, empty_list_writes_nothing) {
#ifdef _WIN32
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  void* page = VirtualAlloc(nullptr, info.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(page, nullptr);
  yk** head = new (page) yk*(nullptr);
  DWORD was = 0;
  ASSERT_NE(VirtualProtect(page, info.dwPageSize, PAGE_READONLY, &was), 0);
  px(*head, 27, 9);
  EXPECT_EQ(*head, nullptr);
  EXPECT_NE(VirtualFree(page, 0, MEM_RELEASE), 0);
#else
  const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  yk** head = new (page) yk*(nullptr);
  ASSERT_EQ(mprotect(page, size, PROT_READ), 0);
  px(*head, 27, 9);
  EXPECT_EQ(*head, nullptr);
  EXPECT_EQ(munmap(page, size), 0);
#endif
}

// width 0 sorts on nothing: every link of an unsorted list, and the head itself when it is a
// plain variable rather than a record's link, stay exactly as they were.
TEST(px, width_zero_touches_no_link) {
  testlist f;
  build(f, {"d", "c", "b", "a"}, {2, 0, 3, 1});
  yk* head = f.header.next;
  px(head, 27, 0);
  EXPECT_EQ(head, &f.recs[2]);
  EXPECT_EQ(f.recs[2].next, &f.recs[0]);
  EXPECT_EQ(f.recs[0].next, &f.recs[3]);
  EXPECT_EQ(f.recs[3].next, &f.recs[1]);
  EXPECT_EQ(f.recs[1].next, nullptr);
}

// The argument limits are the caller's to keep; builds with assertions on (Debug, the sanitizer
// build) stop a call that breaks them before it touches anything.
TEST(px, asserts_argument_limits) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build";
#else
  // Each matches the text of the assertion that must stop the call, so that any other crash, or
  // a sanitizer's report of what an unchecked call went on to do, fails the test.
  const char* radixlimits = "radix >= minradix && radix <= maxradix";
  const char* widthlimits = "width >= 0 && width <= keylen";
  yk* head = nullptr;
  EXPECT_DEATH(px(head, minradix - 1, 9), radixlimits);
  EXPECT_DEATH(px(head, maxradix + 1, 9), radixlimits);
  EXPECT_DEATH(px(head, 27, -1), widthlimits);
  EXPECT_DEATH(px(head, 27, keylen + 1), widthlimits);
#endif
}

// Random keys of keylen bytes. Most lists draw from a small alphabet of a few letters and
// non-letters, so that equal bucket sequences and shared prefixes are common; the rest take any
// byte value. Some keys repeat an earlier key whole.
std::vector<std::string> randomkeys(std::mt19937& rng, std::size_t n) {
  const std::string small = std::string("abz") + '\0' + "A{`~0" + "\x80\xff";
  const bool anybyte = rng() % 4 == 0;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && rng() % 5 == 0) {
      keys.push_back(keys[rng() % i]);
      continue;
    }
    std::string k(keylen, '\0');
    const std::size_t len = rng() % (keylen + 1);
    for (std::size_t d = 0; d < len; ++d) {
      k[d] = anybyte ? static_cast<char>(rng() % 256) : small[rng() % small.size()];
    }
    keys.push_back(k);
  }
  return keys;
}

TEST(px, random_lists_match_model) {
  std::mt19937 rng(20261221);
  for (std::int32_t round = 0; round < 300; ++round) {
    const std::size_t n = rng() % 3 == 0 ? rng() % 8 : rng() % 1001;
    const auto radix = static_cast<std::int32_t>(minradix + rng() % (maxradix - minradix + 1));
    const auto width = static_cast<std::int32_t>(rng() % (keylen + 1));
    const std::vector<std::string> keys = randomkeys(rng, n);
    std::vector<std::int32_t> order = iota(n);
    std::shuffle(order.begin(), order.end(), rng);

    testlist f;
    build(f, keys, order);
    px(f.header.next, radix, width);

    const std::vector<std::int32_t> got = walk(f);
    std::vector<std::int32_t> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, iota(n)) << "round " << round << ": a record lost or repeated";
    ASSERT_EQ(got, modelorder(f.recs, order, width))
        << "round " << round << ": " << n << " records, radix " << radix << ", width " << width;
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_EQ(std::string(f.recs[i].key, keylen), keys[i]) << "round " << round;
    }
  }
}

}  // namespace
