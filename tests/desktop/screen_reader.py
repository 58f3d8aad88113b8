# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader finds it over AT-SPI: the window by its drawn title, the
controls and hot spots by name, no highlight pictures; gas and temperature typed through the
text interfaces, the calculate button pressed through its action, the results and messages read
back from the fields' names, as a screen reader speaks a label, the change events that tell of
each new name, and the one sentence each calculation tells: an announcement from Qt 6.8 on, a
notification that comes to show before.

usage: screen_reader.py PID QT_VERSION
Prints what it read; exits 1 with the reason on the first thing that is not as expected.
"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

# The suite's factor for slow machines, by which every bound on a wait is multiplied.
TIME_SCALE = int(os.environ.get("LGC_TEST_TIME_SCALE", "1"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events that have come in reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def within(condition, seconds):
    """Whether the condition comes true within the seconds of the clock."""
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= end:
            return False
        pump(0.05)
    return True


def wait_for(condition, seconds=5.0):
    """A wait bounded by the seconds, times the scale."""
    return within(condition, seconds * TIME_SCALE)


def find_application(pid):
    found = []

    def listed():
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    found.append(app)
                    return True
            except Exception:  # an application that went away while being asked
                pass
        return False

    if not wait_for(listed, 15.0):
        fail("the program never appeared on the accessibility bus")
    return found[0]


def children_by_name(window):
    named = {}
    for child in window:
        named.setdefault(child.name, child)
    return named


def actions_of(obj):
    if "Action" not in pyatspi.listInterfaces(obj):
        return []
    action = obj.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(f"{obj.name} offers no Press action")


class Events:
    """Every name and text change of the result fields, as (field, kind, name), with the name
    read from the field once the event has come; and every sentence told."""

    def __init__(self, fields, announces):
        self.fields = fields
        self.heard = []
        self.told = []
        kinds = ["object:property-change:accessible-name", "object:text-changed"]
        kinds.append("object:announcement" if announces else "object:state-changed:showing")
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        if event.type == "object:announcement":
            self.told.append(str(event.any_data))
            return
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.told.append(event.source.name)
            return
        for caption, obj in self.fields.items():
            if event.source == obj:
                name = obj.name if event.type.startswith("object:property-change") else ""
                self.heard.append((caption, event.type, name))

    def take(self):
        heard, self.heard = self.heard, []
        told, self.told = self.told, []
        return heard, told


def main():
    pid = int(sys.argv[1])
    qt_version = tuple(int(part) for part in sys.argv[2].split("."))
    announces = qt_version >= (6, 8)
    app = find_application(pid)
    window = app[0]
    named = children_by_name(window)

    # Named by its drawn title, never by the title it was given.
    if window.name != "液化气体密度计算":
        fail(f"the window is named '{window.name}', expected '液化气体密度计算'")

    # The tree: every control and hot spot by its name, no picture at all. Roles are compared
    # as enumerations: their names differ between versions of AT-SPI ("push button", "button").
    expected_roles = {
        "气体名称": pyatspi.ROLE_COMBO_BOX, "温度": pyatspi.ROLE_TEXT,
        "计算范围下限": pyatspi.ROLE_LABEL, "临界温度": pyatspi.ROLE_LABEL,
        "密度": pyatspi.ROLE_LABEL, "充装系数": pyatspi.ROLE_LABEL,
        "计算": pyatspi.ROLE_PUSH_BUTTON, "关闭": pyatspi.ROLE_PUSH_BUTTON,
        "合作伙伴 1": pyatspi.ROLE_LINK, "合作伙伴 2": pyatspi.ROLE_LINK,
        "合作伙伴 3": pyatspi.ROLE_LINK, "作者主页": pyatspi.ROLE_LINK,
        "移动窗口": pyatspi.ROLE_LABEL,
    }
    roles = {child.name: child.getRole() for child in window}
    if roles != expected_roles:
        fail(f"the window lists {roles}, expected {expected_roles}")
    for name, role in expected_roles.items():
        if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT):
            continue  # the standard controls offer what Qt gives them
        wanted = ["Press"] if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK) else []
        if actions_of(named[name]) != wanted:
            fail(f"{name} offers {actions_of(named[name])}, expected {wanted}")
    print(f"window: {window.name}; tree:",
          ", ".join(f"{child.name} ({child.getRoleName()})" for child in window))

    fields = {caption: named[caption] for caption in ("计算范围下限", "临界温度", "密度", "充装系数")}
    for caption, obj in fields.items():
        # A text interface would make a screen reader's review read the bare number.
        if "Text" in pyatspi.listInterfaces(obj):
            fail(f"{caption} offers a text interface")

    gas = next(child for child in named["气体名称"] if child.getRole() == pyatspi.ROLE_TEXT)
    temperature = named["温度"]
    calculate = named["计算"]

    # The program hears of a new listener a moment after it is registered: wait until a
    # change of the temperature box comes through before anything counts, changing it anew
    # every fifth of a second.
    events = Events(dict(fields, 温度=temperature), announces)
    end = time.monotonic() + 10.0 * TIME_SCALE
    attempt = 0
    while True:
        temperature.queryEditableText().setTextContents(str(attempt))
        if within(lambda: any(e[0] == "温度" for e in events.heard), 0.2):
            break
        if time.monotonic() >= end:
            fail(f"no change event of the temperature box arrived in {10 * TIME_SCALE} s")
        attempt += 1

    def calculate_with(gas_name, degrees):
        gas.queryEditableText().setTextContents(gas_name)
        temperature.queryEditableText().setTextContents(degrees)
        pump(0.2)
        events.take()
        press(calculate)

    def expect(what, shown, heard, told):
        def all_heard():
            got = [e for e in events.heard if e[0] in fields]
            return all(h in got for h in heard) and len(events.told) >= 1

        wait_for(all_heard)
        for caption, text in shown.items():
            name = caption + (" " + text if text else "")
            if fields[caption].name != name:
                fail(f"{what}: {caption} reads '{fields[caption].name}', expected '{name}'")
        pump(0.3)  # time for any event more than those awaited
        got, sentences = events.take()
        got = [e for e in got if e[0] in fields]
        if sorted(got) != sorted(heard):
            fail(f"{what}: heard {got}, expected {heard}")
        if sentences != [told]:
            fail(f"{what}: told {sentences}, expected ['{told}']")
        print(f"{what}: " + ", ".join(fields[c].name for c in shown))
        print(f"{what}: events " + ", ".join(f"{c} {t} {d}".rstrip() for c, t, d in got))
        print(f"{what}: told '{told}'")

    # Every field whose name changes says so; one that keeps its text stays silent.
    def renamed(names):
        return [(caption, "object:property-change:accessible-name",
                 caption + (" " + text if text else "")) for caption, text in names.items()]

    propane = {"计算范围下限": "-187.69", "临界温度": "96.67", "密度": "0.501", "充装系数": "0.48"}
    calculate_with("丙烷", "20")
    expect("丙烷 at 20", propane, renamed(propane), "密度 0.501，充装系数 0.48")

    acetylene = {"计算范围下限": "-80.75", "临界温度": "35.17", "密度": "高于临界", "充装系数": ""}
    calculate_with("乙炔", "40")
    expect("乙炔 at 40", acetylene, renamed(acetylene), "高于临界")

    calculate_with("乙炔", "40")
    expect("乙炔 at 40 again", {"密度": "高于临界"}, [], "高于临界")

    # The close mark's press ends the program, as its click does; the program may be gone
    # before its answer to the press is.
    try:
        press(named["关闭"])
    except Exception:
        pass
    print("PASS")


if __name__ == "__main__":
    main()
