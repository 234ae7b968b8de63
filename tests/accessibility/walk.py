"""Finds the program in the accessibility tree, checks what a screen reader hears of the
outdoor page, and presses the gate through its accessibility action.
With "secret PASSWORD": checks that the settings screen's password field is there by its name and
that the password is nowhere in the tree (no name, description or text)."""
import sys
import time

import pyatspi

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
    readings = [n.name for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_LABEL]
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


if len(sys.argv) == 3 and sys.argv[1] == "secret":
    secret(sys.argv[2])
else:
    main()
