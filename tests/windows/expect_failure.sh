#!/usr/bin/env bash
# Runs a command that must fail and must say why:
#   expect_failure.sh [--any-status] REGEX COMMAND [ARGS...]
# passes when the command exits non-zero and its output matches the extended regular expression.
# --any-status: the output alone decides, for a failure that is a crash under Wine, whose crash
# path now and then ends the process with status 0.
set -uo pipefail
any_status=false
if [[ ${1:-} == --any-status ]]; then
  any_status=true
  shift
fi
if [[ $# -lt 2 ]]; then
  echo "usage: expect_failure.sh [--any-status] REGEX COMMAND [ARGS...]" >&2
  exit 2
fi
regex=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [[ $status -eq 0 ]] && ! $any_status; then
  echo "expected a failure, but the command succeeded: $*"
  exit 1
fi
if ! grep -Eq -- "$regex" <<<"$output"; then
  echo "the command ended with status $status without saying: $regex"
  exit 1
fi
