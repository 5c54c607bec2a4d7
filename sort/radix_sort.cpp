// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// px: a radix sort over a linked list that takes the last key position first.
#include "radix_sort.h"

#include <cassert>
#include <cstdint>

namespace {

// The bucket of key character c: 'a' to 'z' give 1 to 26, every other value 0.
std::int32_t bucket(char c) {
  // The buckets are defined on 8-bit values 0x00 to 0xFF, whether char is signed or not.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? u - 'a' + 1 : 0;
}

// Characters fall into buckets 0 to minradix-1 only, so one bit per bucket fits in 32 bits.
static_assert(minradix <= 32, "the buckets a pass can fill must fit the 32-bit mask");

// The lowest set bit of m, which is not 0. GCC and Clang (and so mingw-w64) have the builtin on
// every target; where the CPU has no such instruction they call libgcc's own routine.
std::int32_t lowest(std::uint32_t m) {
  return __builtin_ctz(m);
}

}  // namespace

void px(yk*& head, std::int32_t radix, std::int32_t width) {
  assert(radix >= minradix && radix <= maxradix);
  assert(width >= 0 && width <= keylen);
  // Characters fill buckets 0 to minradix-1 only, so any radix within its limits sorts alike.
  static_cast<void>(radix);

  // An empty list and width 0 are left exactly as they are: not even head is written.
  if (head == nullptr || width == 0) {
    return;
  }

  // During a pass front[k] and rear[k] are the first and last record of bucket k, a queue threaded
  // through the records' own next links. A slot is valid only while bit k of that pass's mask is
  // set; no slot is cleared, and no slot above bucket 26 (below radix) is ever used.
  yk* front[maxradix];
  yk* rear[maxradix];
  yk* list = head;  // the first record of the list as the passes leave it; head is written once

  for (std::int32_t d = width - 1; d >= 0; --d) {  // d: the key position of this pass
    // The leading run of records in the first record's bucket k0 is already a queue in arrival
    // order, linked as that bucket would link it. If it reaches the end of the list, every record
    // falls into k0 and the pass would rebuild the list unchanged: it is skipped, nothing written.
    const std::int32_t k0 = bucket(list->key[d]);
    yk* run = list;  // the last record of the leading run
    while (run->next != nullptr && bucket(run->next->key[d]) == k0) {
      run = run->next;
    }
    if (run->next == nullptr) {
      continue;
    }

    // mask: bit k is set exactly when bucket k holds a record in this pass, and then front[k] and
    // rear[k] are that bucket's first and last record. It starts afresh with only k0 each pass.
    front[k0] = list;
    rear[k0] = run;
    std::uint32_t mask = std::uint32_t{1} << k0;
    for (yk* r = run->next; r != nullptr; r = r->next) {
      const std::int32_t k = bucket(r->key[d]);
      const std::uint32_t bit = std::uint32_t{1} << k;
      // Appending at the rear keeps each bucket in arrival order: this makes the pass stable.
      if ((mask & bit) != 0) {
        rear[k]->next = r;
      } else {
        front[k] = r;
        mask |= bit;
      }
      rear[k] = r;
    }

    // Collects the filled buckets in increasing order, lowest set bit first. At least two are set.
    std::int32_t k = lowest(mask);
    list = front[k];
    yk* last = rear[k];  // the last record collected so far
    for (std::uint32_t m = mask & (mask - 1); m != 0; m &= m - 1) {  // m: the buckets still to go
      k = lowest(m);
      last->next = front[k];
      last = rear[k];
    }
    last->next = nullptr;
  }
  head = list;
}
