#!/usr/bin/env python3
"""Writes a .def file from one of the host's export lists, for an import library that holds
exactly the names the host's DLL exports:

    exports_to_def.py EXPORT_LIST DLL_NAME OUTPUT

An export list line is the mangled name, a tab, and its signature; a signature without a
parameter list is data (static members, vftables), which the .def marks DATA so that only its
__imp_ name exists, as for the host's own import library.
"""
import sys


def main(argv):
    if len(argv) != 4:
        print("usage: exports_to_def.py EXPORT_LIST DLL_NAME OUTPUT", file=sys.stderr)
        return 2
    source, dll, output = argv[1:]
    try:
        with open(source, encoding="utf-8") as listing:
            rows = [line.rstrip("\n").split("\t") for line in listing if line.strip()]
    except OSError as error:
        print("cannot read %s: %s" % (source, error.strerror), file=sys.stderr)
        return 2
    bad = [i + 1 for i, row in enumerate(rows) if len(row) < 2 or not row[0]]
    if bad:
        print("%s:%d: expected a name, a tab and a signature" % (source, bad[0]), file=sys.stderr)
        return 2
    lines = ["LIBRARY %s" % dll, "EXPORTS"]
    lines += [name if "(" in signature else name + " DATA" for name, signature, *_ in rows]
    try:
        with open(output, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    except OSError as error:
        print("cannot write %s: %s" % (output, error.strerror), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
