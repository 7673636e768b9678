#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what the test suite needs, on a Debian machine, as root. Each
# group names a command or file that shows it is there and the packages
# that bring it; only the missing groups are installed.
set -eu

missing_packages=""
need() { # need PATH-OR-COMMAND PACKAGE...
  probe="$1"; shift
  case "$probe" in
    /*) [ -e "$probe" ] && return 0 ;;
    *) command -v "$probe" >/dev/null 2>&1 && return 0 ;;
  esac
  missing_packages="$missing_packages $*"
}

# The build and the native tests.
need cmake cmake
need ninja ninja-build
need g++ g++
need clang++ clang
need python3 python3
need strace strace
need gdb gdb
need groff groff-base
need valgrind valgrind
# The translations' template and checks (xgettext, msgfmt, msgcmp), and the
# lists target's merge of the template into each catalog (msgmerge).
need msgfmt gettext
need dpkg-deb dpkg
need gzip gzip
need pkg-config pkgconf
# The Debian packages: their dependencies, their check, their ELF headers.
need dpkg-shlibdeps dpkg-dev
need dpkg-buildflags dpkg-dev
need lintian lintian
need readelf binutils
need cmp diffutils
need /usr/include/gtest/gtest.h libgtest-dev
need /usr/include/gmock/gmock.h libgmock-dev
need /usr/include/benchmark/benchmark.h libbenchmark-dev
# The Windows build: the MinGW-w64 cross compiler, wine to run its tests,
# GoogleTest's sources to build it for Windows.
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64
need /usr/lib/wine/wine64 wine64 wine
need /usr/src/googletest/CMakeLists.txt googletest
# The sources of the locales wine takes the display language from
# (LANG=el_GR.UTF-8 wine): localedef itself is libc-bin's.
need /usr/share/i18n/locales/el_GR locales
# clang's sanitizer and libFuzzer runtimes
runtime="$(clang++ -print-resource-dir 2>/dev/null || echo /nonexistent)/lib/linux"
for library in asan ubsan_standalone fuzzer profile; do
  need "$runtime/libclang_rt.$library-x86_64.a" libclang-rt-14-dev
done
# The coverage report's tools (the coverage preset).
need llvm-profdata llvm
need llvm-cov llvm
# The page: the programs built to WebAssembly, its optimizer's acorn, npm
# for the packages below, and the browser that its tests drive.
need emcc emscripten
need /usr/share/nodejs/acorn/package.json node-acorn
need node nodejs
need npm npm
need /usr/bin/chromium chromium

if [ -n "$missing_packages" ]; then
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "missing packages:$missing_packages (install them, or run as root on Debian to have them installed)" >&2
    exit 1
  fi
  echo "installing:$missing_packages"
  apt-get update -qq
  # shellcheck disable=SC2086 # the list is meant to split into words
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing_packages
fi

# Wine reads the display language of its Windows programs from the Unix
# locale, which must be there for it to take: the Greek and the English
# one, made here when missing.
for locale in el_GR en_US; do
  if ! locale -a 2>/dev/null | grep -qx "$locale.utf8"; then
    if [ "$(id -u)" != 0 ]; then
      echo "missing locale $locale.UTF-8 (make it: localedef -i $locale -f UTF-8 $locale.UTF-8, as root)" >&2
      exit 1
    fi
    echo "making the locale $locale.UTF-8"
    localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
  fi
done

# The page's npm packages, pinned in web/package-lock.json, into
# web/node_modules: @xterm/xterm, its terminal widget, playwright-core,
# which its tests drive the system's Chromium with, and axe-core, which
# they audit its accessibility with (development packages, so asked for by
# name whatever npm's settings omit). Again only when what is there is not
# what the lock file names.
web="$(dirname "$0")/../web"
if ! npm ls --prefix "$web" --all @xterm/xterm playwright-core axe-core >/dev/null 2>&1 ||
   ! npm ls --prefix "$web" --all >/dev/null 2>&1; then
  echo "installing the npm packages of web/package-lock.json (@xterm/xterm, playwright-core, axe-core)"
  npm ci --prefix "$web" --include=dev --no-audit --no-fund --loglevel=error
fi
