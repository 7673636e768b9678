#!/bin/sh
# Usage: lintian.sh DEBS - every .deb in the folder DEBS passes lintian with
# no error and no warning (overrides, each with its reason, ship inside the
# package under /usr/share/lintian/overrides).
set -eu
found=0
for deb in "$1"/*.deb; do
  [ -e "$deb" ] || break
  found=1
  echo "lintian $(basename "$deb")"
  if ! lintian --fail-on error,warning --info --display-info "$deb"; then
    echo "FAIL $(basename "$deb"): lintian reports errors or warnings (above)"
    exit 1
  fi
done
if [ "$found" = 0 ]; then
  echo "FAIL no .deb in $1"
  exit 1
fi
echo passed
