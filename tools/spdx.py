#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the project names its licence in its first line (after
a script's #! line, or an XML declaration): "SPDX-License-Identifier:
GPL-3.0-or-later", in the file's own comment syntax.

  tools/spdx.py          lists the files without it and fails
  tools/spdx.py --fix    adds it to them"""
import subprocess
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
UNTOUCHED = set()


def comment(path):
    name = path.rsplit("/", 1)[-1]
    if name.endswith((".cpp", ".h", ".rc.in")):
        return "// " + TAG
    if name in ("CMakeLists.txt", "Makefile", "run") or name.endswith((".cmake", ".sh", ".py", ".desktop")):
        return "# " + TAG
    if name.endswith(".nsh"):
        return "; " + TAG
    if name.endswith(".1"):
        return '.\\" ' + TAG
    if name.endswith((".xml", ".manifest.in")) and "metainfo" not in name:
        return "<!-- " + TAG + " -->"
    return None


def where(lines):
    """The line the tag goes before: after a #! line or an XML declaration."""
    if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")):
        return 1
    return 0


def main():
    fix = "--fix" in sys.argv[1:]
    files = subprocess.run(["git", "ls-files"], check=True, capture_output=True, text=True).stdout.split()
    missing = []
    for path in files:
        line = comment(path)
        if line is None or path in UNTOUCHED:
            continue
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        lines = text.splitlines(keepends=True)
        at = where(lines)
        if len(lines) > at and TAG in lines[at]:
            continue
        missing.append(path)
        if fix:
            lines.insert(at, line + "\n")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write("".join(lines))
    if missing and not fix:
        print("without an SPDX line at the top:\n  " + "\n  ".join(missing), file=sys.stderr)
        return 1
    if fix:
        print(f"spdx: added to {len(missing)} files")
    else:
        print(f"spdx: every source file names its licence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
