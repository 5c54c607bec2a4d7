// SPDX-FileCopyrightText: 2026 wordsort developers
//
// SPDX-License-Identifier: MIT

// Benchmarks of px against what a caller might use instead, and against the floor of any list
// sort: walking the list once per key position. Each reports ns per record.
#include "radix_sort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr std::int32_t radix = 27;
constexpr std::int32_t batch = 4096;  // records per timed round: small lists are sorted in groups

// The records of one benchmark: `lists` lists of `n` records each, allocated in one block and
// linked in an order unrelated to their place in memory, as records allocated over time would be.
struct pool {
  std::int32_t n = 0;
  std::int32_t lists = 0;
  std::vector<yk> recs;
  std::vector<std::int32_t> order;  // per list, the indexes of its records in link order
  std::vector<yk*> heads;
};

// Makes `n`-record lists of random lower-case words of 1 to `maxlen` letters, or all the same
// word when `same` is set.
pool makepool(std::int32_t n, std::int32_t maxlen, bool same) {
  pool p;
  p.n = n;
  p.lists = std::max<std::int32_t>(1, batch / n);
  const auto total = static_cast<std::size_t>(n) * static_cast<std::size_t>(p.lists);
  p.recs.assign(total, yk{});
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::uniform_int_distribution<std::int32_t> len(1, maxlen);
  for (yk& r : p.recs) {
    const std::int32_t l = same ? maxlen : len(rng);
    for (std::int32_t d = 0; d < l; ++d) {
      r.key[d] = same ? 'q' : static_cast<char>(letter(rng));
    }
  }
  p.order.resize(total);
  for (std::size_t i = 0; i < total; ++i) {
    p.order[i] = static_cast<std::int32_t>(i);
  }
  for (std::size_t l = 0; l < static_cast<std::size_t>(p.lists); ++l) {
    const auto first =
        p.order.begin() + static_cast<std::ptrdiff_t>(l * static_cast<std::size_t>(n));
    std::shuffle(first, first + n, rng);
  }
  p.heads.assign(static_cast<std::size_t>(p.lists), nullptr);
  return p;
}

// The pool for these settings, made on first use and kept for the whole run, so that every
// benchmark of one kind and size works on the same records in the same memory and link order:
// where the records happen to lie in memory changes the cost of walking them a great deal.
pool& sharedpool(std::int32_t n, std::int32_t maxlen, bool same) {
  static std::map<std::tuple<std::int32_t, std::int32_t, bool>, pool> pools;
  const auto key = std::make_tuple(n, maxlen, same);
  auto it = pools.find(key);
  if (it == pools.end()) {
    it = pools.emplace(key, makepool(n, maxlen, same)).first;
  }
  return it->second;
}

// Links every list of `p` in its shuffled order again, undoing the last sort.
void relink(pool& p) {
  for (std::size_t l = 0; l < p.heads.size(); ++l) {
    yk** link = &p.heads[l];
    for (std::int32_t j = 0; j < p.n; ++j) {
      *link = &p.recs[static_cast<std::size_t>(
          p.order[l * static_cast<std::size_t>(p.n) + static_cast<std::size_t>(j)])];
      link = &(*link)->next;
    }
    *link = nullptr;
  }
}

// Relinks the pool's lists and copies each, in list order, into a container of record pointers
// for the comparison sorts.
template <typename container>
void copylists(pool& p, std::vector<container>& out) {
  relink(p);
  for (std::size_t l = 0; l < out.size(); ++l) {
    out[l].clear();
    for (yk* r = p.heads[l]; r != nullptr; r = r->next) {
      out[l].push_back(r);
    }
  }
}

// The comparison sorts' order: the bucket sequences of the first `width` positions.
struct bybucket {
  std::int32_t width;
  static std::int32_t bucket(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? u - 'a' + 1 : 0;
  }
  bool operator()(const yk* a, const yk* b) const {
    for (std::int32_t d = 0; d < width; ++d) {
      const std::int32_t x = bucket(a->key[d]);
      const std::int32_t y = bucket(b->key[d]);
      if (x != y) {
        return x < y;
      }
    }
    return false;
  }
};

using clock = std::chrono::steady_clock;

// Runs `body` on every list of the pool once per benchmark iteration, timing only `body`;
// `prepare` rebuilds what it needs outside the timed region.
template <typename prepfn, typename bodyfn>
void rounds(benchmark::State& state, pool& p, prepfn prepare, bodyfn body) {
  double timed = 0;  // seconds spent in `body`, over all iterations
  for (auto _ : state) {
    prepare();
    const auto t0 = clock::now();
    body();
    const auto t1 = clock::now();
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    timed += seconds;
  }
  const double records =
      static_cast<double>(p.n) * p.lists * static_cast<double>(state.iterations());
  state.counters["ns_per_record"] = timed * 1e9 / records;
}

void sortpx(benchmark::State& state, pool& p, std::int32_t width) {
  rounds(
      state, p, [&] { relink(p); },
      [&] {
        for (yk*& head : p.heads) {
          px(head, radix, width);
        }
        benchmark::ClobberMemory();
      });
}

void walkfloor(benchmark::State& state, pool& p, std::int32_t width) {
  std::uint32_t sum = 0;
  rounds(
      state, p, [&] { relink(p); },
      [&] {
        for (yk* head : p.heads) {
          for (std::int32_t d = width - 1; d >= 0; --d) {
            for (const yk* r = head; r != nullptr; r = r->next) {
              sum += static_cast<unsigned char>(r->key[d]);
            }
          }
        }
        benchmark::DoNotOptimize(sum);
      });
}

void bm_px(benchmark::State& state) {
  sortpx(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 8, false), 9);
}

void bm_floor(benchmark::State& state) {
  walkfloor(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 8, false), 9);
}

void bm_list_sort(benchmark::State& state) {
  pool& p = sharedpool(static_cast<std::int32_t>(state.range(0)), 8, false);
  std::vector<std::list<yk*>> lists(p.heads.size());
  rounds(
      state, p, [&] { copylists(p, lists); },
      [&] {
        for (std::list<yk*>& l : lists) {
          l.sort(bybucket{9});
        }
        benchmark::ClobberMemory();
      });
}

void bm_stable_sort(benchmark::State& state) {
  pool& p = sharedpool(static_cast<std::int32_t>(state.range(0)), 8, false);
  std::vector<std::vector<yk*>> vecs(p.heads.size());
  rounds(
      state, p, [&] { copylists(p, vecs); },
      [&] {
        for (std::size_t l = 0; l < vecs.size(); ++l) {
          std::vector<yk*>& v = vecs[l];
          std::stable_sort(v.begin(), v.end(), bybucket{9});
          yk** link = &p.heads[l];
          for (yk* r : v) {
            *link = r;
            link = &r->next;
          }
          *link = nullptr;
        }
        benchmark::ClobberMemory();
      });
}

void bm_px_equal(benchmark::State& state) {
  sortpx(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 8, true), 9);
}

void bm_floor_equal(benchmark::State& state) {
  walkfloor(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 8, true), 9);
}

void bm_px_width100(benchmark::State& state) {
  sortpx(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 99, false), 100);
}

void bm_floor_width100(benchmark::State& state) {
  walkfloor(state, sharedpool(static_cast<std::int32_t>(state.range(0)), 99, false), 100);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : {6, 64, 1000, 10000, 100000, 1000000}) {
    b->Arg(n);
  }
  b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(bm_px)->Name("px")->Apply(sizes);
BENCHMARK(bm_list_sort)->Name("list_sort")->Apply(sizes);
BENCHMARK(bm_stable_sort)->Name("stable_sort")->Apply(sizes);
BENCHMARK(bm_floor)->Name("floor")->Apply(sizes);
BENCHMARK(bm_px_equal)->Name("px_equal")->Apply(sizes);
BENCHMARK(bm_floor_equal)->Name("floor_equal")->Apply(sizes);
BENCHMARK(bm_px_width100)->Name("px_width100")->Apply(sizes);
BENCHMARK(bm_floor_width100)->Name("floor_width100")->Apply(sizes);

BENCHMARK_MAIN();
