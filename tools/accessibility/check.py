"""The table through the real accessibility bus.

Started inside a D-Bus session of its own (check.sh): starts an X server
that picks a free display, the AT-SPI bus, and the program with the xcb
platform and accessibility on; skips the splash and answers the name prompt
with the keyboard, then checks what a screen reader would read:

- the element holding the keyboard is named by the notepad's text;
- the hand's cards are named by what they show, the hands of backs are one
  element each, and the score book has its summary;
- a press of Continue moves the focus to an element named by the next
  message, the kind of event a screen reader speaks.

Exits 0 when all holds, 1 with the reasons otherwise.
"""

import os
import subprocess
import sys
import threading
import time

PROGRAM = sys.argv[1]
FIRST = "I shall now show you how to play Tanvorel.\n\nThis notepad displays instructions."
SECOND = ("Uncle Marlo won the toss, and has decided that Uncle Marlo and Dad "
          "will bowl and field first.")
HAND = sorted([
    "Batting card: 2, Off Drive, black tab, blue",
    "Batting card: 0, Block, grey tab, orange",
    "Batting card: 6, Square Cut, black tab, purple",
    "Batting card: 3, Slog, grey tab, orange",
    "Batting card: 4, Lofted Drive, black tab, blue",
    "Batting card: 1, Paddle, grey tab, green",
])
BACKS = ["Venna: 6 cards", "Dad: 9 cards", "Uncle Marlo: 7 cards"]
SUMMARY = "Venna and The New Guy: 0 for 0 after 0 overs. Dad and Uncle Marlo: 0 for 0 after 0 overs."

failures = []
children = []


def start_x():
    # An X server on a display it picks; tried again should it not answer.
    for _ in range(3):
        if try_x():
            return
    failures.append("no X server could be started")


def try_x():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    children.append(xvfb)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    # Ready once a client can talk to it.
    if wait_for(lambda: subprocess.run(["xdotool", "getmouselocation"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL).returncode == 0, 10):
        return True
    xvfb.terminate()
    return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window(title, largest=False):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    if not out:
        return None
    if not largest:
        return out[-1]

    def area(wid):
        geometry = subprocess.run(["xdotool", "getwindowgeometry", wid], capture_output=True, text=True).stdout
        for line in geometry.splitlines():
            if "Geometry:" in line:
                w, h = line.split()[-1].split("x")
                return int(w) * int(h)
        return 0
    return max(out, key=area)


def focus(title):
    wid = window(title, largest=True)
    if wid:
        xdotool("mousemove", "--window", wid, "3", "3")
        xdotool("windowfocus", wid)


def key(name, title=None):
    """Sends a key to the window called `title` (or the last one shown);
    without a window manager the window must be given the focus first."""
    wid = window(title or ".")
    if wid:
        xdotool("mousemove", "--window", wid, "3", "3")
        xdotool("windowfocus", wid)
    xdotool("key", name)


def wait_for(what, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def main():
    start_x()
    if failures:
        return
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    children.append(launcher)
    time.sleep(1.0)
    import pyatspi
    from gi.repository import GLib

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
    log = open(os.environ.get("TANVOREL_A11Y_LOG", os.devnull), "w")
    for _ in range(3):
        program = subprocess.Popen([PROGRAM], env=env, stdout=log, stderr=log)
        children.append(program)
        time.sleep(3)
        if program.poll() is None:
            break
        # It could not reach the X server (another one on the same display
        # going away under it): a new server and another go.
        start_x()
        env["DISPLAY"] = os.environ["DISPLAY"]

    def app():
        # The program's own process: its splash plays in another one, which
        # comes onto the bus as an application of the same name.
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is None or not a.name.lower().startswith("tanvorel"):
                continue
            try:
                if a.get_process_id() != program.pid:
                    continue
            except Exception:
                pass
            return a
        return None

    if not wait_for(app, 30) or not wait_for(lambda: window("Tanvorel"), 30):
        desktop = pyatspi.Registry.getDesktop(0)
        failures.append("the program did not show up on the accessibility bus (applications: %r)"
                        % [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)])
        return
    time.sleep(1.0)
    key("Escape", "Tanvorel")  # skips the splash
    if not wait_for(lambda: any(n.name == "Notepad" for n in walk(app())), 30):
        failures.append("the table did not open")
        return
    time.sleep(0.5)
    key("Return")  # the name prompt: the default name

    def focused():
        for n in walk(app()):
            try:
                if n.getState().contains(pyatspi.STATE_FOCUSED):
                    return n
            except Exception:
                pass
        return None

    def table_focused():
        focus("Tanvorel")  # the table, with no window manager to give it the keyboard
        f = focused()
        return f is not None and f.name.strip() == FIRST

    if not wait_for(table_focused, 20):
        f = focused()
        failures.append("the focused element is %r, not the first message" % (f.name if f else None))
        return

    nodes = list(walk(app()))
    names = [n.name for n in nodes]
    print("%d elements; the table's: %s" % (len(nodes), " | ".join(x for x in names if x)[:600]))
    hand = sorted(x for x in names if x.startswith("Batting card: "))
    if hand != HAND:
        failures.append("the hand reads %r" % hand)
    for backs in BACKS:
        if backs not in names:
            failures.append("no element %r" % backs)
    if any(x.startswith("Opposite hand") or x.startswith("Left hand") for x in names):
        failures.append("single backs are in the tree")
    books = [n for n in nodes if n.name == "Score book"]
    if not books or books[0].description != SUMMARY:
        failures.append("the score book says %r" % (books[0].description if books else None))

    # A press of Continue: the focus moves to an element named by the next
    # message, which is what a screen reader speaks.
    heard = []

    def listen(event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        heard.append((event.type, event.source.name))

    def focus_moves(events):
        return [name for kind, name in events if kind.startswith("focus") or "focused" in kind]

    # Registered for name changes too, as screen readers are: Qt 6.4's bridge
    # sends the focus events only to listeners that also take those.
    pyatspi.Registry.registerEventListener(listen, "focus:", "object:state-changed:focused",
                                           "object:property-change:accessible-name")

    # The splash closes after the table has opened, taking the keyboard with
    # it when there is no window manager: once it has gone, the table gets
    # the keyboard back.
    def visible_windows():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tanvorel"],
                              capture_output=True, text=True).stdout.split()
    wait_for(lambda: len(visible_windows()) == 1, 20)
    time.sleep(0.5)
    if not wait_for(table_focused, 20):
        failures.append("the table lost the keyboard")
        return
    time.sleep(0.5)

    result = {}
    buttons = [n for n in nodes if n.name == "Click to Continue"]

    def press():
        # Continue pressed as a screen reader user may press it: through its
        # action, with the keyboard resting on the message. (Keys sent to a
        # window with no window manager are sometimes lost; the keys
        # themselves are checked in-process by the view tests.)
        time.sleep(1.0)
        before = len(heard)
        if buttons:
            action = buttons[0].queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "click"):
                    action.doAction(i)
                    break
        time.sleep(1.5)
        result["moved"] = heard[before:]
        GLib.idle_add(pyatspi.Registry.stop)

    threading.Thread(target=press, daemon=True).start()
    pyatspi.Registry.start()
    moved = result.get("moved", [])
    print("events after Space: %r" % moved[:6])
    if SECOND not in [name.strip() for name in focus_moves(moved)]:
        failures.append("the focus did not move to the next message; heard %r" % heard[:10])


try:
    main()
finally:
    for child in reversed(children):
        child.terminate()
    for child in reversed(children):
        try:
            child.wait(5)
        except subprocess.TimeoutExpired:
            child.kill()

if failures:
    for f in failures:
        print("FAIL: " + f)
    sys.exit(1)
print("accessibility check passed")
