#!/usr/bin/env python3
"""Checks headers against the host's binary interface of one API version.

    check_layouts.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...

Compiles a probe in Microsoft mode with COMPILE_ARGS (the include folders of the headers under
test, the target, the definitions) and clang's record and vftable layout dumps, RTTI on, as the
files in ABI_DIR were made. The probe includes maya/<Class>.h for every class that
ABI_DIR/sizes_<api>.txt names, and derived_nodes.h beside this script. A class that
layouts_<api>.txt or members_<api>.txt names must have its line in sizes_<api>.txt (unless its
destructor is private: no plug-in holds one). Then compares, class by
class, the dump with ABI_DIR's sizes_<api>.txt (keyword, sizeof, alignment, vfptr),
layouts_<api>.txt (every member's offset and type) and vtables_<api>.txt (every slot, the
derived locator's included). The expected values come from those files only. Each mismatch
prints the class and the differing lines; exit 1. Bad arguments: one line, exit 2.
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile

from abi_files import Usage, read

HERE = os.path.dirname(os.path.abspath(__file__))
ANONYMOUS = re.compile(r"\(anonymous at [^)]*\)")


def paragraphs(text):
    """Blocks of right-stripped lines, each ended by a blank line or by the next dump's heading
    (clang does not always leave a blank line between a record and a vftable)."""
    blocks, current = [], []
    for line in text.splitlines():
        heading = line.startswith(("VFTable ", "*** Dumping"))
        if current and (heading or not line.strip()):
            blocks.append(current)
            current = []
        if line.strip():
            current.append(line.rstrip())
    if current:
        blocks.append(current)
    return blocks


def record_name(first_line):
    match = re.match(r"^\s*0 \| (class|struct|union) (\S+)", first_line)
    return (match.group(1), match.group(2)) if match else (None, None)


def expected_sizes(text, path):
    sizes = {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) != 5:
            raise Usage("%s:%d: expected 5 tab-separated fields, got %d" % (path, number,
                                                                           len(fields)))
        sizes[fields[0]] = line.rstrip()
    return sizes


def member_classes(text):
    """{class: whether its listed destructor is private} for the classes members_<api>.txt lists."""
    classes = {}
    for line in text.splitlines():
        match = re.search(r" \[(\w+); (public|protected|private|friend); ", line)
        if match:
            private_destructor = line.split("\t")[1].startswith("??1") and match.group(2) == "private"
            classes[match.group(1)] = classes.get(match.group(1), False) or private_destructor
    return classes


def unsized(sizes, layouts, members, api):
    """The classes whose layout or members the facts list but whose size they do not: their size,
    alignment and vfptr would go unchecked. A class whose destructor is private (MGlobal) is no
    object a plug-in can hold, so its size is no part of the interface."""
    missing = []
    for name in sorted(layouts):
        if name not in sizes:
            missing.append("%s: in layouts_%s.txt but not in sizes_%s.txt" % (name, api, api))
    for name, private_destructor in sorted(members.items()):
        if name not in sizes and name not in layouts and not private_destructor:
            missing.append("%s: in members_%s.txt but not in sizes_%s.txt" % (name, api, api))
    return missing


def record_layouts(blocks):
    layouts = {}
    for block in blocks:
        _, name = record_name(block[0])
        if name and name not in layouts:
            layouts[name] = block
    return layouts


def vftables(blocks):
    """VFTable blocks by their path ("VFTable for 'B' in 'D'"), so that a vftable with a slot too
    many or too few is compared, not reported missing."""
    tables = {}
    for block in blocks:
        if block[0].startswith("VFTable for '"):
            tables.setdefault(re.sub(r" \(\d+ entr(y|ies)\)\.$", "", block[0]), block)
    return tables


def size_line(name, layout):
    """The sizes_<api>.txt line the dumped layout gives for a class."""
    keyword, _ = record_name(layout[0])
    size = re.search(r"sizeof=(\d+), align=(\d+)", "\n".join(layout))
    vfptr = "no vfptr"
    for line in layout[1:]:
        match = re.match(r"^\s*(\d+) \|\s+\((\S+) vftable pointer\)$", line)
        if match:
            offset, owner = match.groups()
            vfptr = "vfptr at %s" % offset
            if owner != name:
                vfptr += " (of base %s)" % owner
            break
    if not size:
        return "%s\t%s\t(no size in the dump)" % (name, keyword)
    return "%s\t%s\tsizeof=%s\talignof=%s\t%s" % (name, keyword, size.group(1), size.group(2),
                                                  vfptr)


def most_derived(title):
    return re.findall(r"'([^']+)'", title)[-1]


def write_probe(path, classes, table_titles):
    lines = ["// Generated by check_layouts.py: makes clang lay out and dump every class checked."]
    for name in classes:
        lines.append("#if __has_include(<maya/%s.h>)\n#include <maya/%s.h>\n#endif" % (name, name))
    lines.append('#if __has_include(<maya/MPxLocatorNode.h>)\n#include "derived_nodes.h"\n#endif')
    lines.append("int vistrel_sizes[] = {%s};" % ", ".join("sizeof(%s)" % n for n in classes))
    # A virtual delete needs the class's vftable, so clang lays it out and dumps it.
    for index, name in enumerate(sorted({most_derived(t) for t in table_titles})):
        lines.append("void vistrel_touch_%d(%s* p) { delete p; }" % (index, name))
    with open(path, "w", encoding="utf-8") as probe:
        probe.write("\n".join(lines) + "\n")


def compile_probe(clang, compile_args, work, classes, table_titles):
    """Compiles the probe; a class the headers leave undefined is reported and left out, so the
    rest is still checked. Returns the last compile's result and [(class, compiler's reason)]."""
    probe = os.path.join(work, "abi_probe.cpp")
    missing = []
    while True:
        write_probe(probe, classes, table_titles)
        command = [clang] + compile_args + [
            "-frtti", "-I" + HERE, "-Xclang", "-fdump-record-layouts", "-Xclang",
            "-fdump-vtable-layouts", "-c", probe, "-o", os.path.join(work, "abi_probe.obj")]
        try:
            result = subprocess.run(command, capture_output=True, text=True, check=False)
        except OSError as error:
            raise Usage("cannot run %s: %s" % (clang, error.strerror))
        if result.returncode == 0:
            return result, missing
        undefined = {}
        for match in re.finditer(r"error: (invalid application of 'sizeof' to an incomplete type|"
                                 r"unknown type name|use of undeclared identifier) '(\w+)'",
                                 result.stderr):
            if match.group(2) in classes:
                undefined.setdefault(match.group(2), match.group(1))
        if not undefined:
            return result, missing
        missing += sorted(undefined.items())
        classes = [c for c in classes if c not in undefined]
        table_titles = [t for t in table_titles if most_derived(t) not in undefined]


def difference(expected, got):
    return [line for line in difflib.unified_diff(expected, got, "expected", "headers", n=1,
                                                  lineterm="")][2:]


def main(argv):
    try:
        if "--" not in argv or argv.index("--") != 4:
            raise Usage("usage: check_layouts.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...")
        clang, abi_dir, api = argv[1:4]
        compile_args = argv[5:]
        if not re.fullmatch(r"[0-9]+", api):
            raise Usage("check_layouts.py: API_VERSION must be digits, got '%s'" % api)
        files = {kind: os.path.join(abi_dir, "%s_%s.txt" % (kind, api))
                 for kind in ("sizes", "layouts", "vtables")}
        sizes = expected_sizes(read(files["sizes"]), files["sizes"])
        layouts = record_layouts(paragraphs(read(files["layouts"])))
        tables = vftables(paragraphs(read(files["vtables"])))
        members_path = os.path.join(abi_dir, "members_%s.txt" % api)
        members = member_classes(read(members_path)) if os.path.exists(members_path) else {}
        if not sizes or not layouts or not tables:
            raise Usage("check_layouts.py: %s holds no expected values for API %s" % (abi_dir, api))

        failures = []
        with tempfile.TemporaryDirectory() as work:
            result, missing = compile_probe(clang, compile_args, work, sorted(sizes), list(tables))
    except Usage as error:
        print(error, file=sys.stderr)
        return 2

    for what in unsized(sizes, layouts, members, api):
        failures.append((what + ", so its size, alignment and vfptr go unchecked", []))
    for name, why in missing:
        failures.append(("%s: not defined by the headers (%s)" % (name, why), []))
    if result.returncode != 0:
        sys.stdout.write(result.stderr)
        print("API %s: the probe does not compile against these headers" % api)
        return 1
    dump = paragraphs(ANONYMOUS.sub("(anonymous)", result.stdout))
    got_layouts = record_layouts(b[1:] for b in dump if b[0] == "*** Dumping AST Record Layout")
    got_tables = vftables(dump)

    dropped = {name for name, _ in missing}
    for name, line in sorted(sizes.items()):
        if name in dropped:
            continue
        if name not in got_layouts:
            failures.append(("%s: not laid out by the headers" % name, []))
            continue
        got = size_line(name, got_layouts[name])
        if got != line:
            failures.append(("%s: keyword, size, alignment or vfptr differs from sizes_%s.txt "
                             "(-expected +headers)" % (name, api),
                             ["-" + line, "+" + got]))
    for name, block in sorted(layouts.items()):
        if name in got_layouts and got_layouts[name] != block:
            failures.append(("%s: layout differs from layouts_%s.txt (-expected +headers)" % (name, api),
                             difference(block, got_layouts[name])))
    for title, block in tables.items():
        if title not in got_tables:
            failures.append(("%s: no such vftable in the headers" % title, []))
        elif got_tables[title] != block:
            failures.append(("%s: slots differ from vtables_%s.txt (-expected +headers)" %
                             (title, api),
                             difference(block, got_tables[title])))

    for what, lines in failures:
        print("API %s: %s" % (api, what))
        for line in lines:
            print("    " + line)
    if failures:
        print("API %s: %d mismatches with %s" % (api, len(failures), abi_dir))
        return 1
    print("API %s: %d classes' sizes, alignments and vfptrs, %d layouts and %d vftables agree with "
          "%s" % (api, len(sizes), len(layouts), len(tables), abi_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
