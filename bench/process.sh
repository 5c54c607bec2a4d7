#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Measures the whole program against the floor of a bare write and against sort(1): instructions
# counted by callgrind (repeatable), and wall time from hyperfine in one run. Prints a table, in
# which each program is compared with the bare write linked as it is: the packages' program and
# sort(1) with the dynamically linked one, the release archive's static program with the static.
# Builds the release preset's program and bare write; needs valgrind, hyperfine and a C compiler.
# The loader's work grows with the environment (about 500 instructions a variable, alike in all
# three programs), so the count is taken twice: with one variable and with the shell's. Each
# program's size in bytes stands beside its figures (sort(1)'s is its own file's).
#   bench/process.sh [RUNS]    RUNS: hyperfine runs per program (default 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}

# The release build, hardened as the packages are, and the bare write built the same way.
cmake --preset release >/dev/null &&
  cmake --build --preset release --target wordsort bare_write wordsort_static bare_write_static \
    >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%s\n' zyjwy abcdefgh nhghne sfgyr snra rrtar >"$tmp/words"
sortbin=$(command -v sort)

names=("bare write" "wordsort" "LC_ALL=C sort" "static bare write" "static wordsort")
cmds=("$PWD/build/release/bench/bare_write" "$PWD/build/release/app/wordsort" "$sortbin $tmp/words"
  "$PWD/build/release/bench/bare_write_static" "$PWD/build/release/app/static/wordsort")
floor=(0 0 0 3 3) # the row each program is compared with

# Instructions with the shell's environment, and with one variable alone (env -i LC_ALL=C).
valgrind=$(command -v valgrind)
count() {
  # shellcheck disable=SC2086 # the command's words are meant to split
  "$@" --tool=callgrind --callgrind-out-file=/dev/null $c 2>&1 >/dev/null |
    sed -n 's/.*Collected : *//p'
}
instr=()
instr1=()
sizes=()
for c in "${cmds[@]}"; do
  instr+=("$(LC_ALL=C count "$valgrind")")
  instr1+=("$(count env -i LC_ALL=C "$valgrind")")
  sizes+=("$(stat -c %s "${c%% *}")")
done

LC_ALL=C hyperfine -N --warmup 100 --runs "$runs" --style none --export-csv "$tmp/times.csv" \
  "${cmds[@]}" >/dev/null 2>&1
mapfile -t medians < <(tail -n +2 "$tmp/times.csv" | cut -d, -f4)

echo "instructions with one variable (env -i LC_ALL=C) and with this shell's $(env | wc -l)"
printf '%-17s %8s %12s %7s %12s %7s %8s %14s %7s\n' program bytes "1 variable" ratio "shell" ratio \
  above "median wall µs" ratio
for i in "${!names[@]}"; do
  f=${floor[$i]}
  awk -v name="${names[$i]}" -v size="${sizes[$i]}" -v m="${instr1[$i]}" -v m0="${instr1[$f]}" \
    -v n="${instr[$i]}" -v n0="${instr[$f]}" -v t="${medians[$i]}" -v t0="${medians[$f]}" \
    'BEGIN { printf "%-17s %8d %12d %6.3fx %12d %6.3fx %+8d %14.1f %6.2fx\n", name, size, m,
                    m / m0, n, n / n0, n - n0, t * 1e6, t / t0 }'
done
