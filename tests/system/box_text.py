#!/usr/bin/env python3
"""Prints the text of the one text box shown by the program with process id PID, as the accessibility tree
gives it to a screen reader: the committed text, without what an input method is still composing.

Usage: box_text.py PID. Exits with 1 when the program or a single shown box cannot be found."""
import sys

import pyatspi


def shown_boxes(node):
    if node is None:
        return
    if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_SHOWING):
        yield node
    for child in node:
        yield from shown_boxes(child)


def main():
    pid = int(sys.argv[1])
    try:
        apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.get_process_id() == pid]
        boxes = [box for app in apps for box in shown_boxes(app)]
        if len(boxes) != 1:
            print(f"{len(boxes)} text boxes shown by process {pid}", file=sys.stderr)
            return 1
        print(boxes[0].queryText().getText(0, -1))
        return 0
    except Exception as error:  # the tree changes while windows open and close: the caller asks again
        print(f"cannot read the accessibility tree of process {pid}: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
