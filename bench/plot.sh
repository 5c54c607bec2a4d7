#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Turns px_bench's JSON into a plot of ns per record against N (log scales, one line per
# benchmark, the floors dashed) and prints the figures as a Markdown table.
#   bench/plot.sh [BENCH.json] [PLOT.png]    defaults: docs/bench.json docs/bench.png
# Needs python3 and gnuplot (Debian: gnuplot-nox).
set -euo pipefail
cd "$(dirname "$0")/.."
json=${1:-docs/bench.json}
png=${2:-docs/bench.png}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 bench/report.py "$json" "$tmp"

plots=()
for f in px list_sort stable_sort floor px_equal floor_equal px_width100 floor_width100; do
  [ -f "$tmp/$f.dat" ] || continue
  case $f in
  floor*) style="dashtype 2" ;;
  *) style="dashtype 1" ;;
  esac
  plots+=("'$tmp/$f.dat' using 1:2 with linespoints $style linewidth 2 title '$f'")
done
joined=$(IFS=,; echo "${plots[*]}")

gnuplot <<GP
set terminal pngcairo noenhanced size 900,600 font ",11"
set xrange [4:2e6]
set output '$png'
set title 'px and its peers: ns per record against list length'
set logscale xy
set xlabel 'records in the list (N)'
set ylabel 'ns per record'
set key top left
set grid
plot $joined
GP
echo "wrote $png" >&2
