#!/bin/sh

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Checks that a release is reproducible. Debian's reprotest builds PRESET from the last commit
# twice, the second time under every variation it makes by default, and fails unless the
# artifacts are byte-identical: another build path, file order (disorderfs), time (faketime),
# time zone, locale, umask, kernel release, host and domain name, CPU count, address-space
# layout, environment, home and PATH. Its one other variation, another user and group, needs
# sudo's host option, which Debian 12's sudo refuses; run as root, this check therefore builds a
# third time as another user, which must give the same bytes: under a numeric user and group id
# that no account and no running process has (setpriv needs no account, so nothing is created or
# left behind, and a run at the same time picks another id), with an environment of its own: its
# own HOME, USER and LOGNAME, a plain PATH, and nothing else of the caller's.
#   tests/release/reproduce.sh PRESET    checks the last commit, not the work tree: commit first
# The varied build configures, builds, packages and runs the suite on what it made, apart from
# the closed-output tests: faketime's preload library opens a file at start-up, which takes the
# closed descriptor 1, so that the program's output has somewhere to go. The release workflow
# runs those tests.
set -eu
preset=$1
src=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $preset in
windows-release) artifacts="build/$preset/*.zip build/$preset/*.cdx.json build/$preset/SHA256SUMS" ;;
*) artifacts="build/$preset/*.deb build/$preset/*.tar.gz build/$preset/*.cdx.json build/$preset/SHA256SUMS" ;;
esac
make="cmake --preset $preset && cmake --build --preset $preset && cpack --preset $preset"
started=$(date +%s)

git clone -q "$src" "$work/source"
if ! (cd "$work/source" && reprotest --vary=-user_group --min-cpus=2 \
  -c "$make && ctest --preset $preset -E closed_output" . "$artifacts") >"$work/log" 2>&1 ||
  ! grep -q '^Reproduction successful$' "$work/log"; then
  tail -n 80 "$work/log"
  echo "reproduce.sh: reprotest found $preset not reproducible, or a build failed" >&2
  exit 1
fi
# reprotest lists each artifact's SHA-256 once both builds agree.
grep -E '^[0-9a-f]{64}  ' "$work/log"
sums=$(sed -n "s|^\([0-9a-f]\{64\}\)  \./build/$preset/SHA256SUMS\$|\1|p" "$work/log")
verdict="reprotest: reproducible under its default variations"

if [ "$(id -u)" -eq 0 ]; then
  # A free id: this shell's process id above the range accounts are given from, so that two
  # runs at once differ, and the next one up while an account, a group or a process has it.
  uid=$((1000000 + $$))
  while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null ||
    grep -qs "^Uid:[[:space:]]*$uid[[:space:]]" /proc/[0-9]*/status; do
    uid=$((uid + 1))
  done
  user=builder$uid
  git clone -q "$src" "$work/other"
  mkdir "$work/home"
  chown -R "$uid:$uid" "$work/other" "$work/home"
  chmod 755 "$work"
  if ! setpriv --reuid="$uid" --regid="$uid" --clear-groups \
    env -i HOME="$work/home" USER="$user" LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin \
    sh -c "cd '$work/other' && $make" >"$work/other.log" 2>&1; then
    tail -n 40 "$work/other.log"
    echo "reproduce.sh: the $preset build as user $uid failed" >&2
    exit 1
  fi
  other=$(sha256sum "$work/other/build/$preset/SHA256SUMS" | cut -c1-64)
  if [ "$other" != "$sums" ]; then
    cat "$work/other/build/$preset/SHA256SUMS" >&2
    echo "reproduce.sh: the $preset build as user $uid differs from reprotest's" >&2
    exit 1
  fi
  verdict="$verdict; the same as user $uid ($user) in an environment of its own"
else
  verdict="$verdict; the build as another account needs root, not run"
fi
echo "$verdict; the check took $(($(date +%s) - started)) s"
