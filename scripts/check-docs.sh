#!/usr/bin/env bash
# Checks that the front door still leads into the house:
# - every relative link and picture in README.md and docs/*.md names a file that exists, and a
#   "#heading" after it one of that file's headings (as GitHub makes their anchors);
# - every command in a shell block of README.md names a script of the checkout, a preset of
#   CMakePresets.json (cmake and ctest --preset), or a program on PATH.
#   scripts/check-docs.sh [ROOT]      (ROOT: the checkout, by default this script's)
# Prints one line per fault and exits 1 if there is any.
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
exec python3 - "$root" <<'PY'
import json
import os
import re
import shutil
import sys

root = sys.argv[1]
faults = []


def anchors(path):
    """The anchors GitHub gives a Markdown file's headings."""
    found = set()
    with open(path, encoding="utf-8") as f:
        in_code = False
        for line in f:
            if line.startswith("```"):
                in_code = not in_code
            if in_code or not line.startswith("#"):
                continue
            text = line.lstrip("#").strip().lower().replace("`", "")
            slug = re.sub(r"[^\w\- ]", "", text).replace(" ", "-")
            found.add(slug)
    return found


def markdown_files():
    files = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        files += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    return files


link = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
for path in markdown_files():
    name = os.path.relpath(path, root)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    in_code = False
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            in_code = not in_code
            continue
        if in_code:
            continue
        for target in link.findall(line):
            if re.match(r"^[a-z]+:", target):
                continue  # a web address: not ours to check offline
            file_part, _, anchor = target.partition("#")
            resolved = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
            if not os.path.exists(resolved):
                faults.append(f"{name}:{number}: the link {target!r} names no file")
            elif anchor and resolved.endswith(".md") and anchor not in anchors(resolved):
                faults.append(f"{name}:{number}: the link {target!r} names no heading of {os.path.relpath(resolved, root)}")

with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as f:
    presets = {p["name"] for p in json.load(f).get("configurePresets", [])}

readme = os.path.join(root, "README.md")
with open(readme, encoding="utf-8") as f:
    lines = f.read().split("\n")
in_shell = False
command = ""
for number, line in enumerate(lines, 1):
    stripped = line.strip()
    if stripped.startswith("```"):
        in_shell = stripped in ("```sh", "```bash", "```shell") if not in_shell else False
        continue
    if not in_shell:
        continue
    command += stripped.split("#", 1)[0].rstrip()
    if command.endswith("\\"):
        command = command[:-1] + " "
        continue
    words, command = command.split(), ""
    if not words:
        continue
    program = words[0]
    if "/" in program:
        if not os.path.exists(os.path.join(root, program)):
            faults.append(f"README.md:{number}: {program} is not in the checkout")
    elif shutil.which(program) is None:
        faults.append(f"README.md:{number}: {program} is not a program on PATH")
    if program in ("cmake", "ctest") and "--preset" in words:
        at = words.index("--preset")
        if at + 1 >= len(words) or words[at + 1] not in presets:
            wanted = words[at + 1] if at + 1 < len(words) else "(none)"
            faults.append(f"README.md:{number}: {wanted} is not a preset of CMakePresets.json")

for fault in faults:
    print(f"check-docs: {fault}")
sys.exit(1 if faults else 0)
PY
