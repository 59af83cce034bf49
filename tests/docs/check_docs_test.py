#!/usr/bin/env python3
"""scripts/check-docs.sh fed copies of the checkout's README.md and docs/, each with one fault
planted: the copy as it is passes, and each fault fails the check with a line that names it."""
import os
import shutil
import subprocess
import sys
import tempfile

root = sys.argv[1]
script = os.path.join(root, "scripts", "check-docs.sh")

# (what is planted, file, text replaced, replacement, what the check must say)
cases = [
    ("a link to a page that is not there", "README.md", "(docs/testing.md)",
     "(docs/testing-page.md)", "'docs/testing-page.md' names no file"),
    ("a picture that is not there", "README.md", "(docs/vistrel-view.png)",
     "(docs/vistrel-viewer.png)", "'docs/vistrel-viewer.png' names no file"),
    ("a link up from docs/ that misses", "docs/the-node.md", "(../README.md#",
     "(README.md#", "'README.md#the-nodes-attributes' names no file"),
    ("an anchor no heading has", "docs/the-node.md", "#the-nodes-attributes",
     "#the-attributes", "names no heading of README.md"),
    ("a script of the checkout that is not there", "README.md", "scripts/test.sh    #",
     "scripts/tests.sh   #", "scripts/tests.sh is not in the checkout"),
    ("a preset that is not there", "README.md", "scripts/build.sh   #",
     "cmake --preset windowz\n#", "windowz is not a preset of CMakePresets.json"),
]


def copy_of_checkout(to):
    shutil.copy(os.path.join(root, "README.md"), to)
    shutil.copy(os.path.join(root, "CMakePresets.json"), to)
    for folder in ("docs", "scripts"):
        shutil.copytree(os.path.join(root, folder), os.path.join(to, folder))
    # The README's other links lead outside README.md and docs/; they are there in the checkout.
    for name in ("RELIABILITY.md",):
        shutil.copy(os.path.join(root, name), to)
    for folder in ("bench", "msvc"):
        os.makedirs(os.path.join(to, folder))
        shutil.copy(os.path.join(root, folder, "README.md"), os.path.join(to, folder))


def run(tree):
    return subprocess.run([script, tree], capture_output=True, text=True)


failures = []
with tempfile.TemporaryDirectory() as clean:
    copy_of_checkout(clean)
    result = run(clean)
    if result.returncode != 0:
        failures.append(f"the copy as it is: exit {result.returncode}: {result.stdout.strip()}")
for reason, name, old, new, wanted in cases:
    with tempfile.TemporaryDirectory() as tree:
        copy_of_checkout(tree)
        path = os.path.join(tree, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if old not in text:
            failures.append(f"{reason}: {name} has no {old!r} to plant the fault in")
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))
        result = run(tree)
        if result.returncode == 0:
            failures.append(f"{reason}: passed")
        elif wanted not in result.stdout:
            failures.append(f"{reason}: said {result.stdout.strip()!r}, not {wanted!r}")

for failure in failures:
    print(f"check_docs_test: {failure}")
sys.exit(1 if failures else 0)
