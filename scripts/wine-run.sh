#!/usr/bin/env bash
# Runs a 32-bit Windows program under Wine, headless, in the given prefix:
#   wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is created on first use (once, even when several runs start together). Extra DLL
# overrides can be passed in WINEDLLOVERRIDES; the program's exit code is passed back.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: wine-run.sh PREFIX PROGRAM [ARGS...]" >&2
  exit 2
fi
# Wine takes only an absolute prefix.
prefix=$(realpath -m -- "$1")
shift

export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko: without them Wine would offer to download them at the first start.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
unset DISPLAY WAYLAND_DISPLAY

if ! command -v wine >/dev/null; then
  echo "wine-run.sh: wine is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

ready=$prefix/vistrel-prefix-ready
if [[ ! -f $ready ]]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [[ ! -f $ready ]]; then
    rm -rf "$prefix"
    log="$prefix.boot.log"
    if ! { timeout 600 wineboot --init && timeout 600 wineserver --wait; } >"$log" 2>&1 ||
      [[ ! -f $prefix/system.reg ]]; then
      echo "wine-run.sh: creating the Wine prefix $prefix failed; its output:" >&2
      cat "$log" >&2
      rm -rf "$prefix"
      exit 2
    fi
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

exec wine "$@"
