#!/bin/sh
# SPDX-License-Identifier: MIT
# Puts the licence's SPDX line near the top of every source file of the
# project's own (C and C++, CMake, Python, shell, JavaScript, CSS), or with --check only
# names the files that lack it and fails. The line goes first, or second
# after a #! line, in the file's own comment style; a file that has one in
# its first three lines is left as it is.
#
#   sh tools/add-spdx.sh [--check]
set -eu
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = --check ] && check=1
TAG="SPDX-License-Identifier: MIT"

# The project's files: those git tracks, or, when this tree is no checkout
# of its own (a source release, perhaps unpacked inside another checkout),
# the tree without what .gitignore leaves out.
files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune \
      -o -name node_modules -prune -o -name __pycache__ -prune -o -type f -print |
      sed 's|^\./||'
  fi
}

# The comment for a file, or nothing when it is no source file of ours.
comment() {
  case "$1" in
    *.cpp|*.h) echo "// $TAG" ;;
    *.c|*.css) echo "/* $TAG */" ;;
    *.js|*.cjs) echo "// $TAG" ;;
    *.py|*.sh|*.cmake|*.cmake.in|*.pc.in|CMakeLists.txt|*/CMakeLists.txt) echo "# $TAG" ;;
    *) case "$(head -c 64 "$1" 2>/dev/null | head -n 1)" in
         '#!'*sh*|'#!'*python*) echo "# $TAG" ;;
       esac ;;
  esac
}

missing=0
for file in $(files); do
  [ -f "$file" ] || continue
  line=$(comment "$file")
  [ -n "$line" ] || continue
  head -n 3 "$file" | grep -q "$TAG" && continue
  if [ "$check" = 1 ]; then
    echo "no SPDX line in the first three lines: $file"
    missing=$((missing + 1))
    continue
  fi
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } > "$file.spdx"
  else
    { echo "$line"; cat "$file"; } > "$file.spdx"
  fi
  # Keep the file's mode (scripts stay executable).
  chmod "$(stat -c %a "$file")" "$file.spdx"
  mv "$file.spdx" "$file"
  echo "added: $file"
done
if [ "$check" = 1 ]; then
  [ "$missing" = 0 ] && echo "every source file carries its SPDX line"
  [ "$missing" = 0 ]
fi
