#!/usr/bin/env bash
# Runs a command that must fail and must say why:
#   expect_failure.sh REGEX COMMAND [ARGS...]
# passes when the command exits non-zero and its output matches the extended regular expression.
set -uo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: expect_failure.sh REGEX COMMAND [ARGS...]" >&2
  exit 2
fi
regex=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [[ $status -eq 0 ]]; then
  echo "expected a failure, but the command succeeded: $*"
  exit 1
fi
if ! grep -Eq -- "$regex" <<<"$output"; then
  echo "the command failed (status $status) without saying: $regex"
  exit 1
fi
