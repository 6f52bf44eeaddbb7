#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target given, up to JOBS at once (each fuzzer is one
# process on one core), each for SECONDS from the seeds in fuzz/corpus, and
# prints the end of each one's log in the order given. Fails when any fails.
#   tools/fuzz-all.sh BUILD_DIR SECONDS MAX_LEN JOBS TARGET...
set -uo pipefail
build=$1 seconds=$2 max_len=$3 jobs=$4
shift 4
logs=$build/fuzz-logs
mkdir -p "$logs"
run_one() {
  local t=$1
  mkdir -p "$build/corpus/$t"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" \
    -dict="fuzz/dict/$t.dict" -artifact_prefix="$build/$t-" "$build/corpus/$t" "fuzz/corpus/$t" \
    >"$logs/$t.log" 2>&1
  echo $? >"$logs/$t.status"
}
export -f run_one
export build seconds max_len logs
rm -f "$logs"/*.status
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
failed=0
for t in "$@"; do
  status=$(cat "$logs/$t.status" 2>/dev/null || echo 1)
  echo "fuzzed $t for $seconds s: status $status"
  if [ "$status" -eq 0 ]; then
    grep -E '^Done [0-9]+ runs' "$logs/$t.log" | tail -n 1
  else
    tail -n 40 "$logs/$t.log"
    failed=1
  fi
done
exit $failed
