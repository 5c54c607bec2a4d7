// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// The list record yk and px, a stable radix sort that puts a list of such records in ascending
// order of their keys by relinking them.
#pragma once

#include <climits>
#include <cstdint>

static_assert(CHAR_BIT == 8, "keys are 8-bit characters");

constexpr std::int32_t keylen = 100;    // characters in a record's key
constexpr std::int32_t minradix = 27;   // fewest buckets px may use: bucket 0 and one per letter
constexpr std::int32_t maxradix = 100;  // slots in each of px's two bucket tables

// A record of a singly linked list.
struct yk {
  char key[keylen];  // a word from key[0] on, NUL-filled to the end
  yk* next;          // the following record; null in the last record of a list
};

// Sorts the list whose first record `head` points at into ascending order of the first `width`
// characters of each key, and leaves `head` pointing at the new first record. Stable: records
// whose first `width` characters agree keep the order they came in.
//
// Each position counts by its bucket: 'a' to 'z' are buckets 1 to 26, and every other character
// value (NUL, digits, upper case, punctuation, bytes 0x80 to 0xFF) is bucket 0, so all of those
// compare equal to one another and below 'a'. A word that begins a longer one sorts before it.
//
// Requires: the list ends in a null link (`head` may be null, the empty list);
// `radix` in minradix..maxradix (the bucket slots a pass may use; every value sorts alike);
// `width` in 0..keylen (positions 0 to `width`-1 are sorted on; 0 leaves the list as it is).
// Only the records' `next` links are rewritten, the last one's to null; keys are not touched and
// nothing is allocated, copied or kept between calls.
// Costs `width` passes, each of one visit per record and one step per bucket that the pass fills,
// with no step for an empty bucket; a pass whose records all fall into one bucket writes nothing.
void px(yk*& head, std::int32_t radix, std::int32_t width);
