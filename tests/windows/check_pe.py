#!/usr/bin/env python3
"""Checks that a file is a host plug-in module that the 32-bit Windows host can load.

    check_pe.py READOBJ MODULE API_VERSION [EXPORTS_DIR]

READOBJ is llvm-readobj; llvm-objdump is taken from beside it (the same name with objdump for
readobj). The module must be a PE32 DLL for i386 that asks for subsystem and operating system
version 5 or lower (the host's Windows NT 4, 2000 and XP refuse a later one), whose code uses no
MMX, SSE or SSE2 instruction (no mm or xmm register: the host's CPUs include some without them),
whose export directory gives its own file name, export exactly initializePlugin, uninitializePlugin and MApiVersion (undecorated),
MApiVersion holding the NUL-terminated API_VERSION digits, and import only from the host's
Foundation.dll, OpenMaya.dll and OpenMayaUI.dll, opengl32.dll and msvcrt.dll; every name it
imports from a host DLL must be in EXPORTS_DIR/<API_VERSION>/<Dll>.dll.txt (default: the host's
export lists in host/abi/exports), in that DLL's list. An instruction is placed in its function
by the linker's map beside the module (<stem>.map), else by the nearest exported name. Prints what
it found; every mismatch gets
one line, then exit 1. Bad arguments: one line, exit 2.
"""
import os
import re
import struct
import subprocess
import sys

HOST_DLLS = ("Foundation.dll", "OpenMaya.dll", "OpenMayaUI.dll")
# The host's other libraries, which the modules do not link.
UNLINKED_HOST_DLLS = ("OpenMayaAnim.dll",)
OTHER_DLLS = ("opengl32.dll", "msvcrt.dll")
EXPECTED_EXPORTS = ["MApiVersion", "initializePlugin", "uninitializePlugin"]
DEFAULT_EXPORTS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                   "host", "abi", "exports")


class Usage(Exception):
    pass


def pe_signature_problem(data):
    """The machine-independent start of a PE image, read from the bytes: None when it is one."""
    if len(data) < 64 or data[:2] != b"MZ":
        return "no PE signature: not a Windows executable image"
    (offset,) = struct.unpack_from("<I", data, 60)
    if offset + 6 > len(data):
        return "no PE signature: not a Windows executable image"
    if data[offset:offset + 4] != b"PE\0\0":
        return "no PE signature at offset %d (found '%s')" % (offset, data[offset:offset + 4].hex())
    return None


# The newest the loaders of the host's Windows versions accept: NT 4 is 4, 2000 5.0, XP 5.1.
MAX_MAJOR_VERSION = 5
VECTOR_REGISTER = re.compile(r"%([xyz]?mm[0-9]+)")


def objdump_beside(readobj_tool):
    folder, base = os.path.split(readobj_tool)
    if "readobj" not in base:
        raise Usage("cannot tell llvm-objdump's name from '%s'" % readobj_tool)
    return os.path.join(folder, base.replace("readobj", "objdump"))


def map_symbols(module):
    """(address, name) of each public symbol in the linker's map beside the module, sorted."""
    path = os.path.splitext(module)[0] + ".map"
    symbols = []
    try:
        with open(path, encoding="latin-1") as listing:
            for line in listing:
                match = re.match(r"^ *[0-9a-fA-F]{4}:[0-9a-fA-F]{8} +(\S+) +([0-9a-fA-F]{8,16}) ", line)
                if match:
                    symbols.append((int(match.group(2), 16), match.group(1)))
    except OSError:
        return None
    return sorted(symbols)


def vector_instructions(tool, module):
    """The distinct mnemonics of the code, and the first instruction using an mm or xmm register
    as (address, text, register, function), or None; or a problem."""
    args = [tool, "-d", "--no-show-raw-insn", module]
    try:
        result = subprocess.run(args, capture_output=True, text=True, check=False)
    except OSError as error:
        raise Usage("cannot run %s: %s" % (tool, error.strerror))
    if result.returncode != 0:
        lines = (result.stderr or result.stdout).strip().splitlines()
        why = lines[-1] if lines else "exit status %d" % result.returncode
        return None, None, "%s cannot disassemble it: %s" % (os.path.basename(tool), why)
    mnemonics = set()
    first = None
    label = None
    for line in result.stdout.splitlines():
        heading = re.match(r"^([0-9a-f]+) <(.*)>:$", line)
        if heading:
            label = heading.group(2)
            continue
        match = re.match(r"^ *([0-9a-f]+):\s+(\S.*?)\s*(#.*)?$", line)
        if not match:
            continue
        address, text = int(match.group(1), 16), match.group(2)
        mnemonics.add(text.split()[0])
        register = VECTOR_REGISTER.search(text)
        if register and first is None:
            first = (address, re.sub(r"\s+", " ", text), register.group(1), label)
    if first:
        symbols = map_symbols(module)
        if symbols:
            owner = [name for start, name in symbols if start <= first[0]]
            first = first[:3] + (owner[-1] if owner else first[3],)
    return mnemonics, first, None


def readobj(tool, module):
    args = [tool, "--file-headers", "--sections", "--coff-exports", "--coff-imports", module]
    try:
        result = subprocess.run(args, capture_output=True, text=True, check=False)
    except OSError as error:
        raise Usage("cannot run %s: %s" % (tool, error.strerror))
    if result.returncode != 0:
        lines = (result.stderr or result.stdout).strip().splitlines()
        why = lines[-1] if lines else "exit status %d" % result.returncode
        return None, "%s cannot read it: %s" % (os.path.basename(tool), why)
    return result.stdout, None


def blocks(text, name):
    """The bodies of the top-level `name {` ... `}` blocks of llvm-readobj's output."""
    return re.findall(r"^ *%s \{\n(.*?)^ *\}" % name, text, re.M | re.S)


def field(body, key):
    match = re.search(r"^ *%s: ?(.*)$" % re.escape(key), body, re.M)
    return match.group(1).strip() if match else None


def export_directory_name(data, sections, export_rva):
    """The DLL name in the export directory, read from the file (llvm-readobj does not print it)."""
    name_rva = rva_to_bytes(data, sections, export_rva + 12, 4)
    if name_rva is None:
        return None
    end = rva_to_bytes(data, sections, struct.unpack("<I", name_rva)[0], 256)
    return end.split(b"\0")[0].decode("latin-1") if end is not None else None


def rva_to_bytes(data, sections, rva, length):
    for virtual_address, virtual_size, raw_pointer, raw_size in sections:
        if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
            start = raw_pointer + rva - virtual_address
            if rva - virtual_address >= raw_size:
                return b"\0" * length  # uninitialized data reads as zeros
            return data[start:start + length]
    return None


def host_dll(dll):
    """The host library's name as the export lists spell it; Windows ignores the case."""
    return next((h for h in HOST_DLLS if h.lower() == dll.lower()), None)


def load_export_lists(exports_dir, api):
    """Each host DLL's exported names for one API version, or None and why there are none."""
    lists = {}
    for dll in HOST_DLLS:
        path = os.path.join(exports_dir, api, dll + ".txt")
        try:
            with open(path, encoding="utf-8") as listing:
                lists[dll] = {line.split("\t")[0] for line in listing if line.strip()}
        except OSError as error:
            return None, "host export list %s: %s" % (path, error.strerror)
    return lists, None


def check(tool, module, api, exports_dir):
    objdump = objdump_beside(tool)
    name = os.path.basename(module)
    failures = []
    try:
        with open(module, "rb") as image:
            data = image.read()
    except OSError as error:
        raise Usage("%s: cannot read %s: %s" % (name, module, error.strerror))
    problem = pe_signature_problem(data)
    if problem:
        return name, [problem], []
    text, problem = readobj(tool, module)
    if problem:
        return name, [problem], []

    header = blocks(text, "ImageFileHeader")[0]
    machine = re.search(r"\(0x([0-9A-Fa-f]+)\)", field(header, "Machine") or "")
    machine = "%04x" % int(machine.group(1), 16) if machine else "unknown"
    if machine != "014c":
        failures.append("machine type: expected 014c (i386), got %s" % machine)
    optional = blocks(text, "ImageOptionalHeader")
    magic = field(optional[0], "Magic") if optional else None
    if magic != "0x10B":
        failures.append("optional header: expected PE32 (magic 010b), got '%s'" % magic)
    if "IMAGE_FILE_DLL" not in header:
        failures.append("characteristics: the DLL flag is not set")
    versions = {}
    for kind, key in (("subsystem", "SubsystemVersion"), ("operating system", "OperatingSystemVersion")):
        major = field(optional[0], "Major" + key) if optional else None
        minor = field(optional[0], "Minor" + key) if optional else None
        versions[kind] = "%s.%s" % (major, minor)
        if major is None or not major.isdigit() or int(major) > MAX_MAJOR_VERSION:
            failures.append("%s version: expected %d.x or lower (Windows NT 4, 2000 and XP refuse "
                            "later ones), got %s" % (kind, MAX_MAJOR_VERSION, versions[kind]))

    mnemonics, vector, problem = vector_instructions(objdump, module)
    if problem:
        failures.append(problem)
    elif vector:
        address, instruction, register, function = vector
        failures.append("code uses %s, which CPUs of the host's era lack (MMX/SSE/SSE2): first at "
                        "%08x '%s' in %s" % (register, address, instruction,
                                             function or "unnamed code"))

    sections = []
    for body in blocks(text, "Section"):
        sections.append(tuple(int(field(body, key), 0) for key in
                              ("VirtualAddress", "VirtualSize", "PointerToRawData", "RawDataSize")))

    # Exports: llvm-readobj lists the export address table, named or not; lld-link leaves an
    # empty slot 0.
    exports = {}
    unnamed = 0
    for body in blocks(text, "Export"):
        export_name, rva = field(body, "Name"), int(field(body, "RVA"), 0)
        if export_name:
            exports[export_name] = rva
        elif rva != 0:
            unnamed += 1
    found = sorted(exports)
    if found != EXPECTED_EXPORTS:
        failures.append("exports: expected '%s', got '%s'" % (" ".join(EXPECTED_EXPORTS),
                                                            " ".join(found)))
    if unnamed:
        failures.append("export address table: %d entries exported by ordinal only" % unnamed)

    export_rva = int(field(optional[0], "ExportTableRVA") or "0", 0) if optional else 0
    directory_name = export_directory_name(data, sections, export_rva) if export_rva else None
    if directory_name != name:
        failures.append("export directory name: expected '%s', got '%s'" %
                        (name, directory_name or "none"))

    found_version = None
    if "MApiVersion" in exports:
        expected = api.encode() + b"\0"
        got = rva_to_bytes(data, sections, exports["MApiVersion"], len(expected)) or b""
        found_version = got.rstrip(b"\0").decode("latin-1")
        if got != expected:
            failures.append('MApiVersion: expected "%s" NUL-terminated (bytes %s), got bytes \'%s\''
                            % (api, expected.hex(), got.hex()))

    # Imports: the DLLs, then each host DLL's names against that DLL's export list.
    imports = []
    for body in blocks(text, "Import"):
        dll = field(body, "Name")
        symbols = [re.sub(r" \(\d+\)$", "", s) for s in re.findall(r"^ *Symbol: (.*)$", body, re.M)]
        imports.append((dll, symbols))
    host_lists = {}
    if any(host_dll(dll) for dll, _ in imports):
        host_lists, problem = load_export_lists(exports_dir, api)
        if problem:
            failures.append("cannot check the host imports: %s" % problem)
    for dll, symbols in imports:
        host = host_dll(dll)
        if host is None:
            if dll.lower() not in OTHER_DLLS:
                lower = dll.lower()
                if lower.startswith(("libgcc_s", "libstdc++", "libwinpthread")):
                    failures.append("imports the cross compiler's runtime DLL %s" % dll)
                elif lower.startswith("vistrel_"):
                    failures.append("imports another deliverable, %s" % dll)
                elif lower in (h.lower() for h in UNLINKED_HOST_DLLS):
                    failures.append("imports %s, a host library the modules do not link (only "
                                    "%s)" % (dll, ", ".join(HOST_DLLS)))
                else:
                    failures.append("imports %s, which is neither a host library, opengl32.dll "
                                    "nor msvcrt.dll" % dll)
            continue
        if host_lists is None:
            continue
        for symbol in symbols:
            if symbol in host_lists[host]:
                continue
            elsewhere = [h for h in HOST_DLLS if symbol in host_lists[h]]
            if elsewhere:
                failures.append("imports %s from %s, which exports it from %s instead" %
                                (symbol, dll, elsewhere[0]))
            else:
                failures.append("imports %s from %s, which the host's %s (API %s) does not export"
                                % (symbol, dll, host, api))

    report = [
        "PE32 i386 DLL; export directory '%s'" % directory_name,
        "subsystem version %s, operating system version %s" % (versions["subsystem"],
                                                               versions["operating system"]),
        "code: %d distinct instruction mnemonics, no mm or xmm register" % len(mnemonics or ()),
        'exports %s; MApiVersion "%s"' % (" ".join(found), found_version),
    ]
    for dll, symbols in imports:
        host = host_dll(dll)
        where = " (all in exports/%s/%s.txt)" % (api, host) if host else ""
        report.append("imports from %s: %d names%s" % (dll, len(symbols), where))
    return name, failures, report


def main(argv):
    try:
        if len(argv) not in (4, 5):
            raise Usage("usage: check_pe.py READOBJ MODULE API_VERSION [EXPORTS_DIR]")
        tool, module, api = argv[1:4]
        exports_dir = argv[4] if len(argv) == 5 else DEFAULT_EXPORTS_DIR
        if not re.fullmatch(r"[0-9]+", api):
            raise Usage("check_pe.py: API_VERSION must be digits, got '%s'" % api)
        if not os.path.isfile(module):
            raise Usage("%s: no such file: %s" % (os.path.basename(module), module))
        name, failures, report = check(tool, module, api, exports_dir)
    except Usage as error:
        print(error, file=sys.stderr)
        return 2
    for line in failures or report:
        print("%s: %s" % (name, line))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
