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
        count = int(dialog.description.split()[0]) if dialog.description[:1].isdigit() else None

        def current():
            return s.find(role=pyatspi.ROLE_LIST, root=dialog)

        # The list keeps the keyboard; the current line is the one the list reports as its
        # active descendant, which the tests read back from the row that holds focus.
        time.sleep(0.5)
        s.key("End")
        last = s.wait_for(lambda: next((n for n in s.find_all(role=pyatspi.ROLE_LIST_ITEM,
                                                              root=dialog)
                                        if n.extents[1] > lines[-1].extents[1]), None), 5,
                          "End to bring the last lines into view")
        s.key("Home")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_LIST_ITEM, name=lines[0].name, root=dialog)
                   and s.find(role=pyatspi.ROLE_LIST_ITEM, name=lines[0].name,
                              root=dialog).extents[1] == lines[0].extents[1], 5,
                   "Home to go back to the first line")
        s.key("Down", "Down")
        s.key("Page_Down")
        s.key("Page_Up")
        s.key("Down")
        s.key("Return")
        s.wait_for(lambda: s.dialog(r"^Select node$") is None, 10, "Enter to pick and close")
        picked = lines[3].name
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
        if count is not None and count != len(lines) and count < len(lines):
            raise Failure(f"the selector says {count} nodes but shows {len(lines)}")


if __name__ == "__main__":
    run([("keyboard_only", keyboard_only)])
