# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a button of the program's window through its accessible Press action, as a screen
reader's command to perform an object's default action does, and nothing else: the focus and the
pointer stay where they are.

usage: press_action.py PID NAME
Exits 1 with the reason when the program, the button or its action is not found.
"""

import os
import sys
import time

import pyatspi

# The suite's factor for slow machines, by which every bound on a wait is multiplied.
TIME_SCALE = int(os.environ.get("LGC_TEST_TIME_SCALE", "1"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def window_of(pid):
    end = time.monotonic() + 15.0 * TIME_SCALE
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app[0]
            except Exception:  # an application that went away while being asked
                pass
        time.sleep(0.1)
    fail("the program never appeared on the accessibility bus")


def main():
    if len(sys.argv) != 3:
        fail("usage: press_action.py PID NAME")
    pid, name = int(sys.argv[1]), sys.argv[2]
    window = window_of(pid)
    buttons = [child for child in window
               if child.name == name and child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) != 1:
        fail(f"the window has {len(buttons)} buttons named {name}")
    action = buttons[0].queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            if not action.doAction(i):
                fail(f"the Press action of {name} failed")
            return
    fail(f"{name} offers no Press action")


if __name__ == "__main__":
    main()
