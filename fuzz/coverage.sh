#!/usr/bin/env bash
# Source coverage of the library (src/) and of the host's reader code
# (reader/) reached by the fuzz corpora.
#
#   fuzz/coverage.sh <build-fuzz> <build-fuzz-cov>
#
# Runs every coverage-instrumented target of <build-fuzz-cov> once over the
# corpus, seeds and kept findings of its target, merges the profiles and
# writes the report to <build-fuzz-cov>/coverage.txt: per file and in total,
# for the library and for the host's code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
corpus="$1"; cov="$2"
profiles="$cov/profiles"
rm -rf "$profiles"; mkdir -p "$profiles"
objects=()
for bin in "$cov"/bin/fuzz_*; do
  t="${bin##*/fuzz_}"
  [ "$t" = make_seeds ] && continue
  dirs=()
  for d in "$corpus/corpus/$t" "$corpus/seeds/$t" "$root/fuzz/regressions/$t"; do
    [ -d "$d" ] && dirs+=("$d")
  done
  [ ${#dirs[@]} -eq 0 ] && continue
  LLVM_PROFILE_FILE="$profiles/$t-%p.profraw" "$bin" -runs=0 "${dirs[@]}" >"$profiles/$t.log" 2>&1 || true
  objects+=(-object "$bin")
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$cov/fuzz.profdata"
report() { llvm-cov report "${objects[@]:1}" -instr-profile="$cov/fuzz.profdata" "$@"; }
{
  echo "== the library (src/)"
  report "$root/src"
  echo
  echo "== the host's reader and run (reader/)"
  report "$root/reader"
} | tee "$cov/coverage.txt"
