#!/bin/sh
# SPDX-License-Identifier: MIT
# Build and run every test: g++ (the default preset), clang++ with the fuzz
# targets, clang++ under AddressSanitizer and UndefinedBehaviorSanitizer,
# clang++ with coverage (its per-file report at the end),
# the programs as WebAssembly on the page, in Chromium, and the Windows
# build, cross-compiled with MinGW-w64, under wine. The last line adds up
# the tests of every preset; each preset's line says how long it took.
set -eu
cd "$(dirname "$0")/.."

# The tools the suite needs; on a machine without them, install them as root.
sh tools/install-tools.sh

mkdir -p build
passed=0
failed=0
for preset in default clang sanitize coverage web windows; do
  echo "=== $preset ==="
  log="build/check-$preset.log"
  started=$(date +%s)
  # The status goes through a file, as the pipe keeps only tee's; an old
  # file must not stand for this run, nor a failure skip the writing.
  rm -f "$log.status"
  { code=0; cmake --workflow --preset "$preset" || code=$?; echo "$code" > "$log.status"; } 2>&1 | tee "$log"
  echo "check: preset $preset took $(($(date +%s) - started)) s on $(nproc) cores"
  status=$(cat "$log.status" 2>/dev/null || echo 1)
  # CTest's summary: "N% tests passed, F tests failed out of T".
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$summary" ]; then
    total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
    notpassed=$(echo "$summary" | sed -E 's/.*, ([0-9]+) tests? failed.*/\1/')
    passed=$((passed + total - notpassed))
    failed=$((failed + notpassed))
  fi
  if [ "$status" != 0 ]; then
    [ -n "$summary" ] || failed=$((failed + 1)) # a build that failed before its tests
    echo "check: preset $preset failed"
    echo "check: $passed passed, $failed failed"
    exit 1
  fi
done
echo "check: $passed passed, $failed failed"
