#!/bin/bash
# Instructions per card of chosen benchmarks, counted by callgrind over the
# timed calls only (on a corpus of 32 cards): a measure of the work that a
# busy machine does not disturb, used to judge speed changes. Needs
# valgrind.
#
#   bench/count_instructions.sh BUILD_DIR [FILTER]
#   bench/count_instructions.sh build-bench 'EntryPoint|Pipeline/HostOrder'
set -euo pipefail
build=${1:?usage: count_instructions.sh BUILD_DIR [FILTER]}
filter=${2:-'EntryPoint|Pipeline/HostOrder'}
bench="$build/bin/cardfields_bench"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export CARDFIELDS_BENCH_CARDS=32 CARDFIELDS_BENCH_COUNT_CALLS=1
for name in $("$bench" --benchmark_list_tests --benchmark_filter="$filter"); do
  pattern=$(printf %s "$name" | sed 's/[+.]/\\&/g')
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
    --toggle-collect='*measuredCall*' "$bench" --benchmark_filter="^${pattern}\$" \
    --benchmark_min_time=0.3 >/dev/null 2>"$out/err"
  calls=$(sed -n 's/^measured calls: //p' "$out/err")
  total=$(sed -n 's/^totals: //p; s/^summary: //p' "$out/cg" | head -1)
  printf '%-50s %10d instructions per card (%d calls)\n' "$name" $((total / calls)) "$calls"
done
