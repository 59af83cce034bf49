#!/usr/bin/env python3
"""Makes the downloads with CPack into a folder of their own and holds each to what a user is
promised: the ZIP holds exactly its folder, its .mll and its README.txt; the .mll is the build's,
byte for byte; README.txt names its own host version, module and the project's version, and no
other host's, its title underlined to its length, no line wider than 76 columns, with Windows
line endings throughout. Unpacks each .mll for the Wine runs.

usage: check_packages.py CPACK CONFIG PACKAGE_DIR UNPACK_DIR VERSION NAME|HOST|API|MLL...
"""
import pathlib
import shutil
import subprocess
import sys
import zipfile


class PackageError(Exception):
    """What a package breaks of its promise, in one line."""


def fail(message):
    raise PackageError(message)


def check_readme(text, name, host, api, version, other_hosts):
    if b"\n" in text.replace(b"\r\n", b"") or b"\r" in text.replace(b"\r\n", b""):
        fail(f"{name}: README.txt has a line ending that is not CRLF")
    try:
        readme = text.decode("ascii")
    except UnicodeDecodeError as error:
        fail(f"{name}: README.txt is not plain ASCII ({error})")
    lines = readme.split("\r\n")
    if lines[0] != f"vistrel {version} for Maya {host} on Windows":
        fail(f"{name}: README.txt's title is {lines[0]!r}")
    underline = lines[1] if len(lines) > 1 else ""
    if underline != "=" * len(lines[0]):
        fail(f"{name}: README.txt's title is {len(lines[0])} columns and its underline "
             f"{underline!r} is not as many '='")
    for wanted in (f"{name}.mll", f"(API {api})", "Plug-in Manager", "auto load",
                   "MAYA_PLUG_IN_PATH", "Maya.env", "vistrelFrustum", "Undo",
                   "Windows 2000 and Windows XP", "Vistrel menu"):
        if wanted not in readme:
            fail(f"{name}: README.txt does not say {wanted!r}")
    for other in other_hosts:
        if f"Maya {other}" in readme or f"maya\\{other}" in readme:
            fail(f"{name}: README.txt names Maya {other}, another host version")
    long_lines = [line for line in lines if len(line) > 76]
    if long_lines:
        fail(f"{name}: README.txt has lines wider than 76 columns: {long_lines[0]!r}")


def check_package(path, name, host, api, mll, version, other_hosts):
    """Holds the ZIP at path to its promise; returns the .mll it holds."""
    folder = path.name[: -len(".zip")]
    with zipfile.ZipFile(path) as archive:
        entries = archive.infolist()
        print(path.name)
        for entry in entries:
            print(f"  {entry.file_size:8d}  {entry.filename}")
        listed = sorted(entry.filename for entry in entries)
        wanted = sorted([f"{folder}/", f"{folder}/README.txt", f"{folder}/{name}.mll"])
        if listed != wanted:
            fail(f"{path.name} holds {listed}, not {wanted}")
        module = archive.read(f"{folder}/{name}.mll")
        if module != pathlib.Path(mll).read_bytes():
            fail(f"{path.name}: {name}.mll differs from the build's {mll}")
        check_readme(archive.read(f"{folder}/README.txt"), name, host, api, version,
                     other_hosts)
    return module


def main(argv):
    if len(argv) < 7:
        fail(__doc__.strip().splitlines()[-1])
    cpack, config, package_dir, unpack_dir, version = argv[1:6]
    rows = [row.split("|") for row in argv[6:]]
    package_dir = pathlib.Path(package_dir)
    unpack_dir = pathlib.Path(unpack_dir)
    shutil.rmtree(package_dir, ignore_errors=True)
    shutil.rmtree(unpack_dir, ignore_errors=True)
    made = subprocess.run([cpack, "--config", config, "-B", str(package_dir)],
                          capture_output=True, text=True)
    if made.returncode != 0:
        fail(f"cpack failed: {made.stdout}{made.stderr}")

    expected = {f"vistrel-{version}-maya{host}-win32.zip": (name, host, api, mll)
                for name, host, api, mll in rows}
    found = sorted(p.name for p in package_dir.glob("*.zip"))
    if found != sorted(expected):
        fail(f"the packages are {found}, not {sorted(expected)}")
    hosts = [host for _, host, _, _ in rows]
    for zip_name in sorted(expected):
        name, host, api, mll = expected[zip_name]
        module = check_package(package_dir / zip_name, name, host, api, mll, version,
                               [other for other in hosts if other != host])
        target = unpack_dir / name
        target.mkdir(parents=True)
        (target / f"{name}.mll").write_bytes(module)
    print(f"{len(expected)} packages as promised")


if __name__ == "__main__":
    try:
        main(sys.argv)
    except PackageError as error:
        print(f"check_packages: {error}", file=sys.stderr)
        sys.exit(1)
