"""The real client with the keyboard alone, keys sent through the X server (xdotool): the
sign-in form takes Tab and Enter; Tab and Shift+Tab walk the home page in reading order
and reach the tab bar; the node list moves with the arrows, Page Up/Down, Home and End,
and Enter picks the node; Escape closes the top sheet and the top page. Where the focus
is, is read from the accessibility tree (the focused object)."""
import time

import pyatspi

from desktop_session import DEMO_EMAIL, DEMO_PASSWORD, Failure, Session, log, run


def focused_name(s):
    node = s.focused()
    return node.name if node is not None else None


def wait_focus(s, pred, what):
    return s.wait_for(lambda: (lambda n: n if n is not None and pred(n) else None)(s.focused()),
                      5, what)


def keyboard_only(bin_dir):
    with Session(bin_dir) as s:
        # The sign-in screen opens with the keyboard in the e-mail field.
        s.sign_in_screen_fields()
        wait_focus(s, lambda n: n.name == "E-mail address", "focus in the e-mail field")
        s.type(DEMO_EMAIL)
        s.key("Tab")
        wait_focus(s, lambda n: n.description == "Password", "Tab to the password field")
        s.key("shift+Tab")
        wait_focus(s, lambda n: n.name == "E-mail address", "Shift+Tab back")
        s.key("Tab")
        s.type(DEMO_PASSWORD)
        s.key("Return")  # Enter submits the form
        row = s.wait_node_row_ready()

        # Tab walks the home page top to bottom and ends in the tab bar.
        seen = []
        for _ in range(14):
            s.key("Tab")
            node = s.wait_for(s.focused, 5, "a focused item")
            if seen and node.name == seen[0].name and node.extents == seen[0].extents:
                break
            seen.append(node)
        names = [n.name for n in seen]
        log("  Tab order:", names)
        for wanted in ("System proxy", "Enhanced mode", row.name, "Home", "Plans", "Settings"):
            if wanted not in names:
                raise Failure(f"Tab never reaches {wanted!r}: {names}")
        index = {n: i for i, n in reversed(list(enumerate(names)))}
        if not (index["System proxy"] < index["Enhanced mode"] < index[row.name]
                < index["Home"] < index["Plans"] < index["Settings"]):
            raise Failure(f"Tab order is not the reading order: {names}")
        # Shift+Tab goes back the same way.
        here = focused_name(s)
        s.key("Tab")
        s.key("shift+Tab")
        wait_focus(s, lambda n: n.name == here, "Shift+Tab to the previous item")

        # Enter on the node row opens the selector, with the keyboard on the chosen line.
        while focused_name(s) != row.name:
            s.key("Tab")
        s.key("Return")
        dialog = s.wait_for(lambda: s.dialog(r"^Select node$"), 10, "the node selector")
        lines = s.wait_for(lambda: s.find_all(role=pyatspi.ROLE_LIST_ITEM, root=dialog), 10,
                           "the node lines")
        lines.sort(key=lambda n: n.extents[1])
        # The list has the keyboard; its current line is the focused object.
        first = wait_focus(s, lambda n: n.role == pyatspi.ROLE_LIST_ITEM,
                           "the keyboard on the selected line")
        if first.name != lines[0].name or not first.selected:
            raise Failure(f"the selector opens on {first}, not on the chosen first line")

        def after(key, what, pred):
            s.key(key)
            return wait_focus(s, lambda n: n.role == pyatspi.ROLE_LIST_ITEM and pred(n), what)

        last = after("End", "End to go to the last line", lambda n: n.name != first.name)
        s.key("Down")
        time.sleep(0.3)
        if s.focused().name != last.name:
            raise Failure(f"Down after End left the last line: {s.focused()}")
        after("Home", "Home to go to the first line", lambda n: n.name == first.name)
        page = after("Page_Down", "Page Down to move a screenful",
                     lambda n: n.extents[1] - first.extents[1] >= 3 * first.extents[3])
        after("Page_Up", "Page Up to move back", lambda n: n.extents[1] < page.extents[1])
        after("Home", "Home again", lambda n: n.name == first.name)
        for step in range(3):
            after("Down", "Down to the next line",
                  lambda n, step=step: n.name == lines[step + 1].name)
        picked = lines[3].name
        s.key("Return")
        s.wait_for(lambda: s.dialog(r"^Select node$") is None, 10, "Enter to pick and close")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON,
                                  name="Current node: " + picked), 20,
                   f"the node row to read the line the keys chose ({picked!r})")

        # Escape closes the top sheet.
        s.key("Return")  # the row still has the keyboard
        s.wait_for(lambda: s.dialog(r"^Select node$"), 10, "the selector again")
        s.key("Escape")
        s.wait_for(lambda: s.dialog(r"^Select node$") is None, 10, "Escape to close the sheet")

        # The tab bar by keyboard, then a page that Escape closes.
        while focused_name(s) != "Settings":
            s.key("Tab")
        s.key("space")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PAGE_TAB, name="Settings",
                                  pred=lambda n: n.selected), 10, "Space to open Settings")
        tile = None
        for _ in range(30):
            s.key("Tab")
            tile = s.focused()
            if tile is not None and tile.name.startswith("Language"):
                break
        else:
            raise Failure("Tab never reaches the language row of the settings page")
        s.key("Return")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Back"), 10,
                   "the language page")
        s.key("Escape")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Back") is None, 10,
                   "Escape to close the page")


if __name__ == "__main__":
    run([("keyboard_only", keyboard_only)])
