#!/usr/bin/python3
"""Reads a running program's windows through AT-SPI, as a screen reader does, and prints one
line per accessible object: its depth, role and name, tab-separated.
Usage: read_window.py PID   (the program's process id)"""
import sys
import time

import pyatspi


def find_application(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def walk(node, depth):
    try:
        role, name, count = node.getRoleName(), node.name or "", node.childCount
    except Exception as error:
        print("unreadable object:", error, file=sys.stderr)
        return
    print(f"{depth}\t{role}\t{name}")
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception as error:
            print("unreadable child:", error, file=sys.stderr)
            continue
        if child is not None:
            walk(child, depth + 1)


app = find_application(int(sys.argv[1]))
if app is None:
    print("no accessible application with process id", sys.argv[1], file=sys.stderr)
    sys.exit(1)
walk(app, 0)
