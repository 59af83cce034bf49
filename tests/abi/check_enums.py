#!/usr/bin/env python3
"""Checks the enumerator values of headers against the host's, for one API version.

    check_enums.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...

The expected values come from ABI_DIR only: every MFn::Type enumerator of mfn_type_<api>.txt,
and every enumerator that the FACTS*.md files give a value ("kWireFrame=3", "kLong=kInt=7",
"kObject=kPreTransform (2)", "kNextPos = 0xff", the per-version tables, "500/600: ..." prefixes),
taken as belonging to the enumeration last named (`enum X`, or "`X`: kA=0", "(600+) `X`: ...",
"`C::X` (a remark): ...", "with X kA=0") under the same heading and to the class that heading names
(or that a bullet opens with, "- **C**: ..."). A table cell "—" means the version has no such
enumerator, as does "700 adds kA=9" for the versions before it; a table's row may list
enumerators with their values and say per version whether it has them.

Compiles a probe in Microsoft mode with COMPILE_ARGS that includes maya/<Class>.h for each class
and, per enumerator, measures its value as an array bound and asserts its enumeration's type.
Prints each enumerator that is missing, in another enumeration, has another value, or exists
where the facts say it does not; exit 1. Bad arguments or unreadable facts: one line, exit 2.
"""
import os
import re
import subprocess
import sys
import tempfile

from abi_files import Usage, read

# Enumerator values are measured as array bounds, which must be positive.
OFFSET = 1 << 20
HEADING = re.compile(r"^#+ (.*)$")
ENUM_NAME = re.compile(r"\benum (\w+)|\benum \{")
# An enumeration named right before its values, perhaps in backticks and bold, perhaps with its
# class, a remark in parentheses and a colon ("`TextPosition`: kLeft=0", "with FilmFit
# kFillFilmFit=0", "**`MFnAnimCurve::TangentType`** (from ...): kTangentGlobal=0"), perhaps with
# the first version that has it ("(600+) `RendererName`: ...").
NAMED_VALUES = re.compile(r"(?:\((\d+)\+\) )?(?<![\w:])\**`?(?:(\w+)::)?([A-Z]\w*)`?\**"
                          r"(?: \([^()]*\))?:? (?=k\w+=)")
# Values that a version and the later ones add ("700 adds kTangentPlateau=9").
VERSION_ADDS = re.compile(r"(?<![\w/–.-])(\d+) adds (?=k\w+=)")
VERSION_PREFIX = re.compile(r"(?<![\w/–.-])(\d+(?:/\d+)*): ")
PAIR = re.compile(r"\b(k\w+)((?:=k\w+)*)=(k\w+ \((-?\d+)\)|-?0x[0-9a-fA-F]+|-?\d+)(?!\w|\.\d)"
                  r"|\b(k\w+) = (0x[0-9a-fA-F]+|\d+)\b")


def paragraphs(text):
    """(heading, lines) per bullet, paragraph or table row; a bullet's indented continuation
    lines belong to it."""
    heading, current = "", []
    for line in text.splitlines():
        match = HEADING.match(line)
        starts = (match or not line.strip() or line.lstrip().startswith(("- ", "|"))
                  or not line.startswith(" "))
        if starts and current:
            yield heading, current
            current = []
        if match:
            heading = match.group(1)
        elif line.strip():
            current.append(line.strip())
    if current:
        yield heading, current


class Expected:
    """{(class, enumeration or None, enumerator): value or None for absent}, for one version."""

    def __init__(self, api):
        self.api = api
        self.values = {}
        self.origin = {}

    def add(self, owner, enum, name, value, origin):
        key = (owner, enum, name)
        if key in self.values and self.values[key] != value:
            raise Usage("%s and %s disagree on %s::%s for API %s (%s, %s)" % (
                self.origin[key], origin, owner, name, self.api, self.values[key], value))
        self.values[key] = value
        self.origin[key] = origin


def owner_of(heading, classes):
    for token in re.findall(r"\bM\w+", heading):
        if token in classes:
            return token
    return None


def read_facts(path, api, classes, expected):
    origin = os.path.basename(path)
    owner, enum, columns = None, None, None
    last_heading = None
    for heading, lines in paragraphs(read(path)):
        if heading != last_heading:
            last_heading, heading_owner, columns = heading, owner_of(heading, classes), None
            enum_owner, enum = None, None
        text = " ".join(lines)
        # A bullet may open with the class it is about ("- **MFnCamera**: ...").
        lead = re.match(r"^- \*\*(M\w+)\*\*:", text)
        owner = lead.group(1) if lead and lead.group(1) in classes else heading_owner
        if owner is None:
            continue
        if enum_owner != owner:
            enum = None
        if text.startswith("|"):
            # A table of values per version: a column per version or versions ("600 / 650"); a
            # row per enumerator with its value in each column, or a row that lists enumerators
            # with their values ("k2FPS=12, k3FPS=13") and says in each column whether the
            # version has them ("yes", "—").
            cells = [c.strip().strip("`*") for c in text.strip("|").split("|")]
            if cells and cells[0].startswith("enumerator"):
                columns = {i: [v.strip() for v in c.split("/")] for i, c in enumerate(cells)
                           if re.fullmatch(r"\d+( */ *\d+)*", c)}
            elif columns and enum is not None:
                listed = [(m.group(1), int(m.group(2), 0))
                          for m in re.finditer(r"\b(k\w+)=(-?\d+)", cells[0])]
                for index, versions in columns.items():
                    if api not in versions or index >= len(cells):
                        continue
                    cell = cells[index]
                    if re.fullmatch(r"k\w+", cells[0]):
                        value = None if cell in ("—", "-") else int(cell, 0)
                        expected.add(owner, enum, cells[0], value, origin)
                    elif listed:
                        for name, value in listed:
                            expected.add(owner, enum, name,
                                         None if cell in ("—", "-") else value, origin)
            continue
        versions, absent = None, False
        events = [(m.start(), "enum", m) for m in ENUM_NAME.finditer(text)]
        events += [(m.start(), "pair", m) for m in PAIR.finditer(text)]
        events += [(m.start(), "versions", m) for m in VERSION_PREFIX.finditer(text)]
        events += [(m.start(), "adds", m) for m in VERSION_ADDS.finditer(text)]
        events += [(m.start(), "named", m) for m in NAMED_VALUES.finditer(text)]
        for _, kind, match in sorted(events, key=lambda e: e[0]):
            if kind == "enum":
                enum, enum_owner = match.group(1) or "", owner
                versions = None
                absent = False
            elif kind == "named":
                enum = match.group(3)
                if match.group(2):
                    owner = match.group(2)
                enum_owner = owner
                since = match.group(1)
                versions = None if since is None else [api] if int(api) >= int(since) else []
                absent = False
            elif kind == "adds":
                # Before that version the values are absent, not unknown.
                absent = int(api) < int(match.group(1))
            elif kind == "versions":
                versions = match.group(1).split("/")
                absent = False
            elif enum is not None and (versions is None or api in versions):
                if match.group(5):
                    names, value = [match.group(5)], int(match.group(6), 0)
                else:
                    names = [match.group(1)] + [n for n in match.group(2).split("=") if n]
                    value = int(match.group(4) if match.group(4) else match.group(3), 0)
                for name in names:
                    expected.add(owner, enum, name, None if absent else value, origin)


def read_mfn_types(path, expected):
    for number, line in enumerate(read(path).splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.match(r"^(k\w+) = (-?\d+)(\s+\(alias of k\w+\))?$", line)
        if not match:
            raise Usage("%s:%d: expected 'kName = value'" % (path, number))
        expected.add("MFn", "Type", match.group(1), int(match.group(2)),
                     os.path.basename(path))


def probe_lines(keys):
    lines = []
    for index, (owner, enum, name) in enumerate(keys):
        line = "char (*vistrel_e_%d)[%d + %s::%s];" % (index, OFFSET, owner, name)
        if enum:
            line += (' static_assert(__is_same(decltype(%s::%s), %s::%s), "in another '
                     'enumeration");' % (owner, name, owner, enum))
        lines.append(line)
    return lines


def measure(clang, compile_args, classes, keys):
    """{key: value} of the enumerators the headers define as expected, and {key: reason} of
    those the probe refuses (missing, or in another enumeration)."""
    refused = {}
    with tempfile.TemporaryDirectory() as work:
        probe = os.path.join(work, "enum_probe.cpp")
        while True:
            live = [k for k in keys if k not in refused]
            # MTypes.h holds MSpace; MFn.h holds MFn.
            head = ["#if __has_include(<maya/%s.h>)\n#include <maya/%s.h>\n#endif" % (c, c)
                    for c in ["MTypes", "MFn"] + classes]
            first = len("\n".join(head).splitlines()) + 1
            with open(probe, "w", encoding="utf-8") as f:
                f.write("\n".join(head + probe_lines(live)) + "\n")
            command = [clang] + compile_args + [
                "-fsyntax-only", "-ferror-limit=0", "-Xclang", "-ast-dump", "-Xclang",
                "-ast-dump-filter", "-Xclang", "vistrel_e_", probe]
            try:
                result = subprocess.run(command, capture_output=True, text=True, check=False)
            except OSError as error:
                raise Usage("cannot run %s: %s" % (clang, error.strerror))
            failed = {}
            pattern = r"^%s:(\d+):\d+: error: (.*)$" % re.escape(probe)
            for match in re.finditer(pattern, result.stderr, re.M):
                index = int(match.group(1)) - first
                if 0 <= index < len(live):
                    failed.setdefault(live[index], match.group(2))
            if result.returncode == 0 or not failed:
                break
            refused.update(failed)
        if result.returncode != 0:
            sys.stdout.write(result.stderr)
            raise Usage("the probe does not compile against these headers")
    values = {}
    for match in re.finditer(r"vistrel_e_(\d+) 'char \(\*\)\[(\d+)\]'", result.stdout):
        values[live[int(match.group(1))]] = int(match.group(2)) - OFFSET
    return values, refused


def main(argv):
    try:
        if "--" not in argv or argv.index("--") != 4:
            raise Usage("usage: check_enums.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...")
        clang, abi_dir, api = argv[1:4]
        compile_args = argv[5:]
        if not re.fullmatch(r"[0-9]+", api):
            raise Usage("check_enums.py: API_VERSION must be digits, got '%s'" % api)
        # The classes: those laid out, and those with members only (MGlobal).
        sizes = read(os.path.join(abi_dir, "sizes_%s.txt" % api))
        members_path = os.path.join(abi_dir, "members_%s.txt" % api)
        members = read(members_path) if os.path.exists(members_path) else ""
        classes = {line.split("\t")[0] for line in sizes.splitlines() if line.strip()}
        classes |= set(re.findall(r" \[(\w+); (?:public|protected|private|friend); ", members))
        classes = sorted(classes)
        expected = Expected(api)
        read_mfn_types(os.path.join(abi_dir, "mfn_type_%s.txt" % api), expected)
        facts = sorted(f for f in os.listdir(abi_dir) if re.fullmatch(r"FACTS.*\.md", f))
        if not facts:
            raise Usage("check_enums.py: no FACTS*.md in %s" % abi_dir)
        for name in facts:
            read_facts(os.path.join(abi_dir, name), api, classes, expected)
        keys = sorted(expected.values, key=lambda k: (k[0], k[1] or "", k[2]))
        values, refused = measure(clang, compile_args, classes, keys)
    except Usage as error:
        print(error, file=sys.stderr)
        return 2

    failures = []
    for key in keys:
        owner, enum, name = key
        want = expected.values[key]
        where = "%s::%s" % (owner, name)
        of = " of %s::%s" % (owner, enum) if enum else ""
        if want is None:
            if key not in refused:
                failures.append("%s: declared, but the host's %s has no such enumerator" %
                                (where, expected.origin[key]))
        elif key in refused:
            failures.append("%s%s: %s (expected %d, %s)" % (where, of, refused[key], want,
                                                           expected.origin[key]))
        elif values.get(key) != want:
            failures.append("%s%s: is %s, expected %d (%s)" % (where, of, values.get(key), want,
                                                              expected.origin[key]))
    for line in failures:
        print("API %s: %s" % (api, line))
    if failures:
        print("API %s: %d of %d enumerators differ from %s" % (api, len(failures), len(keys),
                                                                abi_dir))
        return 1
    enums = {(k[0], k[1]) for k in keys}
    print("API %s: %d enumerators of %d enumerations agree with %s" % (api, len(keys), len(enums),
                                                                     abi_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
