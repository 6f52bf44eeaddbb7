#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the editor's accessibility tree as a screen reader sees it over AT-SPI,
and exits 1 when a focusable control has no name.

Run inside a session bus, with the editor started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, e.g. tools/atspi-run.sh."""
import sys
import time

import pyatspi

APP = sys.argv[1] if len(sys.argv) > 1 else "TvxPlayListEditor"
# Rows and cells are named by what they show; the controls are what Tab reaches.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SPIN_BUTTON,
}


def find_app():
    for _ in range(50):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and APP in (app.name or ""):
                return app
        time.sleep(0.2)
    return None


def walk(node, depth, problems, limit=400):
    if node is None or depth > 30:
        return
    state = node.getState()
    role = node.getRoleName()
    name = node.name or ""
    description = node.description or ""
    marks = []
    if state.contains(pyatspi.STATE_FOCUSABLE):
        marks.append("focusable")
    print("%s%s %r%s%s" % ("  " * depth, role, name, " desc=%r" % description if description else "",
                            " [" + ",".join(marks) + "]" if marks else ""))
    if node.getRole() in CONTROL_ROLES and state.contains(pyatspi.STATE_FOCUSABLE) and not name.strip():
        problems.append("%s without a name (parent %r)" % (role, node.parent.name if node.parent else ""))
    for i, child in enumerate(node):
        if i >= limit:
            print("%s..." % ("  " * (depth + 1)))
            break
        walk(child, depth + 1, problems)


def main():
    app = find_app()
    if app is None:
        print("no application %r on the accessibility bus" % APP)
        return 2
    problems = []
    walk(app, 0, problems)
    print()
    print("\n".join(problems) if problems else "every focusable control has a name")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
