#!/usr/bin/env bash
# Compares what vistrelInView and vistrelBake give through a Windows module under Wine with what
# they give through the Linux module of the same host version, on one scene (module_scenario
# --commands):
#   compare_commands.sh LINUX_SCENARIO LINUX_MODULE WINE_RUN WINE_PREFIX WINDOWS_SCENARIO WINDOWS_MODULE
set -uo pipefail
if [[ $# -ne 6 ]]; then
  echo "usage: compare_commands.sh LINUX_SCENARIO LINUX_MODULE WINE_RUN WINE_PREFIX WINDOWS_SCENARIO WINDOWS_MODULE" >&2
  exit 2
fi
linux_scenario=$1 linux_module=$2 wine_run=$3 prefix=$4 windows_scenario=$5 windows_module=$6

for file in "$linux_scenario" "$linux_module"; do
  if [[ ! -f $file ]]; then
    echo "no Linux build to compare with: $file is missing (build the default preset first:" \
      "cmake --preset default && cmake --build --preset default)"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$linux_scenario" "$linux_module" --commands >"$work/linux" 2>"$work/linux.err"; then
  echo "the Linux run failed on $linux_module:"
  cat "$work/linux.err"
  exit 1
fi
if ! "$wine_run" "$prefix" "$windows_scenario" "$windows_module" --commands >"$work/windows" 2>"$work/windows.err"; then
  echo "the Windows run failed under Wine on $windows_module:"
  cat "$work/windows.err"
  exit 1
fi
if ! grep -q ' in view: ' "$work/linux"; then
  echo "the Linux run reported no object in view:"
  cat "$work/linux"
  exit 1
fi
if ! cmp -s "$work/linux" "$work/windows"; then
  echo "the Windows module's results differ from the Linux module's (< Linux, > Windows):"
  diff "$work/linux" "$work/windows" | head -n 20
  exit 1
fi
echo "identical: $(wc -l <"$work/linux") lines, Linux $(basename "$linux_module") and Windows" \
  "$(basename "$windows_module"):"
cat "$work/linux"
