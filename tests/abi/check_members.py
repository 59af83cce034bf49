#!/usr/bin/env python3
"""Checks the members that headers declare against the host's, for one API version.

    check_members.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...

Compiles a probe in Microsoft mode with COMPILE_ARGS that includes maya/<Class>.h, where it
exists, for every class that ABI_DIR/members_<api>.txt names, and reads the Microsoft-mangled name
of every member each class declares from clang's JSON AST dump. The mangled name carries what
the host's DLLs bind: the name, the parameter and return types, const, static, virtual and the
access. Then, class by class, with the expected values from ABI_DIR only:
- every member members_<api>.txt lists for the class is declared, in the order listed, with the
  default arguments listed (as the list writes them: 0 for NULL, True and False, a named
  constant by its name);
- every other member function or static data member the class declares is one that the class's
  DLL exports (exports/<api>/<Dll>.dll.txt): the facts do not list every member of every class,
  but the host's DLL exports every member its headers declare.
Friends are checked where the list names them. Each mismatch prints the class and the member;
exit 1. Bad arguments: one line, exit 2.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

from abi_files import Usage, read

ROW = re.compile(r"^([^\t]+)\t([^\t]+)\t(.*) \[(\w+); (public|protected|private|friend); "
                 r"[^;]+; (.*); [^;\]]+\]$")
# The access letter of a non-virtual member function's Microsoft-mangled name, and the letter of
# the same access for a virtual one.
VIRTUAL_CODES = {"Q": "U", "I": "M", "A": "E"}
MEMBER_KINDS = ("CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl",
                "VarDecl")


def expected_members(path):
    """{class: [(mangled, declaration)]} in the listed order, and {class: dll}."""
    members, dlls = {}, {}
    for number, line in enumerate(read(path).splitlines(), 1):
        if not line.strip():
            continue
        match = ROW.match(line)
        if not match:
            raise Usage("%s:%d: not a member row" % (path, number))
        dll, mangled, _, owner, _, declaration = match.groups()
        members.setdefault(owner, []).append((mangled, declaration))
        dlls.setdefault(owner, dll)
    return members, dlls


def exported_names(abi_dir, api, dll):
    path = os.path.join(abi_dir, "exports", api, "%s.txt" % dll)
    return {line.split("\t")[0] for line in read(path).splitlines() if line.strip()}


def default_text(expression):
    """A default argument as members_<api>.txt writes it."""
    kind = expression.get("kind")
    if kind == "CXXBoolLiteralExpr":
        return "True" if expression.get("value") else "False"
    if kind in ("IntegerLiteral", "StringLiteral"):
        return str(expression.get("value"))
    if kind == "FloatingLiteral":
        value = float(expression.get("value"))
        return "%d" % value if value == int(value) else repr(value)
    if kind == "DeclRefExpr":
        return expression["referencedDecl"]["name"]
    for child in expression.get("inner", []):
        text = default_text(child)
        if text is not None:
            return text
    return None


def same_defaults(declared, listed):
    """The list writes a floating default as the host's header spells it (1.0E-10); clang gives
    the value, so numbers are compared as numbers."""
    def same(a, b):
        if a == b:
            return True
        try:
            return float(a) == float(b)
        except (TypeError, ValueError):
            return False
    return len(declared) == len(listed) and all(same(a, b) for a, b in zip(declared, listed))


def defaults_of(node):
    return [default_text(p["inner"][0]) for p in node.get("inner", [])
            if p.get("kind") == "ParmVarDecl" and p.get("init")]


def destructor_name(owner, node, virtual):
    """clang's JSON names a destructor by its vbase variant (??_D), which the DLLs do not export;
    the base destructor's name (??1) has that variant's access and the virtual-ness."""
    match = re.match(r"^\?\?_D\w+@@([QIA])AEXXZ$", node.get("mangledName", ""))
    if not match:
        return node.get("mangledName", "~" + owner)
    code = VIRTUAL_CODES[match.group(1)] if virtual else match.group(1)
    return "??1%s@@%sAE@XZ" % (owner, code)


def declared_members(ast, classes):
    """{class: [(mangled, kind, defaults)]} for the complete definitions of the given classes."""
    found = {}
    # Whether a class's destructor is virtual: declared so, or through a base.
    virtual_destructor = {}

    def walk(node):
        if node.get("kind") == "CXXRecordDecl" and node.get("completeDefinition"):
            bases = [b.get("type", {}).get("qualType") for b in node.get("bases", [])]
            virtual_destructor[node.get("name")] = any(virtual_destructor.get(b) for b in bases) or any(
                m.get("kind") == "CXXDestructorDecl" and m.get("virtual")
                for m in node.get("inner", []))
        if (node.get("kind") == "CXXRecordDecl" and node.get("name") in classes
                and node.get("completeDefinition") and node["name"] not in found):
            owner = node["name"]
            declared = []
            for member in node.get("inner", []):
                if member.get("isImplicit"):
                    continue
                kind = member.get("kind")
                if kind == "CXXDestructorDecl":
                    declared.append((destructor_name(owner, member, virtual_destructor[owner]),
                                     kind, []))
                elif kind in MEMBER_KINDS and member.get("mangledName"):
                    declared.append((member["mangledName"], kind, defaults_of(member)))
                elif kind == "FriendDecl":
                    for friend in member.get("inner", []):
                        if friend.get("kind") == "FunctionDecl" and friend.get("mangledName"):
                            declared.append((friend["mangledName"], "friend", defaults_of(friend)))
            found[owner] = declared
            return
        for child in node.get("inner", []):
            walk(child)

    walk(ast)
    return found


def main(argv):
    try:
        if "--" not in argv or argv.index("--") != 4:
            raise Usage("usage: check_members.py CLANG ABI_DIR API_VERSION -- COMPILE_ARGS...")
        clang, abi_dir, api = argv[1:4]
        compile_args = argv[5:]
        if not re.fullmatch(r"[0-9]+", api):
            raise Usage("check_members.py: API_VERSION must be digits, got '%s'" % api)
        expected, dlls = expected_members(os.path.join(abi_dir, "members_%s.txt" % api))
        if not expected:
            raise Usage("check_members.py: %s lists no members for API %s" % (abi_dir, api))
        exports = {dll: exported_names(abi_dir, api, dll) for dll in set(dlls.values())}
        with tempfile.TemporaryDirectory() as work:
            probe = os.path.join(work, "members_probe.cpp")
            with open(probe, "w", encoding="utf-8") as f:
                # A class may be declared in another's header (MMeshIsectAccelParams in
                # MFnMesh.h); one that no header declares is reported below.
                f.write("".join("#if __has_include(<maya/%s.h>)\n#include <maya/%s.h>\n#endif\n"
                                % (c, c) for c in sorted(expected)))
            command = [clang] + compile_args + ["-fsyntax-only", "-Xclang", "-ast-dump=json",
                                                probe]
            try:
                result = subprocess.run(command, capture_output=True, text=True, check=False)
            except OSError as error:
                raise Usage("cannot run %s: %s" % (clang, error.strerror))
    except Usage as error:
        print(error, file=sys.stderr)
        return 2
    if result.returncode != 0:
        sys.stdout.write(result.stderr)
        print("API %s: the probe does not compile against these headers" % api)
        return 1
    declared = declared_members(json.loads(result.stdout), set(expected))

    failures = []
    for owner in sorted(expected):
        if owner not in declared:
            failures.append("%s: not defined by the headers" % owner)
            continue
        want = [name for name, _ in expected[owner]]
        text = dict(expected[owner])
        got = [name for name, _, _ in declared[owner]]
        for name in want:
            if name not in got:
                failures.append("%s: %s is not declared (%s)" % (owner, text[name], name))
        for name, _, defaults in declared[owner]:
            if name in text and not same_defaults(defaults, re.findall(r" = ([^,)]*)", text[name])):
                failures.append("%s: %s is declared with the default arguments %s" %
                                (owner, text[name], ", ".join(defaults) or "none"))
        listed = [name for name in got if name in text]
        present = [name for name in want if name in got]
        if listed != present:
            for position, (a, b) in enumerate(zip(present, listed)):
                if a != b:
                    failures.append("%s: member %d is %s, but the host declares %s there" %
                                    (owner, position + 1, b, text[a]))
                    break
        dll = dlls[owner]
        for name, kind, _ in declared[owner]:
            if name not in text and kind != "friend" and name not in exports[dll]:
                failures.append("%s: declares %s, which %s does not export" % (owner, name, dll))

    for line in failures:
        print("API %s: %s" % (api, line))
    if failures:
        print("API %s: %d mismatches with %s" % (api, len(failures), abi_dir))
        return 1
    print("API %s: the %d members of %d classes that %s lists are declared, in order, with their "
          "default arguments, and every other member declared is exported" % (api, sum(len(m) for m in expected.values()),
                                                  len(expected), abi_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
