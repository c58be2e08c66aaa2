#!/bin/sh
# Runs the gallery: every run listed in examples/gallery.txt (an entry folder of examples/ and
# its main input file <name>.inp) in a folder of its own, <build>/examples/<name>/, holding
# the files of its entry and, where the entry has global_response_series.txt, the series
# that the generator writes from it. A run fails when the program's exit status is not 0 or
# its log's execution status holds an ERROR line (or is missing; a run of DATA CHECK has
# none, and fails on an error message in its log instead). Prints one line per run; the
# exit status is 1 when any run failed.
#
# Usage: tools/run-examples.sh <build folder>   (the folder of the built quelta and generator)
set -u
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: run-examples.sh <build folder>}" && pwd)
failed=0
runs=0
rm -rf "$build/examples"
mkdir -p "$build/examples"
runs_list=$(grep -v '^\*\*' "$source_dir/examples/gallery.txt" | grep -v '^ *$')
while read -r entry_name input; do
  entry="$source_dir/examples/$entry_name"
  name=$(basename "$input" .inp)
  run="$build/examples/$name"
  runs=$((runs + 1))
  if [ ! -f "$entry/$input" ]; then
    echo "FAIL $name: no main input $entry/$input"
    failed=1
    continue
  fi
  if [ -e "$run" ]; then
    echo "FAIL $name: two gallery runs have a main input of this name"
    failed=1
    continue
  fi
  mkdir -p "$run"
  find "$entry" -maxdepth 1 -type f -exec cp {} "$run/" \;
  if [ -f "$entry/global_response_series.txt" ] &&
     ! "$build/global_response_series" "$entry/global_response_series.txt" "$run"; then
    echo "FAIL $name: the series generator failed"
    failed=1
    continue
  fi
  (cd "$run" && "$build/quelta" -b "$input" </dev/null >screen.txt 2>errors.txt)
  status=$?
  summary=$(sed -n '/Quelta execution status/,$p' "$run/quelta.log" 2>/dev/null)
  if [ "$status" -ne 0 ]; then
    echo "FAIL $name: exit status $status (see $run/quelta.log)"
    failed=1
  elif grep -qiE '^ *(DATA CHECK|NO CALCULATION) *$' "$run/$input"; then
    if grep -q '\*\* Error' "$run/quelta.log"; then
      echo "FAIL $name: an error in $run/quelta.log"
      failed=1
    else
      echo "ok   $name (data check; $run)"
    fi
  elif [ -z "$summary" ]; then
    echo "FAIL $name: no execution status in $run/quelta.log"
    failed=1
  elif printf '%s\n' "$summary" | grep -q '^ *ERROR '; then
    echo "FAIL $name: an error in the execution status of $run/quelta.log"
    failed=1
  else
    echo "ok   $name ($(printf '%s\n' "$summary" | grep -c ':   ') steps; $run)"
  fi
done <<EOF_RUNS
$runs_list
EOF_RUNS
echo "$runs gallery runs in $build/examples"
exit $failed
