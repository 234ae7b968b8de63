"""Finds the program in the accessibility tree, checks what a screen reader hears of the
outdoor page, and presses the gate through its accessibility action.
With "audit CONTROL_URL": walks every page and screen in turn (the table SCREENS) and fails on a
control without a name, a disabled control that says it is enabled, a name with doubled or edge
blanks, a covered page still shown, a password field with text, a node the screen's expectations
name that is missing, or an alert that is not announced.
With "secret PASSWORD": checks that the settings screen's password field is there by its name and
that the password is nowhere in the tree (no name, description or text)."""
import subprocess
import sys
import time
import urllib.request

import pyatspi
from gi.repository import GLib

DEADLINE_S = 20


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "otthon":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(app, name, role):
    for node, _ in walk(app):
        if node.name == name and node.getRole() == role:
            return node
    return None


def fail(message, app=None):
    print("accessibility: " + message, file=sys.stderr)
    if app is not None:
        for node, depth in walk(app):
            print("  " * depth + f"{node.getRoleName()} '{node.name}' '{node.description}'", file=sys.stderr)
    sys.exit(1)


def says_state(gate):
    return any(word in gate.description for word in ("zárva", "nyitva"))


def main():
    start = time.monotonic()
    app = None
    gate = None
    # The page takes commands once it has shown a status from the house: the gate is enabled and says
    # its state.
    while time.monotonic() - start < DEADLINE_S:
        app = find_app()
        gate = find(app, "Kapu", pyatspi.ROLE_PUSH_BUTTON) if app else None
        if gate is not None and gate.getState().contains(pyatspi.STATE_SENSITIVE) and says_state(gate):
            break
        time.sleep(0.2)
    if app is None:
        fail("the program is not in the accessibility tree")
    if gate is None:
        fail("no push button named 'Kapu'", app)
    if not gate.getState().contains(pyatspi.STATE_SENSITIVE):
        fail("the gate stays disabled", app)
    if "nyomva" not in gate.description:
        fail(f"the gate's description does not say a hold is needed: '{gate.description}'", app)
    if not says_state(gate):
        fail(f"the gate's description does not say its state: '{gate.description}'", app)
    alarm = find(app, "Riasztó", pyatspi.ROLE_PUSH_BUTTON)
    if alarm is None:
        fail("no push button named 'Riasztó'", app)
    # A reading is a button: a press opens its chart.
    readings = [n.name for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if not any(r.startswith("Külső hőmérséklet: ") for r in readings):
        fail(f"no outdoor temperature among the readings {readings}", app)

    action = gate.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    press = next((i for i, n in enumerate(names) if n in ("Press", "press", "click")), None)
    if press is None:
        fail(f"the gate has no press action (actions: {names})", app)
    if not action.doAction(press):
        fail("the gate's press action was refused", app)
    print("accessibility: found the gate, pressed it")


# Roles a user acts on: each needs a name a screen reader can say.
INTERACTIVE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON,
               pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
               pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST,
               pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PANEL}  # a panel: a group of choices


def showing(app):
    return [n for n, _ in walk(app) if n.getState().contains(pyatspi.STATE_SHOWING)]


def settled(app, look):
    """look(app) once no node goes away under it (a screen that is still being replaced answers
    for nodes that no longer exist); None if the tree never settles."""
    start = time.monotonic()
    while time.monotonic() - start < DEADLINE_S:
        try:
            return look(app)
        except GLib.GError:
            time.sleep(0.2)
    return None


def await_node(app, test, what):
    start = time.monotonic()
    while time.monotonic() - start < DEADLINE_S:
        found = settled(app, lambda a: next((n for n in showing(a) if test(n)), None))
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"{what} did not show", app)


def press(app, name, prefix=False):
    node = await_node(app, lambda n: (n.name.startswith(name) if prefix else n.name == name)
                      and n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and n.getState().contains(pyatspi.STATE_SENSITIVE), f"the button '{name}'")
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(next(i for i, n in enumerate(names) if n in ("Press", "press", "click")))


def key(name):
    # A click on the page's title first makes the window the one that takes the keys.
    subprocess.run(["xdotool", "mousemove", "240", "30", "click", "1", "sleep", "0.3", "key", name], check=True)


PAGES = ("Kültér", "Beltér", "Öntözés", "Medence")


def page_shown(app):
    """The title of the page that shows, None while none or two show (mid-turn)."""
    titles = [n.name for n in showing(app) if n.getRole() == HEADING and n.name in PAGES]
    return titles[0] if len(titles) == 1 else None


def await_page(app):
    start = time.monotonic()
    while time.monotonic() - start < DEADLINE_S:
        shown = settled(app, page_shown)
        if shown is not None:
            return shown
        time.sleep(0.2)
    fail("no page settled", app)


def turn_to(app, title, side):
    """Turns the pages towards side until the page titled title shows. A key pressed while a page is
    still turning is not taken, and a loaded machine can take seconds to turn one, so each key waits
    until the page it turned has settled before the next."""
    for _ in range(2 * len(PAGES)):  # room for a key the window did not take
        before = await_page(app)
        if before == title:
            return
        key(side)
        start = time.monotonic()
        while time.monotonic() - start < DEADLINE_S:
            now = settled(app, page_shown)
            if now is not None and now != before:
                break
            time.sleep(0.2)


def named(role, name):
    return lambda n: n.getRole() == role and n.name == name


def starts(role, prefix):
    return lambda n: n.getRole() == role and n.name.startswith(prefix) and n.name != prefix


def described(role, name, words):
    return lambda n: n.getRole() == role and n.name == name and words in n.description


def press_item(app, prefix):
    """Presses the list row whose name starts so (a tap on the row)."""
    node = await_node(app, starts(pyatspi.ROLE_LIST_ITEM, prefix), f"the row '{prefix}'")
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(next(i for i, n in enumerate(names) if n in ("Press", "press", "click")))


HEADING = pyatspi.ROLE_HEADING
BUTTON = pyatspi.ROLE_PUSH_BUTTON
SWITCH = pyatspi.ROLE_CHECK_BOX
CHOICE = pyatspi.ROLE_RADIO_BUTTON
SPIN = pyatspi.ROLE_SPIN_BUTTON
# Each screen: how to reach it from the one before, a node that says it is there, the controls that
# must be disabled there, names that must not be shown there (what it covers), and what else a
# screen reader must find there (each a test of a node and what it is, in words).
SCREENS = [
    ("outdoor page", [], named(HEADING, "Kültér"), [], [],
     [(lambda n: n.name == "Kapu" and "nyomva" in n.description, "the gate, with its hold"),
      (starts(BUTTON, "Külső hőmérséklet: "), "the outdoor reading as a button to its chart")]),
    ("outdoor temperature chart", [lambda app: press(app, "Külső hőmérséklet: ", prefix=True)],
     named(pyatspi.ROLE_CHART, "Külső hőmérséklet"), [], ["Kapu"], []),
    ("indoor page", [lambda app: press(app, "Vissza"), lambda app: turn_to(app, "Beltér", "Right")],
     named(HEADING, "Beltér"), [], [], []),
    ("indoor lamp wheel", [], starts(SPIN, "Lámpa: "), [], [], []),
    ("irrigation page", [lambda app: turn_to(app, "Öntözés", "Right")], named(HEADING, "Öntözés"), [], [], []),
    ("irrigation summary", [lambda app: press(app, "Összefoglalás")],
     starts(pyatspi.ROLE_LABEL, "Ütközés"), [], ["Öntözés"],
     [(named(pyatspi.ROLE_LABEL, "Öntöző 1"), "zone 1 by its name"),
      (named(pyatspi.ROLE_CHART, "A nap öntözési rendje"), "the day's timeline")]),
    ("schedule list", [lambda app: press(app, "Vissza"), lambda app: press(app, "Időpontok")],
     named(SWITCH, "Szerkesztés"), [], [], [(starts(pyatspi.ROLE_LIST_ITEM, "1. Időpont"), "the first slot's row")]),
    ("entry editor", [lambda app: press_item(app, "1. Időpont")], starts(SPIN, "Óra: "), [], ["Szerkesztés"],
     [(starts(SPIN, "Zóna: "), "the zone wheel by its name"), (starts(SPIN, "Perc: "), "the minute wheel"),
      (starts(SPIN, "Időtartam: "), "the duration wheel"), (named(BUTTON, "Mentés"), "the save button")]),
    ("manual switching", [lambda app: press(app, "Vissza"), lambda app: press(app, "Vissza"),
                          lambda app: press(app, "Kézi kapcsolás")],
     named(pyatspi.ROLE_PANEL, "Öntözés"), ["Zóna 5", "Zóna 6", "Mester"], [], []),
    ("pool page", [lambda app: press(app, "Vissza"), lambda app: turn_to(app, "Medence", "Right")],
     named(HEADING, "Medence"), [], [], []),
    ("settings over the pool page", [lambda app: press(app, "Beállítások")],
     named(pyatspi.ROLE_TEXT, "Kamerák jelszava"), [], ["Medence", "Nyakzuhany"],
     [(named(pyatspi.ROLE_TEXT, "A vezérlő címe a házon belül (nem kötelező)"), "the local address field"),
      (starts(pyatspi.ROLE_LABEL, "Használt cím: "), "the address in use")]),
    ("camera page", [lambda app: press(app, "Bezárás"), lambda app: turn_to(app, "Kültér", "Left"),
                     lambda app: press(app, "Kamerák")], named(CHOICE, "Kamera 1"), [], ["Kapu"],
     [(lambda n: n.getRole() == CHOICE and n.getState().contains(pyatspi.STATE_CHECKED), "the choice made"),
      (named(CHOICE, "Mind a négy"), "the grid as a choice"),
      (named(SWITCH, "Hang"), "the sound as a switch"),
      (described(pyatspi.ROLE_IMAGE, "A kamera képe", "teljes nézet"), "the picture, with what a tap does")]),
]


def audit_screen(app, screen, disabled, absent, expect):
    problems = []
    nodes = showing(app)
    for node in nodes:
        role = node.getRole()
        if role in INTERACTIVE and not node.name.strip():
            problems.append(f"a {node.getRoleName()} without a name ('{node.description}')")
        if role == pyatspi.ROLE_UNKNOWN and not node.name:
            problems.append("a node of no role and no name (a screen reader stops on it and says nothing)")
        if node.name != " ".join(node.name.split()):
            problems.append(f"the name '{node.name}' has doubled or edge blanks")
        if role in INTERACTIVE and "nem elérhető" in node.description \
                and node.getState().contains(pyatspi.STATE_SENSITIVE):
            problems.append(f"the {node.getRoleName()} '{node.name}' says it is unavailable, yet its state says enabled")
        if role == pyatspi.ROLE_PASSWORD_TEXT or node.name == "Kamerák jelszava":
            if text_of(node):
                problems.append(f"the password field '{node.name}' exposes its text")
    for name in disabled:
        same = [n for n in nodes if n.name == name]
        node = next((n for n in same if "nem elérhető" in n.description), same[0] if same else None)
        if node is None:
            problems.append(f"nothing named '{name}'")
        elif "nem elérhető" not in node.description or node.getRole() in INTERACTIVE:
            # Qt 6.4 sets no disabled state on a Qt Quick item: a greyed control is read as text
            # that says it in words.
            problems.append(f"'{name}' is greyed out but reads as a {node.getRoleName()} ('{node.description}')")
    for name in absent:
        if any(n.name == name for n in nodes):
            problems.append(f"'{name}' is covered but still shown")
    for test, what in expect:
        if not any(test(n) for n in nodes):
            problems.append(f"no node for {what}")
    return [f"{screen}: {p}" for p in problems]


def audit(control_url):
    start = time.monotonic()
    app = None
    while app is None and time.monotonic() - start < DEADLINE_S:
        app = find_app()
        time.sleep(0.2)
    if app is None:
        fail("the program is not in the accessibility tree")
    problems = []
    for screen, steps, there, disabled, absent, expect in SCREENS:
        for step in steps:
            step(app)
        await_node(app, there, f"the {screen}")
        problems += settled(app, lambda a: audit_screen(a, screen, disabled, absent, expect))
    # A failed setting: the alert is announced as one.
    urllib.request.urlopen(control_url + "hiba=Zuhany", timeout=DEADLINE_S).read()
    await_node(app, lambda n: n.getRole() == pyatspi.ROLE_ALERT and "Nyakzuhany" in n.name, "the alert of a failed setting")
    if problems:
        fail("\n  ".join(["every screen, read out:"] + problems), app)
    print(f"accessibility: {len(SCREENS)} screens read out, every control named and in its state")


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def secret(password):
    start = time.monotonic()
    app = field = None
    while time.monotonic() - start < DEADLINE_S and field is None:
        app = find_app()
        field = find(app, "Kamerák jelszava", pyatspi.ROLE_TEXT) if app else None
        time.sleep(0.2)
    if field is None:
        fail("no text field named 'Kamerák jelszava' on the settings screen", app)
    for node, _ in walk(app):
        if any(password in said for said in (node.name, node.description, text_of(node))):
            fail(f"the password is exposed by a {node.getRoleName()} named '{node.name}'")
    print("accessibility: the password field is named and its text is not exposed")
    secret_events(field, password)


TYPED = "zq9"


def secret_events(field, password):
    """A screen reader listening to focus, caret and text events while the password field takes the
    focus (through the field's press action) and is typed into: no event, and no event's source read
    as text, may carry the password or what was typed."""
    heard = []

    def on_event(event):
        source = event.source
        try:
            text = text_of(source) if source is not None else ""
        except Exception:
            text = ""
        role = source.getRoleName() if source is not None else "none"
        heard.append((f"{event.type} from a {role}", str(event.any_data), text))

    kinds = ("focus:", "object:state-changed:focused", "object:text-caret-moved", "object:text-changed")
    pyatspi.Registry.registerEventListener(on_event, *kinds)

    def focus_and_type():
        action = field.queryAction()
        action.doAction(0)
        subprocess.run(["xdotool", "sleep", "0.5", "type", "--delay", "50", TYPED], check=True)
        return False

    GLib.timeout_add(300, focus_and_type)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *kinds)
    # Without these the check below would prove nothing: the field took the focus and the keys.
    if not any(kind.startswith("focus") or "focused" in kind for kind, _, _ in heard):
        fail(f"no focus event came while the password field took the focus (heard: {heard})")
    if not any("text-caret-moved" in kind for kind, _, _ in heard):
        fail(f"no caret event came while the password field was typed into (heard: {heard})")
    for kind, data, text in heard:
        if password in data or password in text or TYPED in data or TYPED in text:
            fail(f"the event {kind} carries the password")
    print(f"accessibility: {len(heard)} focus, caret and text events, none with the password")


if len(sys.argv) == 3 and sys.argv[1] == "secret":
    secret(sys.argv[2])
elif len(sys.argv) == 3 and sys.argv[1] == "audit":
    audit(sys.argv[2])
else:
    main()
