#!/bin/sh
# Build and run every test: g++ (the default preset), clang++ with the fuzz
# targets, clang++ under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the Windows build under wine.
set -eu
cd "$(dirname "$0")/.."

# The tools the suite needs; on a machine without them, install them as root.
sh tools/install-tools.sh

for preset in default clang sanitize; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset"
done

# The Windows build, cross-compiled with MinGW-w64 and tested under wine.
echo "=== windows ==="
cmake --workflow --preset windows
