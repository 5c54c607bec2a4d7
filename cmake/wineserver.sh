#!/bin/sh

# SPDX-FileCopyrightText: 2026 wordsort developers
#
# SPDX-License-Identifier: MIT

# Starts or stops the one persistent wineserver that a Windows test run shares, so that each test
# does not pay for Wine's start-up.
#   wineserver.sh start WINESERVER WINE PIDFILE   start it, make the prefix, note its process id
#   wineserver.sh stop WINESERVER PIDFILE         stop every process of the prefix and its server
# WINEPREFIX names the prefix; it comes from the tests' environment.
set -eu
case "$1" in
start)
  server=$2 wine=$3 pidfile=$4
  mkdir -p "$WINEPREFIX"
  # A server from an earlier command for this prefix must be gone before this one can start.
  "$server" -w 2>/dev/null || true
  "$server" -f -p >/dev/null 2>&1 &
  echo $! >"$pidfile"
  # The server is up once it listens on its socket (the flag 00010000 in the kernel's list of
  # Unix sockets). Only the sockets this very process holds count, so a socket file that a server
  # which has gone left behind is never taken for it, whatever its time.
  pid=$(cat "$pidfile")
  listening() {
    for fd in /proc/"$pid"/fd/*; do
      readlink "$fd" 2>/dev/null || true
    done | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p' | while read -r inode; do
      awk -v i="$inode" '$7 == i && $4 == "00010000" && $8 ~ /socket$/' /proc/net/unix
    done | grep -q .
  }
  tries=0
  until listening; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "wineserver did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
  # Makes the prefix on the first run, so that no test pays for it or sees its messages.
  "$wine" wineboot --init >/dev/null 2>&1
  ;;
stop)
  server=$2 pidfile=$3
  # -k ends every Windows process of this prefix (services.exe, explorer.exe and the rest that
  # wineboot started) and then the server itself; -w waits until the server has gone.
  "$server" -k || true
  "$server" -w || true
  pid=$(cat "$pidfile")
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.1
  done
  rm -f "$pidfile"
  # The server's folder for this prefix, and the folder above it once that holds nothing else.
  id=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
  for dir in $(find /tmp -maxdepth 2 -type d -name "$id" 2>/dev/null); do
    rm -rf "$dir"
    rmdir "$(dirname "$dir")" 2>/dev/null || true
  done
  left=""
  for p in $(pgrep -f 'C:\\windows' || true); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      left="$left $p"
  done
  if [ -n "$left" ]; then
    echo "processes of $WINEPREFIX still running:$left" >&2
    exit 1
  fi
  ;;
*)
  echo "usage: wineserver.sh start WINESERVER WINE PIDFILE | stop WINESERVER PIDFILE" >&2
  exit 2
  ;;
esac
