#!/usr/bin/perl

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Runs a command with its standard output on a pipe whose read end is closed before the command
# starts, so that its first write certainly finds the reader gone. SIGPIPE is left at its default
# action or ignored, as asked. Exits with the command's status, or with 128 plus the number of the
# signal that ended it, as a shell reports it.
#   closed_pipe.pl default|ignore COMMAND [ARGUMENT...]
use strict;
use warnings;

my $mode = shift @ARGV // '';
die "usage: closed_pipe.pl default|ignore COMMAND [ARGUMENT...]\n"
  unless ($mode eq 'default' || $mode eq 'ignore') && @ARGV;
pipe(my $reader, my $writer) or die "closed_pipe.pl: pipe: $!\n";
close $reader;
open(STDOUT, '>&', $writer) or die "closed_pipe.pl: cannot redirect standard output: $!\n";
close $writer;
$SIG{PIPE} = $mode eq 'ignore' ? 'IGNORE' : 'DEFAULT';  # both carry over into the command
my $pid = fork // die "closed_pipe.pl: fork: $!\n";
if ($pid == 0) {
  exec { $ARGV[0] } @ARGV or die "closed_pipe.pl: $ARGV[0]: $!\n";
}
waitpid($pid, 0) == $pid or die "closed_pipe.pl: waitpid: $!\n";
exit(($? & 127) ? 128 + ($? & 127) : $? >> 8);
