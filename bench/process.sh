#!/usr/bin/env bash
# Measures the whole program against the floor of a bare write and against sort(1): instructions
# counted by callgrind (repeatable), and wall time from hyperfine in one run. Prints a table.
# Needs the release build (made here if missing), valgrind, hyperfine and a C compiler.
#   bench/process.sh [RUNS]    RUNS: hyperfine runs per program (default 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}

[ -x build/default/app/wordsort ] ||
  { cmake --preset default >/dev/null && cmake --build --preset default --target wordsort; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The C compiler of the same GCC as the C++ build, linking the C library the same way (shared).
${CC:-gcc} -O2 -o "$tmp/bare_write" bench/bare_write.c
printf '%s\n' zyjwy abcdefgh nhghne sfgyr snra rrtar >"$tmp/words"
sortbin=$(command -v sort)

names=("bare write" "wordsort" "LC_ALL=C sort")
cmds=("$tmp/bare_write" "$PWD/build/default/app/wordsort" "$sortbin $tmp/words")

instr=()
for c in "${cmds[@]}"; do
  # shellcheck disable=SC2086 # the command's words are meant to split
  n=$(LC_ALL=C valgrind --tool=callgrind --callgrind-out-file=/dev/null $c 2>&1 >/dev/null |
    sed -n 's/.*Collected : *//p')
  instr+=("$n")
done

LC_ALL=C hyperfine -N --warmup 100 --runs "$runs" --style none --export-csv "$tmp/times.csv" \
  "${cmds[@]}" >/dev/null 2>&1
mapfile -t medians < <(tail -n +2 "$tmp/times.csv" | cut -d, -f4)

printf '%-15s %14s %8s %14s %8s\n' program instructions ratio "median wall µs" ratio
for i in 0 1 2; do
  awk -v name="${names[$i]}" -v n="${instr[$i]}" -v n0="${instr[0]}" -v t="${medians[$i]}" \
    -v t0="${medians[0]}" 'BEGIN { printf "%-15s %14d %7.2fx %14.1f %7.2fx\n", name, n, n / n0,
                                 t * 1e6, t / t0 }'
done
