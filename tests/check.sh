#!/bin/sh
# SPDX-License-Identifier: MIT
# Build and run every test: g++ (the default preset), clang++ with the fuzz
# targets, clang++ under AddressSanitizer and UndefinedBehaviorSanitizer,
# the programs as WebAssembly on the page, in Chromium, and the Windows
# build, cross-compiled with MinGW-w64, under wine.
set -eu
cd "$(dirname "$0")/.."

# The tools the suite needs; on a machine without them, install them as root.
sh tools/install-tools.sh

for preset in default clang sanitize web windows; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset"
done
