#!/bin/sh
# SPDX-License-Identifier: MIT
# Build the release preset (static) and the package preset (linked against
# the C library, as the Debian package ships the programs), each with the
# benchmark tools, measure the programs against their yardsticks and print
# the table of figures (Markdown). Exits 1 if a target is missed. Each
# build's start-up is measured against a C yardstick linked and hardened
# the same way.
#
#   sh bench/run.sh
#
# STARTUP_RUNS (default 2000) runs of cubesum and of the C yardstick, taken
# in turns; SCALE_RUNS (default 5) runs of each streaming measurement.
set -eu
cd "$(dirname "$0")/.."
STARTUP_RUNS=${STARTUP_RUNS:-2000}
SCALE_RUNS=${SCALE_RUNS:-5}

cmake --preset release -DARITHMEUM_BENCH=ON >/dev/null
cmake --build build/release --target cubesum mirrorword digisort \
  yardstick cat128 measure real_bench >/dev/null
cmake --preset package -DARITHMEUM_BENCH=ON >/dev/null
cmake --build build/package --target cubesum yardstick >/dev/null
BUILT=build/release
PACKAGED=build/package
MEASURE=$BUILT/bench/measure
CAT128=$BUILT/bench/cat128

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# One table row; the ratio against a target (or none) is worked out here.
# row FIGURE SYSTEM YARDSTICK RATIO TARGET
MISSED=0
row() {
  verdict=""
  if [ -n "$5" ]; then
    if awk -v r="$4" -v t="$5" 'BEGIN { exit !(r <= t) }'; then verdict=" (holds)"
    else verdict=" (missed)"; MISSED=1; fi
  fi
  printf '| %s | %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4" "${5:+<= $5}$verdict"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# field PROGRAM INPUT COLUMN < measure's output
field() { awk -v p="$1" -v i="$2" -v f="$3" '$1 == p && $2 == i { print $f }'; }

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, Linux $(uname -r)"
echo
echo "| figure | this system | yardstick | ratio | target |"
echo "|---|---|---|---|---|"

# Start-up: the whole process of cubesum with standard output to a file,
# the static and the packaged build in turns, each with its own yardstick.
# startup LABEL BUILD-FOLDER < measure's output
startup() {
  ours_us=$(field "$2/cubesum/cubesum" /dev/null 3 < "$WORK/startup")
  c_us=$(field "$2/bench/yardstick" /dev/null 3 < "$WORK/startup")
  ours_kb=$(field "$2/cubesum/cubesum" /dev/null 5 < "$WORK/startup")
  c_kb=$(field "$2/bench/yardstick" /dev/null 5 < "$WORK/startup")
  row "cubesum start to exit, $1, stdout to a file, median of $STARTUP_RUNS" "$ours_us us" \
    "$c_us us (C, $1)" "$(ratio "$ours_us" "$c_us")" 1.10
  row "cubesum peak RSS, $1" "$ours_kb KiB" "$c_kb KiB (C, $1)" "$(ratio "$ours_kb" "$c_kb")" 1.25
}
$MEASURE "$STARTUP_RUNS" "$WORK/out" /dev/null "$BUILT/cubesum/cubesum" /dev/null "$BUILT/bench/yardstick" \
  /dev/null "$PACKAGED/cubesum/cubesum" /dev/null "$PACKAGED/bench/yardstick" > "$WORK/startup"
startup "static" "$BUILT"
startup "packaged" "$PACKAGED"

# Scale: cost per line at two sizes, and input throughput next to the
# 128-byte copier reading the larger file into /dev/null; all three runs
# take turns, so a busy spell of the machine weighs on each alike.
# scale PROGRAM WHAT SMALL LARGE
scale() {
  program=$BUILT/$1/$1
  small=$WORK/$1-$3
  large=$WORK/$1-$4
  python3 bench/inputs.py "$1" "$3" > "$small"
  python3 bench/inputs.py "$1" "$4" > "$large"
  $MEASURE "$SCALE_RUNS" /dev/null "$small" "$program" "$large" "$program" "$large" "$CAT128" \
    > "$WORK/scale"
  small_us=$(field "$program" "$small" 3 < "$WORK/scale")
  large_us=$(field "$program" "$large" 3 < "$WORK/scale")
  cat_us=$(field "$CAT128" "$large" 3 < "$WORK/scale")
  bytes=$(wc -c < "$large")
  small_ns=$(awk -v t="$small_us" -v n="$3" 'BEGIN { printf "%.0f", t * 1000 / n }')
  large_ns=$(awk -v t="$large_us" -v n="$4" 'BEGIN { printf "%.0f", t * 1000 / n }')
  ours_mbs=$(awk -v b="$bytes" -v t="$large_us" 'BEGIN { printf "%.1f", b / t }')
  cat_mbs=$(awk -v b="$bytes" -v t="$cat_us" 'BEGIN { printf "%.1f", b / t }')
  row "$1, time per $2 at $4 $2s (vs $3)" "$large_ns ns" "$small_ns ns" \
    "$(ratio "$large_ns" "$small_ns")" 1.10
  row "$1, input throughput at $4 $2s ($bytes bytes)" "$ours_mbs MB/s" \
    "$cat_mbs MB/s (128-byte cat)" "$(ratio "$ours_mbs" "$cat_mbs")" ""
}
scale mirrorword sequence 100000 1000000
scale digisort line 10000 100000

# The REAL micro-benchmarks: median of five repetitions.
$BUILT/bench/real_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null > "$WORK/real"
nanoseconds() { awk -F, -v n="\"$1_median\"" '$1 == n { printf "%.1f", $4 }' "$WORK/real"; }
row "WRITEFIXED of 33.33 (width 5, 2 decimals)" "$(nanoseconds WRITEFIXEDOFPERCENTAGE) ns" "" "" ""
row "REALDIVIDE of 1 by 3" "$(nanoseconds REALDIVIDEONEBYTHREE) ns" "" "" ""

exit $MISSED
