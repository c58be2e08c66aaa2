#!/bin/sh
# Runs every benchmark and checks its results; exits 1 when any check fails.
#
#   sh bench/run.sh [--self-check] [build folder, default build-bench]
#
# I/O benchmarks: a folder bench/<name>/ with <name>.f90 (the gfortran twin, compiled here
# with -O2) and a CMake target bench_<name> (ours), both run in one work folder.
# "bench_<name> prepare <count>" first writes the input files the two need (if any); then
# each program, given <count>, does the timed work and prints one line
# "<seconds> <check values...>", the seconds measured inside the program around the work.
# Every run's check values must equal those of ours' first run, and where the programs
# write <name>.out the two files must be equal byte for byte. Ours and the twin run
# alternately (ours, twin, ours, twin, ...), so that a change of load on a shared machine
# favours neither; the report gives the median time of each with its spread (fastest to
# slowest run), the ratio of the medians and the spread of the ratios of the pairs.
# BENCH_RUNS sets the number of runs of each (default 5).
#
# The other benchmarks check themselves and exit non-zero when a result is wrong; a time is
# printed, never checked (the host decides it). bench_fatigue_conditions and
# bench_extreme_runs run the built program against the program at 7fd5bdf (the peer), which
# this script builds once from the history (see peer_build below) unless QUELTA_PEER names a
# build of it; bench_run_instructions against the programs at 474bc87 and at 00d0917, built
# the same way; the short-term benchmark's cylinder runs against the same benchmark built on
# the sources at 5a3d16b.
#
# --self-check runs the I/O benchmarks once each on a small count, checks them as above,
# and shows that the comparison refuses a wrong check value and a changed output byte
# (make test runs this; exit status 77, a skip, without gfortran).
set -u
self_check=0
if [ "${1:-}" = "--self-check" ]; then
  self_check=1
  shift
fi
build=$(cd "${1:-build-bench}" && pwd) || exit 1
src=$(cd "$(dirname "$0")" && pwd)
bin="$build/bench/bin"
runs=${BENCH_RUNS:-5}
failed=0

fail() {
  echo "CHECK FAILED: $*"
  failed=1
}

# Whether two result lines hold the same check values (the words after the time): numbers
# compared as numbers, other words as texts.
same_checks() {
  printf '%s\n%s\n' "$1" "$2" | awk '
    function num(s) { return s ~ /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/ }
    NR == 1 { n = NF; for (i = 2; i <= NF; i++) w[i] = $i; next }
    NF != n || n < 2 { exit 1 }
    { for (i = 2; i <= NF; i++) if ((num(w[i]) && num($i)) ? (w[i] + 0 != $i + 0) : (w[i] != $i)) exit 1 }'
}

# "<median> <fastest> <slowest>" of the numbers given.
spread() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# a / b, or 0 when b is 0 (times below the clock's resolution).
ratio() {
  awk "BEGIN { printf \"%.3f\", ($2 > 0 ? $1 / $2 : 0) }"
}

# Runs a program in the work folder and prints its result line; fails without one.
result_of() {
  line=$(cd "$work" && "$@") && [ -n "$line" ] && echo "$line"
}

# One I/O benchmark: name, count, number of runs of each program.
io_benchmark() {
  name=$1
  count=$2
  n_runs=$3
  ours="$bin/bench_$name"
  twin="$work/gfortran_$name"
  if [ ! -x "$ours" ]; then
    fail "$name: bench_$name was not built"
    return
  fi
  if ! gfortran -O2 -o "$twin" "$src/$name/$name.f90"; then
    fail "$name: gfortran could not compile $name.f90"
    return
  fi
  if ! (cd "$work" && "$ours" prepare "$count"); then
    fail "$name: its input files could not be written"
    return
  fi
  rm -f "$work/$name.out" "$work/$name.ours.out" "$work/$name.gfortran.out"
  reference=""
  t_ours=""
  t_twin=""
  ratios=""
  k=0
  while [ "$k" -lt "$n_runs" ]; do
    k=$((k + 1))
    if ! o=$(result_of "$ours" "$count"); then
      fail "$name: bench_$name failed"
      return
    fi
    [ -f "$work/$name.out" ] && mv "$work/$name.out" "$work/$name.ours.out"
    if ! g=$(result_of "$twin" "$count"); then
      fail "$name: the gfortran twin failed"
      return
    fi
    [ -f "$work/$name.out" ] && mv "$work/$name.out" "$work/$name.gfortran.out"
    [ -n "$reference" ] || reference=$o
    same_checks "$reference" "$o" || fail "$name: ours gave \"$o\", first \"$reference\""
    same_checks "$reference" "$g" || fail "$name: gfortran gave \"$g\", ours \"$reference\""
    if [ -f "$work/$name.ours.out" ] || [ -f "$work/$name.gfortran.out" ]; then
      cmp "$work/$name.ours.out" "$work/$name.gfortran.out" || fail "$name: the output files differ"
    fi
    t_ours="$t_ours ${o%% *}"
    t_twin="$t_twin ${g%% *}"
    ratios="$ratios $(ratio "${o%% *}" "${g%% *}")"
  done
  echo "$name: ours     $o"
  echo "$name: gfortran $g"
  set -- $(spread $t_ours) $(spread $t_twin) $(spread $ratios)
  summary="$summary$(printf '%-12s ours %7.3f s (%.3f-%.3f)   gfortran %7.3f s (%.3f-%.3f)   ratio %.3f (%.3f-%.3f)' \
    "$name" "$1" "$2" "$3" "$4" "$5" "$6" "$(ratio "$1" "$4")" "$8" "$9")
"
}

# A build of the sources at an earlier commit (a peer) in <build>/peer-<commit>/: the commit's
# files from the repository's history (git archive, once), then the files of this tree's
# bench/ that the overlay paths name copied over the commit's own (so that a benchmark runs
# its code of today against the libraries of then), configured once as Release with the cmake
# options given and built for the target (again when an overlaid file changed), BENCH_JOBS
# compile jobs at a time when set (make bench sets it from JOBS). Prints the
# path of the file built (given relative to the peer's build folder), or nothing when there
# is no history to build it from; fails when the build fails.
#   peer_build <commit> <target> <file> "<cmake options>" [overlay path under bench/ ...]
peer_build() {
  commit=$1
  target=$2
  file=$3
  options=$4
  shift 4
  peer_dir="$build/peer-$commit"
  repository=$(cd "$src/.." && pwd)
  if [ ! -d "$peer_dir/source" ]; then
    if ! git -C "$repository" cat-file -e "$commit^{commit}" 2>/dev/null; then
      echo "no history of commit $commit here: no peer" >&2
      return 0
    fi
    echo "building the sources at $commit into $peer_dir ..." >&2
    rm -rf "$peer_dir"
    mkdir -p "$peer_dir/extract"
    git -C "$repository" archive "$commit" | tar -x -C "$peer_dir/extract" &&
      mv "$peer_dir/extract" "$peer_dir/source" || return 1
  fi
  for path in "$@"; do
    find "$src/$path" -type f | while read -r f; do
      to="$peer_dir/source/bench/${f#"$src"/}"
      cmp -s "$f" "$to" || { mkdir -p "$(dirname "$to")" && cp "$f" "$to"; }
    done
  done
  {
    { [ -f "$peer_dir/build/build.ninja" ] ||
      cmake -S "$peer_dir/source" -B "$peer_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release $options; } &&
      cmake --build "$peer_dir/build" --target "$target" ${BENCH_JOBS:+-j "$BENCH_JOBS"}
  } >>"$peer_dir/build.txt" 2>&1 || {
    echo "the sources at $commit could not be built: see $peer_dir/build.txt" >&2
    return 1
  }
  echo "$peer_dir/build/$file"
}

# The peer of the runs of the program: the program at 7fd5bdf, or the build that QUELTA_PEER
# names.
peer_program() {
  if [ -n "${QUELTA_PEER:-}" ]; then
    if [ ! -x "$QUELTA_PEER" ]; then
      echo "QUELTA_PEER=$QUELTA_PEER is no program" >&2
      return 1
    fi
    echo "$QUELTA_PEER"
    return 0
  fi
  peer_build 7fd5bdf quelta quelta "-DQUELTA_TESTS=OFF"
}

summary=""
o=""
if [ "$self_check" -eq 1 ]; then
  if ! gfortran --version >/dev/null 2>&1; then
    echo "no gfortran here: the I/O benchmarks cannot be checked against their twins"
    exit 77
  fi
  work="$build/bench/self-check/io"
  rm -rf "$work"
  mkdir -p "$work"
  for name in list_read record_read format; do
    io_benchmark "$name" 2000 1
    # The comparison must refuse a wrong check value and a changed byte of an output file.
    wrong=$(echo "$o" | awk '{ $NF = $NF + 1; print }')
    if same_checks "$o" "$wrong"; then fail "$name: \"$wrong\" passed for \"$o\""; fi
    if [ -f "$work/$name.ours.out" ]; then
      sed '1s/./#/' "$work/$name.ours.out" >"$work/$name.spoiled.out"
      if cmp -s "$work/$name.spoiled.out" "$work/$name.gfortran.out"; then
        fail "$name: a changed output file passed"
      fi
    fi
  done
  printf '%s' "$summary"
  if [ "$failed" -ne 0 ]; then
    echo "I/O benchmark self-check FAILED"
    exit 1
  fi
  echo "I/O benchmark self-check passed"
  exit 0
fi

# When and under what load, for the conditions line of the figures.
load_line() {
  echo "$1 $(date -u '+%H:%M UTC, %d %B %Y'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
}

work="$build/bench/work"
mkdir -p "$work"
load_line "bench/run.sh started"
for name in list_read record_read format; do
  io_benchmark "$name" 1000000 "$runs"
done
echo
echo "Time ratios ours/gfortran, median of $runs alternate runs, spread in brackets (goal: at most 0.5):"
printf '%s' "$summary"

# What a system call and a first-touched page of memory cost on this machine.
echo
(cd "$work" && "$bin/bench_machine_costs") || fail "bench_machine_costs"

# The quadratic-programming solver has no gfortran twin: it reports solves per second.
echo
"$bin/bench_ql" || fail "bench_ql"

# The axi-symmetric solve of further load states: solves per second of AXSYRESP.
echo
(cd "$work" && "$bin/bench_axisym") || fail "bench_axisym"

# The axi-symmetric response file: states per second of its writers.
echo
(cd "$work" && "$bin/bench_axsyresp") || fail "bench_axsyresp"

# The time-series store: its files are removed afterwards whatever happened.
echo
(cd "$work" && "$bin/bench_store" prepare)
case $? in
  0)
    t_all=""
    t_key=""
    t_reads=""
    t_floor=""
    k=0
    while [ "$k" -lt "$runs" ]; do
      k=$((k + 1))
      if ! s=$(result_of "$bin/bench_store"); then
        fail "bench_store"
        break
      fi
      set -- $s
      t_all="$t_all $1"
      t_key="$t_key $3"
      t_reads="$t_reads $4"
      t_floor="$t_floor $5"
    done
    if [ -n "$t_all" ]; then
      echo "store: 100 series of 10^6 steps read by identifier from 10^5 identifiers, median of $k runs (spread):"
      set -- $(spread $t_all) $(spread $t_key) $(spread $t_reads) $(spread $t_floor)
      printf '  all %.3f s (%.3f-%.3f); key list with its index %.3f s (%.3f-%.3f); lookups and reads %.3f s (%.3f-%.3f); the same bytes, one read each %.3f s (%.3f-%.3f)\n' "$@"
      echo "  ratio of the medians, all / the same bytes (goal: at most 2): $(ratio "$1" "${10}")"
    fi
    ;;
  77) echo "store: skipped (no sparse files here)" ;;
  *) fail "bench_store prepare" ;;
esac
(cd "$work" && "$bin/bench_store" clean)

# Key files of 10^6 names in every layout: the names read, the key list's memory against the
# LF file's, instructions growing linearly with the names.
echo
(cd "$work" && "$bin/bench_key_layouts") || fail "bench_key_layouts"

# Cross-section reader: a model of 200 layers and 100 components, read and completed.
echo
(cd "$work" && "$bin/bench_cross_section") || fail "bench_cross_section"

# The stress tabulation with and without the result database; its files are written and
# removed in the work folder.
echo
(cd "$work" && "$bin/bench_stress_tabulation") || fail "bench_stress_tabulation"

# The extreme response analysis; its files are written and removed in the work folder.
echo
(cd "$work" && "$bin/bench_extreme") || fail "bench_extreme"

# The long-term fatigue analysis over many results and conditions; its files are written and
# removed in the work folder.
echo
(cd "$work" && "$bin/bench_fatigue") || fail "bench_fatigue"

# The short-term helix fatigue analysis of one condition; its files are written and removed
# in the work folder.
echo
(cd "$work" && "$bin/bench_short_term") || fail "bench_short_term"

# B3 of the short-term benchmark (the cylinder, 10^6 steps) alone in a process of its own,
# ours against the same benchmark built on the sources at 5a3d16b (before the large blocks:
# 4 KiB pages, zero-filled series), alternately, in two series: each run right after the run
# before it, then each after an idle pause of CYLINDER_PAUSE seconds (default 10), in which a
# virtual machine may hand the memory that the runs gave back to its host. Checked (by ours,
# which exits 1 on a miss): the bytes of fresh memory the analysis touches a step. Printed,
# not checked (the host decides what fresh memory costs): ns a result and step of processor
# time, the user and system seconds, page faults and fresh bytes a step of the analysis, the
# ratio (goal: at most 0.7), and the host's cost of a fresh page as each of ours' runs measured
# it at its first large block, in 4 KiB and in huge pages, with the runs that took huge pages.
cylinder_steps=1000001
cylinder_pause=${CYLINDER_PAUSE:-10}
# One series: label, pause before each run, ours, the peer.
cylinder_series() {
  label=$1
  pause=$2
  ours=$3
  theirs=$4
  ns_o="" user_o="" sys_o="" faults_o="" fresh_o="" small_o="" huge_o="" huge_runs=0
  ns_p="" user_p="" sys_p="" faults_p="" fresh_p="" ratios=""
  k=0
  while [ "$k" -lt "$runs" ]; do
    k=$((k + 1))
    [ "$pause" -gt 0 ] && sleep "$pause"
    if ! o=$(result_of "$ours" --cylinder "$cylinder_steps"); then
      fail "B3 cylinder: ours failed: $o"
      return
    fi
    [ "$pause" -gt 0 ] && sleep "$pause"
    if ! p=$(result_of "$theirs" --cylinder "$cylinder_steps"); then
      fail "B3 cylinder: the benchmark at 5a3d16b failed: $p"
      return
    fi
    set -- $o
    ns_o="$ns_o $1" user_o="$user_o $2" sys_o="$sys_o $3" faults_o="$faults_o $4" fresh_o="$fresh_o $5"
    small_o="$small_o $7" huge_o="$huge_o $8"
    [ "$6" = 1 ] && huge_runs=$((huge_runs + 1))
    set -- $p
    ns_p="$ns_p $1" user_p="$user_p $2" sys_p="$sys_p $3" faults_p="$faults_p $4" fresh_p="$fresh_p $5"
    ratios="$ratios $(ratio "${o%% *}" "${p%% *}")"
  done
  echo "  $label, medians of $runs alternate pairs (spread); load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
  for who in ours 5a3d16b; do
    if [ "$who" = ours ]; then
      set -- $(spread $ns_o) $(spread $user_o) $(spread $sys_o) $(spread $faults_o) $(spread $fresh_o)
    else
      set -- $(spread $ns_p) $(spread $user_p) $(spread $sys_p) $(spread $faults_p) $(spread $fresh_p)
    fi
    printf '    %-8s %6.1f ns a result and step (%.1f-%.1f); user %.3f s (%.3f-%.3f), system %.3f s (%.3f-%.3f), %d page faults (%d-%d), %.1f bytes of fresh memory a step (%.1f-%.1f)\n' \
      "$who" "$@"
  done
  set -- $(spread $ns_o) $(spread $ns_p) $(spread $ratios)
  printf '    ratio ours / 5a3d16b %.3f, single pairs %.3f (%.3f-%.3f) (goal: at most 0.7)\n' \
    "$(ratio "$1" "$4")" "$7" "$8" "$9"
  set -- $(spread $small_o) $(spread $huge_o)
  printf '    a fresh page as ours measured it: %.2f us a 4 KiB page (%.2f-%.2f), %.2f us per 4 KiB of a huge page (%.2f-%.2f); huge pages taken in %d of %d runs\n' \
    "$@" "$huge_runs" "$runs"
}
echo
if peer_short_term=$(peer_build 5a3d16b bench_short_term bench/bin/bench_short_term \
  "-DQUELTA_BENCH=ON -DQUELTA_TESTS=OFF" short_term heap_accounting.hpp resident_memory.hpp); then
  if [ -n "$peer_short_term" ]; then
    echo "Short-term B3 cylinder, $cylinder_steps steps alone in a process, against the benchmark at 5a3d16b:"
    cylinder_series "right after the run before" 0 "$bin/bench_short_term" "$peer_short_term"
    cylinder_series "after an idle pause of $cylinder_pause s" "$cylinder_pause" "$bin/bench_short_term" \
      "$peer_short_term"
  fi
else
  fail "the short-term benchmark at 5a3d16b could not be built"
fi

# A fatigue run of the program over many short conditions, against the program at 7fd5bdf;
# its folders are written and removed in the work folder.
echo
if peer=$(peer_program); then
  load_line "many fatigue conditions"
  (cd "$work" && "$bin/bench_fatigue_conditions" --runs "$runs" ${peer:+--peer "$peer"}) ||
    fail "bench_fatigue_conditions"
  # Extreme analysis runs of the program against the same peer: the peak memory of a long
  # composite-pipe run, the instructions of a run over many short seas.
  echo
  load_line "extreme runs"
  (cd "$work" && "$bin/bench_extreme_runs" ${peer:+--peer "$peer"}) || fail "bench_extreme_runs"
else
  fail "bench_fatigue_conditions and bench_extreme_runs: no peer program"
fi

# Runs of the program counted in instructions against the program at 474bc87 (its key files
# indexed whole, its E edits through the general steps, the helix fatigue's axi-symmetric
# records through a working file): a long time-series bending run, an extreme analysis over
# many identifiers in six key layouts, a filtered fatigue run and every gallery run; and against
# the program at 00d0917 (before the check sums of the conditions' files, its distribution
# files read a word at a call): a combining run of 1,000 conditions and the gallery's two
# fatigue runs. Their folders are written and removed in the work folder.
echo
if peer_474bc87=$(peer_build 474bc87 quelta quelta "-DQUELTA_TESTS=OFF") &&
  peer_00d0917=$(peer_build 00d0917 quelta quelta "-DQUELTA_TESTS=OFF"); then
  load_line "runs counted in instructions"
  (cd "$work" && "$bin/bench_run_instructions" ${peer_474bc87:+--peer "$peer_474bc87"} \
    ${peer_00d0917:+--fatigue-peer "$peer_00d0917"}) ||
    fail "bench_run_instructions"
else
  fail "bench_run_instructions: the program at 474bc87 or at 00d0917 could not be built"
fi

# The stick/slip kernels of a helix element: steps per second, both methods.
echo
"$bin/bench_helix_kernels" || fail "bench_helix_kernels"

# The helix element bending time-series analysis over 10^6 steps, phase by phase; its files
# are written and removed in the work folder.
echo
(cd "$work" && "$bin/bench_helix_ts_bending") || fail "bench_helix_ts_bending"

# Cycle counting: throughput, working memory and growth with the series length.
echo
"$bin/bench_rainflow" || fail "bench_rainflow"

echo
load_line "bench/run.sh ended"
if [ "$failed" -ne 0 ]; then
  echo "Some benchmark checks FAILED"
  exit 1
fi
echo "Every benchmark check passed"
