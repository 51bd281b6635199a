"""What a screen reader finds of the calculator on the desktop's accessibility
bus (AT-SPI): every control of the calculator and of its About box has a
name, the fields and lists the names of their labels, the result fields are
read-only, the pin button tells whether it is checked.

    atspi_check.py APPLICATION-NAME

The About box is opened as a keyboard user opens it: Alt+Space in the total,
then the window menu's last entry. Prints what it finds, each problem on
stderr, and exits 1 when there is one, 0 otherwise.
"""
import sys
import time

import pyatspi

# The roles of controls a user works with; labels carry their own text.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_ICON, pyatspi.ROLE_IMAGE, pyatspi.ROLE_PANEL,
}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}

CALCULATOR = "Morvane"
CALCULATOR_NAMES = {
    "Total", "Base", "IVA", "RE", "IRPF", "Tipo de IVA", "Tipo de RE", "Tipo de IRPF",
    "Ayuda", "Mantener encima de las demás ventanas", "Salir", "https://www.example.com/morvane",
}
RESULT_FIELDS = {"Base", "IVA", "RE", "IRPF"}
PIN = "Mantener encima de las demás ventanas"
ABOUT = "Acerca de Morvane"
ABOUT_NAMES = {"Aceptar", "Abrir www.example.com", "Escribir a Lucía Ferrer", "Icono de Morvane"}

problems = []


def wait_for(find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendant(node, test):
    # The bus announces new windows only to listeners: read the tree afresh.
    node.clear_cache()
    for child in node:
        if child is None:
            continue
        if test(child):
            return child
        found = descendant(child, test)
        if found is not None:
            return found
    return None


def window(app, title):
    return descendant(app, lambda n: n.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
                                                      pyatspi.ROLE_WINDOW) and n.name == title)


def controls(node):
    """Every control below node, leaving out the items of a list's drop-down."""
    for child in node:
        if child is None or child.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_MENU):
            continue
        if child.getRole() in CONTROL_ROLES:
            yield child
        yield from controls(child)


def check_window(win, expected):
    names = set()
    for control in controls(win):
        name = control.name or ""
        names.add(name)
        states = control.getState()
        print(f"  {win.name}: {control.getRoleName()} {name!r}")
        if not name.strip():
            problems.append(f"{win.name}: a {control.getRoleName()} has no name")
        if name in RESULT_FIELDS and control.getRole() in TEXT_ROLES:
            if states.contains(pyatspi.STATE_EDITABLE) or not states.contains(pyatspi.STATE_READ_ONLY):
                problems.append(f"{win.name}: the result field '{name}' is not read-only")
        if name == PIN and states.contains(pyatspi.STATE_CHECKED):
            problems.append(f"{win.name}: the pin button is checked before it was pinned")
    for missing in sorted(expected - names):
        problems.append(f"{win.name}: no control named '{missing}'")


def press_alt_space():
    """Alt+Space as the keyboard sends it, to whatever has the focus: the
    keycodes of Alt_L and space in the X server's standard (evdev) keymap."""
    alt, space = 64, 65
    generate = pyatspi.Registry.generateKeyboardEvent
    generate(alt, None, pyatspi.KEY_PRESS)
    generate(space, None, pyatspi.KEY_PRESSRELEASE)
    generate(alt, None, pyatspi.KEY_RELEASE)


def open_about(app, calculator):
    """Alt+Space in the total opens the window's menu; its last entry, reached
    with Up from the top, opens the About box. The toolkit keeps pop-up menus
    off the bus's tree, so the box appearing is what shows the menu opened."""
    total = descendant(calculator, lambda n: n.getRole() in TEXT_ROLES and n.name == "Total")
    if total is None or not total.queryComponent().grabFocus():
        problems.append("the total cannot take the focus")
        return None
    press_alt_space()
    time.sleep(0.5)
    for keysym in (0xFF52, 0xFF0D):  # Up, Return
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    return wait_for(lambda: window(app, ABOUT))


def main():
    app = wait_for(lambda: application(sys.argv[1]))
    calculator = app and wait_for(lambda: window(app, CALCULATOR))
    if calculator is None:
        print(f"atspi_check: no window '{CALCULATOR}' on the accessibility bus", file=sys.stderr)
        return 1
    check_window(calculator, CALCULATOR_NAMES)
    about = open_about(app, calculator)
    if about is None:
        problems.append(f"Alt+Space and the menu's last entry opened no window '{ABOUT}'")
    else:
        check_window(about, ABOUT_NAMES)
        ok = descendant(about, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Aceptar")
        if ok is not None:
            ok.queryAction().doAction(0)
    for problem in problems:
        print(f"atspi_check: {problem}", file=sys.stderr)
    print(f"atspi_check: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
