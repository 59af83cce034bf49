#!/usr/bin/env bash
# Checks that a file is a host plug-in module as the 32-bit Windows host loads it:
#   check_pe.sh OBJDUMP MODULE API_VERSION
# a PE32 DLL for i386 whose export directory gives its own file name, exporting exactly
# initializePlugin, uninitializePlugin and MApiVersion (undecorated), MApiVersion holding the
# NUL-terminated API_VERSION digits, and importing only the host's three libraries, opengl32.dll
# and the system's own DLLs. Prints what it found; every mismatch gets one line, then exit 1.
set -euo pipefail

if [[ $# -ne 3 ]]; then
  echo "usage: check_pe.sh OBJDUMP MODULE API_VERSION" >&2
  exit 2
fi
objdump=$1
module=$2
api_version=$3
name=$(basename "$module")

if [[ ! -f $module ]]; then
  echo "$name: no such file: $module" >&2
  exit 2
fi
if [[ ! $api_version =~ ^[0-9]+$ ]]; then
  echo "check_pe.sh: API_VERSION must be digits, got '$api_version'" >&2
  exit 2
fi

allowed_imports=(Foundation.dll OpenMaya.dll OpenMayaUI.dll opengl32.dll
  KERNEL32.dll msvcrt.dll USER32.dll GDI32.dll ADVAPI32.dll ntdll.dll)
expected_exports=(MApiVersion initializePlugin uninitializePlugin)

failures=0
fail() {
  echo "$name: $*"
  failures=$((failures + 1))
}

# The machine field of the COFF header, read from the file itself: 0x14c is i386.
size=$(stat -c %s "$module")
dos_magic=$(od -An -tx1 -N2 "$module" | tr -d ' ')
pe_offset=$(od -An -tu4 -j60 -N4 "$module" 2>/dev/null | tr -d ' ')
if [[ $dos_magic != 4d5a || -z $pe_offset ]] || ((pe_offset + 6 > size)); then
  fail "no PE signature: not a Windows executable image"
  exit 1
fi
signature=$(od -An -tx1 -j"$pe_offset" -N4 "$module" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_offset + 4)) -N2 "$module" | tr -d ' ')
if [[ $signature != 50450000 ]]; then
  fail "no PE signature at offset $pe_offset (found '$signature')"
  exit 1
fi
[[ $machine == 014c ]] || fail "machine type: expected 014c (i386), got $machine"

if ! dump=$("$objdump" -p "$module" 2>&1); then
  fail "$objdump cannot read it: $(tail -n1 <<<"$dump")"
  exit 1
fi
format=$(sed -n 's/.*file format \(.*\)$/\1/p' <<<"$dump" | head -n1)
[[ $format == pei-i386 ]] || fail "file format: expected pei-i386, got '$format'"
grep -q $'^Magic\t\t\t010b\t(PE32)' <<<"$dump" ||
  fail "optional header: expected PE32 (magic 010b), got '$(grep '^Magic' <<<"$dump" || true)'"
awk '/^Characteristics/{f=1; next} f && /^$/{exit} f' <<<"$dump" | grep -qx $'\tDLL' ||
  fail "characteristics: the DLL flag is not set"

# The export directory.
export_dir_name=$(awk '/^The Export Tables/{f=1} f && /^Name /{print $3; exit}' <<<"$dump")
[[ $export_dir_name == "$name" ]] ||
  fail "export directory name: expected '$name', got '${export_dir_name:-none}'"
mapfile -t export_rvas < <(awk '/^Export Address Table -- /{f=1; next} f && /^$/{exit}
  f {print $(NF-2)}' <<<"$dump")
mapfile -t export_lines < <(awk '/^\[Ordinal\/Name Pointer\] Table/{f=1; next} f && /^$/{exit}
  f {sub(/^[ \t]*\[ *[0-9]+\] /, ""); print}' <<<"$dump")
mapfile -t exports < <(printf '%s\n' "${export_lines[@]}" | sort)
if [[ "${exports[*]}" != "${expected_exports[*]}" ]]; then
  fail "exports: expected '${expected_exports[*]}', got '${exports[*]}'"
fi
[[ ${#export_rvas[@]} -eq ${#expected_exports[@]} ]] ||
  fail "export address table: expected ${#expected_exports[@]} entries, got ${#export_rvas[@]}"

# MApiVersion's bytes, read at its address in the image.
api_index=$(awk '/^\[Ordinal\/Name Pointer\] Table/{f=1; next} f && /^$/{exit}
  f && $NF == "MApiVersion" {gsub(/[^0-9]/, "", $2); print $2}' <<<"$dump")
found_version=
if [[ -n $api_index && -n ${export_rvas[$api_index]:-} ]]; then
  image_base=$(awk '$1 == "ImageBase" {print $2}' <<<"$dump")
  start=$((0x$image_base + 0x${export_rvas[$api_index]}))
  length=$((${#api_version} + 1))
  bytes=$("$objdump" -s --start-address=$start --stop-address=$((start + length)) "$module" |
    awk '/^ [0-9a-f]+ /{hex = substr($0, 11, 35); gsub(/ /, "", hex); printf "%s", hex}')
  expected_bytes=$(printf '%s' "$api_version" | od -An -tx1 | tr -d ' \n')00
  found_version=$(printf '%s' "${bytes%00}" | sed 's/../\\x&/g')
  found_version=$(printf "$found_version" | tr -c '[:print:]' '?')
  [[ $bytes == "$expected_bytes" ]] ||
    fail "MApiVersion: expected \"$api_version\" NUL-terminated (bytes $expected_bytes), got bytes '$bytes'"
fi

# The imports.
mapfile -t imports < <(sed -n 's/^\tDLL Name: //p' <<<"$dump")
for dll in "${imports[@]}"; do
  ok=no
  for allowed in "${allowed_imports[@]}"; do
    [[ ${dll,,} == "${allowed,,}" ]] && ok=yes
  done
  if [[ $ok == no ]]; then
    case ${dll,,} in
      libgcc_s* | libstdc++* | libwinpthread*) fail "imports the cross compiler's runtime DLL $dll" ;;
      vistrel_*) fail "imports another deliverable, $dll" ;;
      *) fail "imports $dll, which is neither a host library, opengl32.dll nor a system DLL" ;;
    esac
  fi
done

if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "$name: $format, machine $machine, DLL; export directory '$export_dir_name'"
echo "$name: exports ${exports[*]}; MApiVersion \"$found_version\""
echo "$name: imports ${imports[*]}"
