#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, starting from its committed seed corpus, and fails
# on any crash, leak, sanitizer report or failed check. Prints how many inputs were executed.
#   scripts/fuzz.sh FUZZER SECONDS SEED_CORPUS WORK_DIR
# New inputs go to WORK_DIR/corpus (emptied first, so every run has the same budget); an input
# that failed is kept in WORK_DIR/artifacts.
set -euo pipefail

if [[ $# -ne 4 ]]; then
  echo "usage: scripts/fuzz.sh FUZZER SECONDS SEED_CORPUS WORK_DIR" >&2
  exit 2
fi
fuzzer=$1 seconds=$2 seeds=$3 work=$4
if [[ ! -x $fuzzer ]]; then
  echo "fuzz.sh: not an executable fuzz target: $fuzzer" >&2
  exit 2
fi
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: SECONDS must be a positive whole number, not '$seconds'" >&2
  exit 2
fi
if [[ ! -d $seeds ]]; then
  echo "fuzz.sh: no seed corpus folder: $seeds" >&2
  exit 2
fi

name=$(basename "$fuzzer")
rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/artifacts"
log="$work/fuzz.log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
if [[ $status -ne 0 ]]; then
  echo "$name: FAILED (exit $status) after ${executions:-an unknown number of} executions; log $log" >&2
  grep -v -e '^#' -e '^INFO:' "$log" | tail -n 60 >&2
  exit 1
fi
if [[ -z $executions ]]; then
  echo "$name: no final statistics in $log" >&2
  exit 1
fi
echo "$name: $executions executions in $seconds s, corpus $(ls "$work/corpus" | wc -l) new inputs, no failure"
echo "$executions" >"$work/executions.txt"
