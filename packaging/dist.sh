#!/bin/sh

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Makes a whole release in build/dist: runs every target's release workflow (each workflow preset
# of CMakePresets.json), one after the other, so that each target's files are checked as they are
# made; then gathers the files each one ships, as its own SHA256SUMS lists them, into one folder
# with one SHA256SUMS. Fails if a workflow fails, if a target's files do not match its own
# SHA256SUMS, or if two files share a name.
#   packaging/dist.sh             every target
#   packaging/dist.sh PRESET...   those workflows alone, gathered the same way
# Each workflow's output goes to build/dist-logs/<preset>.log.
set -eu
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  presets="$*"
else
  presets=$(cmake --workflow --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
fi
[ -n "$presets" ] || { echo "dist.sh: no workflow presets found" >&2; exit 1; }

dist=$PWD/build/dist
logs=$PWD/build/dist-logs
rm -rf "$dist" "$logs"
mkdir -p "$dist" "$logs"

started=$(date +%s)
for preset in $presets; do
  t=$(date +%s)
  if ! cmake --workflow --preset "$preset" >"$logs/$preset.log" 2>&1; then
    tail -n 40 "$logs/$preset.log" >&2
    echo "dist.sh: the $preset workflow failed; its output is in $logs/$preset.log" >&2
    exit 1
  fi
  echo "dist.sh: $preset: $(grep -E 'tests passed' "$logs/$preset.log") [$(($(date +%s) - t)) s]"
done

# Each workflow's folder is build/<preset> (the presets' binaryDir); its SHA256SUMS lists exactly
# the files it ships.
for preset in $presets; do
  dir=build/$preset
  (cd "$dir" && sha256sum --quiet --strict -c SHA256SUMS) || {
    echo "dist.sh: $dir does not match its SHA256SUMS" >&2
    exit 1
  }
  sed 's/^[0-9a-f]\{64\}  //' "$dir/SHA256SUMS" | while IFS= read -r name; do
    case $name in
    */* | '') echo "dist.sh: $dir/SHA256SUMS names '$name', not a file of its folder" >&2; exit 1 ;;
    esac
    if [ -e "$dist/$name" ]; then
      echo "dist.sh: two targets ship a file named $name (the second: $preset)" >&2
      exit 1
    fi
    cp -p "$dir/$name" "$dist/$name"
  done
done

# One list of every file gathered, in name order, in the format sha256sum -c reads.
(cd "$dist" && LC_ALL=C find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort |
  xargs sha256sum >"$logs/SHA256SUMS")
mv "$logs/SHA256SUMS" "$dist/SHA256SUMS"
(cd "$dist" && sha256sum --quiet --strict -c SHA256SUMS)
echo "dist.sh: $dist: $(($(wc -l <"$dist/SHA256SUMS"))) files, each listed once in SHA256SUMS \
[$(($(date +%s) - started)) s]"
