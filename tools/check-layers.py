#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source includes a header of a folder its own CMake target does not link.

Each product folder is one static library (or, for programs/, the executables); the
folders it may include are its own and those of the project libraries its CMakeLists.txt
links, followed through their links. So the layer rules live in one place, the build,
and this check keeps the includes honest to them.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LINK = re.compile(r"target_link_libraries\(\s*([\w-]+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)


def project_folders():
    """Folders that hold a project library or program: name -> the project targets linked."""
    folders = {}
    for cmake in sorted(ROOT.glob("*/CMakeLists.txt")):
        folder = cmake.parent.name
        if folder in ("tests", "bench", "fuzz", "packaging", "tools"):
            continue
        links = set()
        for _, args in LINK.findall(cmake.read_text(encoding="utf-8")):
            links.update(re.findall(r"\btvx_(\w+)", args))
        links.discard("settings")
        folders[folder] = links
    return folders


def allowed(folders, folder):
    """The folder itself and every project folder its target reaches through its links."""
    seen, todo = {folder}, list(folders.get(folder, ()))
    while todo:
        linked = todo.pop()
        # A target is named after its folder (tvx_platform in platform/).
        if linked not in seen and linked in folders:
            seen.add(linked)
            todo.extend(folders[linked])
    return seen


def main():
    folders = project_folders()
    faults = []
    for folder in folders:
        may = allowed(folders, folder)
        for source in sorted((ROOT / folder).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target in folders and target not in may:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{source.relative_to(ROOT)}:{line}: includes {target}/, "
                                  f"which {folder}/ does not link (it may include {', '.join(sorted(may))})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"layers: {len(folders)} folders, every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
