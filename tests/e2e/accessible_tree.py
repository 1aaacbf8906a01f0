#!/usr/bin/python3
"""Prints the accessible tree of one running program as a screen reader sees it over AT-SPI.

    accessible_tree.py PID SECONDS WORD

Waits up to SECONDS for the program with process id PID to show an accessible whose name
contains WORD, then prints one line per accessible: its role, a tab and its name (or its text
when it has no name). Exit status 0 when found, 3 when the program's tree never showed WORD,
4 when pyatspi is missing.
"""
import sys
import time

try:
    import pyatspi
except ImportError:
    sys.exit(4)


def walk(node, lines, depth=0):
    if node is None or depth > 30:
        return
    name = node.name or ""
    if not name:
        try:
            text = node.queryText()
            name = text.getText(0, text.characterCount)
        except (NotImplementedError, AttributeError, Exception):
            name = ""
    lines.append(f"{node.getRoleName()}\t{name}")
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), lines, depth + 1)


def main():
    pid, seconds, word = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    deadline = time.monotonic() + seconds
    lines = []
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is None or app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            lines = []
            walk(app, lines)
            if any(word in line for line in lines):
                print("\n".join(lines))
                return 0
        time.sleep(0.5)
    print("\n".join(lines))
    return 3


if __name__ == "__main__":
    sys.exit(main())
