// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Sorts a few records with the installed px and checks the order; exit status 0 when it is right.
#include <radix_sort.h>

#include <cstdio>
#include <cstring>

int main() {
  const char* words[] = {"pear", "apple", "fig", "apricot"};
  const char* want[] = {"apple", "apricot", "fig", "pear"};
  yk recs[4] = {};
  yk* head = nullptr;
  for (int i = 3; i >= 0; --i) {
    std::strcpy(recs[i].key, words[i]);
    recs[i].next = head;
    head = &recs[i];
  }
  px(head, 27, 9);
  int i = 0;
  for (const yk* r = head; r != nullptr; r = r->next, ++i) {
    if (i >= 4 || std::strcmp(r->key, want[i]) != 0) {
      std::printf("wrong order at %d\n", i);
      return 1;
    }
  }
  return i == 4 ? 0 : 1;
}
