#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine ($ARITHMEUM_WINE). Now and then wine
# fails to start a process at all (it cannot map its shared user data at
# the fixed address: status 1, before the program has run, read or written
# anything); such a start is made again. Everything else passes through.
set -u
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
# The break key at a terminal is meant for the program (wine makes it the
# console's Ctrl-C): this shell only waits for it. A caught signal, unlike
# an ignored one, reaches wine with its default handling.
trap : INT
for attempt in 1 2 3; do
  WINEDEBUG=-all,err+virtual "$ARITHMEUM_WINE" "$@" 2>"$errors"
  status=$?
  if [ "$status" = 1 ] && grep -q "failed to map the shared user data" "$errors"; then
    echo "wine.sh: wine could not start the process (attempt $attempt); starting it again" >&2
    continue
  fi
  cat "$errors" >&2
  exit "$status"
done
cat "$errors" >&2
exit "$status"
