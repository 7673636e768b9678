#!/bin/sh
# The page in Chromium: builds the web preset (the programs as WebAssembly,
# the npm packages of web/package-lock.json), then types every dialogue of
# tests/web/page_test.cjs into the built page.
set -eu
cd "$(dirname "$0")/../.."

cmake --preset web
cmake --build --preset web
NODE_PATH="$PWD/build/web/npm/node_modules" node tests/web/page_test.cjs build/web/page
