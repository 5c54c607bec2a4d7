#!/bin/sh
# Checks that a release is reproducible: runs the workflow PRESET twice on the last commit, in two
# fresh clones at different paths and at different times, the second cloned and built under
# umask 002, another time zone and another locale, and fails unless both give the same
# SHA256SUMS. Prints the sums.
#   cmake/reproduce.sh PRESET    checks the last commit, not the work tree: commit first
set -eu
preset=$1
src=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() { # build FOLDER: clone the last commit into FOLDER and run the workflow there
  git clone -q "$src" "$1"
  if ! (cd "$1" && cmake --workflow --preset "$preset") >"$1.log" 2>&1; then
    tail -n 40 "$1.log"
    echo "reproduce.sh: the $preset workflow failed in $1" >&2
    exit 1
  fi
}
build "$work/first"
(
  umask 002
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  build "$work/second/elsewhere"
)
sums=build/$preset/SHA256SUMS
if ! cmp -s "$work/first/$sums" "$work/second/elsewhere/$sums"; then
  diff "$work/first/$sums" "$work/second/elsewhere/$sums" >&2 || true
  echo "reproduce.sh: the two $preset builds differ" >&2
  exit 1
fi
cat "$work/first/$sums"
