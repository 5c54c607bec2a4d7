// px: a radix sort over a linked list that takes the last key position first.
#include "radix_sort.h"

#include <cassert>

namespace {

// The bucket of key character c: 'a' to 'z' give 1 to 26, every other value 0.
std::int32_t bucket(char c) {
  // The buckets are defined on 8-bit values 0x00 to 0xFF, whether char is signed or not.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? u - 'a' + 1 : 0;
}

}  // namespace

void px(yk*& head, std::int32_t radix, std::int32_t width) {
  assert(radix >= minradix && radix <= maxradix);
  assert(width >= 0 && width <= keylen);

  // During a pass front[k] and rear[k] are the first and last record of bucket k, a queue threaded
  // through the records' own next links; null in both means bucket k is empty. Only slots 0 to
  // radix-1 are used.
  yk* front[maxradix];
  yk* rear[maxradix];

  for (std::int32_t d = width - 1; d >= 0; --d) {  // d: the key position of this pass
    for (std::int32_t k = 0; k < radix; ++k) {
      front[k] = nullptr;
      rear[k] = nullptr;
    }

    while (head != nullptr) {
      yk* r = head;
      const std::int32_t k = bucket(r->key[d]);
      // Appending at the rear keeps each bucket in arrival order: this makes the pass stable.
      if (front[k] == nullptr) {
        front[k] = r;
      } else {
        rear[k]->next = r;
      }
      rear[k] = r;
      head = r->next;
    }

    yk* last = nullptr;  // the last record collected so far
    for (std::int32_t k = 0; k < radix; ++k) {
      if (front[k] == nullptr) {
        continue;
      }
      if (last == nullptr) {
        head = front[k];
      } else {
        last->next = front[k];
      }
      last = rear[k];
    }
    if (last != nullptr) {
      last->next = nullptr;
    }
  }
}
