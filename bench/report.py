#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

"""Reads px_bench's JSON: writes one data file per benchmark for gnuplot into a folder, and prints
a Markdown table of ns per record with the ratios px/floor and px/list_sort.

    report.py BENCH.json DATADIR
"""
import json
import sys
from collections import defaultdict


def main():
    data = json.load(open(sys.argv[1]))
    outdir = sys.argv[2]
    ns = defaultdict(dict)  # benchmark -> N -> ns per record (the median where repeated)
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        family, n = b["name"].split("/")[:2]
        ns[family][int(n)] = b["ns_per_record"]
    for family, rows in ns.items():
        with open(f"{outdir}/{family}.dat", "w") as f:
            for n in sorted(rows):
                f.write(f"{n} {rows[n]}\n")

    cols = ["px", "floor", "list_sort", "stable_sort", "px_equal", "floor_equal",
            "px_width100", "floor_width100"]
    cols = [c for c in cols if c in ns]
    print("| N | " + " | ".join(cols) + " | px/floor | px/list_sort | px_width100/floor_width100 |")
    print("|---" * (len(cols) + 4) + "|")
    for n in sorted(ns["px"]):
        cells = [f"{ns[c][n]:.1f}" if n in ns[c] else "" for c in cols]

        def ratio(a, b):
            return f"{ns[a][n] / ns[b][n]:.2f}" if n in ns.get(a, {}) and n in ns.get(b, {}) else ""

        print(f"| {n:,} | " + " | ".join(cells) + f" | {ratio('px', 'floor')} | "
              f"{ratio('px', 'list_sort')} | {ratio('px_width100', 'floor_width100')} |")


if __name__ == "__main__":
    main()
