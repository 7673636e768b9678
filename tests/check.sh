#!/bin/sh
# Build and run every test: g++ (the default preset), clang++ with the fuzz
# targets, and clang++ under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."

# The tools the suite needs; on a machine without them, install them as root.
missing=""
for tool in cmake ninja g++ clang++ python3 strace gdb groff valgrind dpkg-deb gzip; do
  command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
# clang's sanitizer and libFuzzer runtimes
runtime="$(clang++ -print-resource-dir 2>/dev/null)/lib/linux"
for library in asan ubsan_standalone fuzzer; do
  [ -e "$runtime/libclang_rt.$library-x86_64.a" ] || missing="$missing libclang_rt.$library"
done
for header in /usr/include/gtest/gtest.h /usr/include/benchmark/benchmark.h; do
  [ -e "$header" ] || missing="$missing $header"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing what is missing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cmake ninja-build g++ clang \
      libclang-rt-14-dev python3 strace gdb groff-base valgrind dpkg gzip \
      libgtest-dev libgmock-dev libbenchmark-dev
  else
    echo "missing:$missing (install them, or run as root to have them installed)" >&2
    exit 1
  fi
fi

for preset in default clang sanitize; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset"
done
