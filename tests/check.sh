#!/bin/sh
# SPDX-License-Identifier: MIT
# Build and run every test: g++ (the default preset), clang++ with the fuzz
# targets, clang++ under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the programs as WebAssembly on the page, in Chromium.
set -eu
cd "$(dirname "$0")/.."

# The tools the suite needs; on a machine without them, install them as root.
sh tools/install-tools.sh

for preset in default clang sanitize web; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset"
done
