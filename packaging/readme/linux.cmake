# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# What the release archive's README says of Linux, filled into README.in.
set(running [[The program in this folder is linked statically: it needs no loader and no
shared library, only a Linux kernel on @cpu@, whatever the distribution
and its C library. Run it from this folder with

    ./wordsort

or copy it to a folder on your PATH (~/.local/bin, or /usr/local/bin for
everyone), and the manual page wordsort.1 to the matching man1 folder
(~/.local/share/man/man1, or /usr/local/share/man/man1). "man ./wordsort.1"
shows the page from here.]])
set(status [[When the reader of a pipe has gone, SIGPIPE
ends the program where that signal is at its default, as in a shell (status
141 there); where it is ignored, the write fails as above.]])
set(licence LICENSE)
set(notices [[The program contains the GNU C Library, which is under
the LGPL 2.1 or later (LGPL-2.1): NOTICE names the version linked in, where
its source is published, and how to relink the program.@libc_note@]])
