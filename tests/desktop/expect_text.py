# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until the gas box or the temperature box of the program's window holds the given
text, as its accessible text interface tells: what a row picked in the gas list, or a key typed
in the box, has put there. The window has one of each, found by role: the gas box's name is the
gas it shows once it shows one.

usage: expect_text.py PID gas|temperature TEXT SECONDS
Exits 1 with what the box held when the text has not come within SECONDS.
"""

import sys
import time

import pyatspi

from press_action import fail, window_of


def text_of(control):
    if control.getRole() == pyatspi.ROLE_COMBO_BOX:
        control = next(child for child in control if child.getRole() == pyatspi.ROLE_TEXT)
    text = control.queryText()
    return text.getText(0, text.characterCount)


ROLES = {"gas": pyatspi.ROLE_COMBO_BOX, "temperature": pyatspi.ROLE_TEXT}


def main():
    if len(sys.argv) != 5 or sys.argv[2] not in ROLES:
        fail("usage: expect_text.py PID gas|temperature TEXT SECONDS")
    pid, name, wanted, seconds = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    end = time.monotonic() + seconds
    window = window_of(pid)
    controls = [child for child in window if child.getRole() == ROLES[name]]
    if len(controls) != 1:
        fail(f"the window has {len(controls)} {name} boxes")
    while True:
        held = text_of(controls[0])
        if held == wanted:
            return
        if time.monotonic() >= end:
            fail(f"the {name} box holds '{held}' after {seconds:g} s, expected '{wanted}'")
        time.sleep(0.05)


if __name__ == "__main__":
    main()
