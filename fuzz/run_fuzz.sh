#!/usr/bin/env bash
# Runs fuzz targets for a given time, several at once, and summarises them.
#
#   fuzz/run_fuzz.sh <build-fuzz> <seconds> <jobs> [target ...]
#
# Each target fuzzes with the corpus <build-fuzz>/corpus/<target> (kept
# between runs), reading the seeds of <build-fuzz>/seeds/<target> and the
# kept findings of fuzz/regressions/<target>. A finding lands in
# <build-fuzz>/findings/<target>/; the log in <build-fuzz>/logs/<target>.log.
# Exits non-zero when any target found something.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; seconds="$2"; jobs="$3"; shift 3
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(card_reader find_email_templet find_url_templet find_tel_templet cor_tel_by_temp
           find_comp_logo_name find_comp_key ensure_name_by_email find_tail_made_templet
           call_sequence)
fi
mkdir -p "$dir/logs"

run_one() {
  local t="$1"
  local bin="$dir/bin/fuzz_$t"
  [ -x "$bin" ] || { echo "$t: not built" >"$dir/logs/$t.log"; return 1; }
  mkdir -p "$dir/corpus/$t" "$dir/findings/$t" "$dir/seeds/$t" "$root/fuzz/regressions/$t"
  # A target's own dictionary, else the words the line finders look for.
  local dict=(-dict="$root/fuzz/card_text.dict")
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  # The card reader takes inputs large enough to fill the host's arena
  # (8192 blocks without lines take about 110 KB, 8191 empty lines 230 KB).
  local max_len=16384
  [ "$t" = card_reader ] && max_len=262144
  # Past the time limit, the runs-in-flight of a slow input end through -timeout.
  "$bin" "${dict[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
         -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$dir/findings/$t/" \
         "$dir/corpus/$t" "$dir/seeds/$t" "$root/fuzz/regressions/$t" \
         >"$dir/logs/$t.log" 2>&1
}
export -f run_one
export dir root seconds

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || status=1

printf '%-24s %12s %8s %8s %8s  %s\n' target executions exec/s cov ft result
for t in "${targets[@]}"; do
  log="$dir/logs/$t.log"
  runs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  speed=$(grep -a -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  cov=$(grep -a -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  ft=$(grep -a -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  if grep -a -q -E '^==[0-9]+==ERROR|^SUMMARY|broke an invariant|accepted a card' "$log"; then
    result="FINDING (see $log, $dir/findings/$t/)"
    status=1
  else
    result=ok
  fi
  printf '%-24s %12s %8s %8s %8s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $status
