#!/usr/bin/env python3
"""check_packages.py fed packages that break one promise each: every one is refused with its
reason, and the package as the build makes it passes. The README.txt is packaging/README.txt.in
filled in as the build fills it, so the real text is held to the checks too.

usage: check_packages_test.py README_TXT_IN
"""
import pathlib
import re
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_packages  # noqa: E402

NAME, HOST, API, VERSION = "vistrel_win_7", "7.0", "700", "2.5"
OTHER_HOSTS = ["5.0", "6.0", "6.5"]
TEMPLATE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "")
MODULE = b"MZ\x90\x00" + bytes(range(256)) * 4


def readme_lines():
    title = f"vistrel {VERSION} for Maya {HOST} on Windows"
    values = {"VISTREL_VERSION": VERSION, "VISTREL_HOST_VERSION": HOST, "VISTREL_MODULE": NAME,
              "VISTREL_API_VERSION": API, "VISTREL_TITLE_UNDERLINE": "=" * len(title)}
    text = re.sub(r"@([A-Z_]+)@", lambda m: values[m.group(1)], TEMPLATE.read_text())
    return text.split("\n")


def crlf(lines):
    return "\r\n".join(lines).encode("ascii")


def with_line(lines, line):
    return lines[:5] + [line] + lines[5:]


# Each case: why, a change to the package's (readme lines, module bytes, extra entries), and the
# words of the refusal (None: it passes).
CASES = [
    ("as the build makes it", lambda r, m: (crlf(r), m, {}), None),
    ("a line of exactly 76 columns", lambda r, m: (crlf(with_line(r, "x" * 76)), m, {}), None),
    ("a line of 77 columns", lambda r, m: (crlf(with_line(r, "x" * 77)), m, {}),
     "lines wider than 76 columns"),
    ("a .mll one byte off the build's", lambda r, m: (crlf(r), m[:-1] + b"\x01", {}),
     "vistrel_win_7.mll differs from the build's"),
    ("a .mll cut short", lambda r, m: (crlf(r), m[:-16], {}),
     "vistrel_win_7.mll differs from the build's"),
    ("a title underline two '=' too long",
     lambda r, m: (crlf([r[0], r[1] + "=="] + r[2:]), m, {}), "its underline"),
    ("a title underline one '=' short", lambda r, m: (crlf([r[0], r[1][:-1]] + r[2:]), m, {}),
     "its underline"),
    ("a bare line feed", lambda r, m: (crlf(r[:3]) + b"\n" + crlf(r[3:]), m, {}), "not CRLF"),
    ("a file besides", lambda r, m: (crlf(r), m, {"notes.txt": b"x"}), "holds"),
]


class CheckPackagesTest(unittest.TestCase):
    def test_each_broken_promise_is_refused(self):
        lines = readme_lines()
        self.assertGreater(len(lines), 20, f"{TEMPLATE} read as too short a README")
        for why, change, refusal in CASES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                folder = pathlib.Path(folder)
                build_mll = folder / f"{NAME}.mll"
                build_mll.write_bytes(MODULE)
                readme, module, extra = change(lines, MODULE)
                package = f"vistrel-{VERSION}-maya{HOST}-win32"
                path = folder / f"{package}.zip"
                with zipfile.ZipFile(path, "w") as archive:
                    archive.writestr(f"{package}/", b"")
                    archive.writestr(f"{package}/{NAME}.mll", module)
                    archive.writestr(f"{package}/README.txt", readme)
                    for entry, data in extra.items():
                        archive.writestr(f"{package}/{entry}", data)
                try:
                    check_packages.check_package(path, NAME, HOST, API, str(build_mll), VERSION,
                                                 OTHER_HOSTS)
                    said = None
                except check_packages.PackageError as error:
                    said = str(error)
                if refusal is None:
                    self.assertIsNone(said, f"{why}: refused")
                else:
                    self.assertIsNotNone(said, f"{why}: passed")
                    self.assertIn(refusal, said, f"{why}: the refusal")


if __name__ == "__main__":
    unittest.main()
