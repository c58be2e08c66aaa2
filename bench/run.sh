#!/bin/sh
# Runs each I/O benchmark beside its gfortran twin and prints the time ratios ours/gfortran.
#
# A benchmark is a folder bench/<name>/ with <name>.f90 (the gfortran program, compiled
# here with -O2) and a CMake target bench_<name> (ours). Both run in the same work folder:
# "bench_<name> prepare" first writes the input files the two need (if any); then each
# program does the timed work and prints one line "<seconds> <check values...>", the seconds
# measured inside the program around the work (open to close).
set -e
build=$(cd "${1:-build-bench}" && pwd)
src=$(cd "$(dirname "$0")" && pwd)
work="$build/bench/work"
mkdir -p "$work"

# Best of three runs: prints "<seconds> <check values...>" of the fastest.
best_of_three() {
  best=""
  for run in 1 2 3; do
    line=$(cd "$work" && "$@")
    t=${line%% *}
    if [ -z "$best" ] || awk "BEGIN { exit !($t < ${best%% *}) }"; then best=$line; fi
  done
  echo "$best"
}

summary=""
for name in list_read record_read format; do
  if [ ! -f "$src/$name/$name.f90" ]; then
    echo "$name: no benchmark here"
    continue
  fi
  ours=$(find "$build/bench" -type f -name "bench_$name" | head -n 1)
  if [ -z "$ours" ]; then
    echo "$name: bench_$name was not built"
    continue
  fi
  gfortran -O2 -o "$work/gfortran_$name" "$src/$name/$name.f90"
  (cd "$work" && "$ours" prepare)
  o=$(best_of_three "$ours")
  g=$(best_of_three "$work/gfortran_$name")
  echo "$name: ours     $o"
  echo "$name: gfortran $g"
  ratio=$(awk "BEGIN { printf \"%.3f\", ${o%% *} / ${g%% *} }")
  summary="$summary$(printf '%-12s ours %7.3f s   gfortran %7.3f s   ratio %s' "$name" "${o%% *}" "${g%% *}" "$ratio")
"
done
echo
echo "Time ratios ours/gfortran (goal: at most 0.5):"
printf '%s' "$summary"

# The quadratic-programming solver has no gfortran twin: it reports solves per second.
ql=$(find "$build/bench" -type f -name bench_ql | head -n 1)
if [ -n "$ql" ]; then
  echo
  "$ql"
fi
# The time-series store: its files are removed afterwards whatever happened.
store=$(find "$build/bench" -type f -name bench_store | head -n 1)
if [ -n "$store" ]; then
  if (cd "$work" && "$store" prepare) && s=$(best_of_three "$store"); then
    echo "store        100 series of 10^6 steps read by identifier from 10^5 identifiers: ${s%% *} s"
  else
    echo "store: skipped or failed"
  fi
  (cd "$work" && "$store" clean)
fi

# Cross-section reader: a model of 200 layers and 100 components, read and completed.
cross_section=$(find "$build/bench" -type f -name bench_cross_section | head -n 1)
if [ -n "$cross_section" ]; then
  echo
  (cd "$work" && "$cross_section")
fi

# Cycle counting: throughput, working memory and growth with the series length.
if [ -x "$build/bench/bin/bench_rainflow" ]; then
  echo
  "$build/bench/bin/bench_rainflow"
fi
