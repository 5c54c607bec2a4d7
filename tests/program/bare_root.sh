#!/bin/sh

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Runs a static program in a root folder that holds nothing but the program itself: no loader, no
# C library, no /dev or /proc. A user namespace of its own makes the new root, so that no
# privilege is needed. Standard input, output and error stay those it is given; the exit status
# is the program's, or 128 plus the number of the signal that ended it, as a shell reports it.
#   bare_root.sh PARENT PROGRAM [ARGUMENT...]    PARENT: where the root folder is made
set -eu
mkdir -p "$1"
root=$(mktemp -d "$1/root.XXXXXX")
trap 'rm -rf "$root"' EXIT
cp "$2" "$root/program"
shift 2
status=0
unshare --map-root-user --root="$root" /program "$@" || status=$?
exit $status
