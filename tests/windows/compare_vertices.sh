#!/usr/bin/env bash
# Compares, bit for bit, the GL calls that a Windows module makes under Wine with the Linux
# module's for the same cameras:
#   compare_vertices.sh LINUX_DUMP LINUX_MODULE WINE_RUN WINE_PREFIX WINDOWS_DUMP WINDOWS_MODULE
#                       [WINDOWS_DUMP_OPTION...]
# The options go to the Windows dump only (--control-word HEX: see vertex_dump.cpp).
set -uo pipefail
if [[ $# -lt 6 ]]; then
  echo "usage: compare_vertices.sh LINUX_DUMP LINUX_MODULE WINE_RUN WINE_PREFIX WINDOWS_DUMP WINDOWS_MODULE [WINDOWS_DUMP_OPTION...]" >&2
  exit 2
fi
linux_dump=$1 linux_module=$2 wine_run=$3 prefix=$4 windows_dump=$5 windows_module=$6
shift 6
options=("$@")

for file in "$linux_dump" "$linux_module"; do
  if [[ ! -f $file ]]; then
    echo "no Linux build to compare with: $file is missing (build the default preset first:" \
      "cmake --preset default && cmake --build --preset default)"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$linux_dump" "$linux_module" >"$work/linux" 2>"$work/linux.err"; then
  echo "the Linux dump failed on $linux_module:"
  cat "$work/linux.err"
  exit 1
fi
if ! "$wine_run" "$prefix" "$windows_dump" "$windows_module" "${options[@]}" >"$work/windows" 2>"$work/windows.err"; then
  echo "the Windows dump failed under Wine on $windows_module:"
  cat "$work/windows.err"
  exit 1
fi

vertices=$(grep -c ': glVertex3f ' "$work/linux")
if [[ $vertices -eq 0 ]]; then
  echo "the Linux dump recorded no vertices"
  exit 1
fi
if ! cmp -s "$work/linux" "$work/windows"; then
  echo "the Windows module's calls differ from the Linux module's (< Linux, > Windows):"
  diff "$work/linux" "$work/windows" | head -n 20
  exit 1
fi
echo "identical: $(wc -l <"$work/linux") recorded calls, $vertices of them glVertex3f," \
  "Linux $(basename "$linux_module") and Windows $(basename "$windows_module")${options[*]:+ (${options[*]})}"
