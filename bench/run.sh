#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Reproduces every figure in docs/performance.md: px and its peers into docs/bench.json
# and docs/bench.png (with the machine noted in docs/bench-machine.txt), then the whole-program
# table. Takes about ten minutes. Needs Google Benchmark, valgrind, hyperfine, gnuplot, python3.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null && cmake --build --preset default
build/default/bench/px_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out=docs/bench.json --benchmark_out_format=json
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc --all) cores," \
  "$(free -g | awk '/Mem/{print $2}') GiB; $(. /etc/os-release && echo "$PRETTY_NAME")," \
  "gcc $(gcc -dumpfullversion)," \
  "Google Benchmark $(dpkg-query -W -f='${Version}' libbenchmark-dev | cut -d- -f1); $(date -u +%F)" >docs/bench-machine.txt
bench/plot.sh docs/bench.json docs/bench.png
bench/process.sh
