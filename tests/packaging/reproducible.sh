#!/bin/sh
# Usage: reproducible.sh FIRST SECOND - two builds of the packages from one
# commit, in two folders, are byte for byte the same; when they are not,
# the members and files that differ are named.
set -eu
status=0
count=0
for deb in "$1"/*.deb; do
  [ -e "$deb" ] || break
  count=$((count + 1))
  name=$(basename "$deb")
  other="$2/$name"
  if [ ! -e "$other" ]; then
    echo "FAIL $name: built only once"; status=1
  elif cmp -s "$deb" "$other"; then
    echo "same: $name"
  else
    echo "FAIL $name: the two builds differ"; status=1
    work=$(mktemp -d)
    for side in first second; do
      mkdir "$work/$side"
      source="$deb"; [ "$side" = second ] && source="$other"
      dpkg-deb -R "$source" "$work/$side"
    done
    diff -r "$work/first" "$work/second" || true
    rm -rf "$work"
  fi
done
[ "$count" -gt 0 ] || { echo "FAIL no .deb in $1"; exit 1; }
[ "$status" = 0 ] && echo passed
exit "$status"
