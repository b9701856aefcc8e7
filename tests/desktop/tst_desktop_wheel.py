"""The mouse wheel scrolls the real client: wheel clicks sent through the X server
(xdotool, buttons 4 and 5) over the node selector, the settings page and the buy sheet
move their content, read back as the screen positions of their lines (AT-SPI).

A simulated wheel event in a QML test reaches a sheet's list directly; a real one passes
through the window's popup overlay first, which is where it used to get lost."""
import os
import time

import pyatspi

from desktop_session import Failure, Session, log, run


def top_of(s, name, root=None):
    """The screen y of the first line called `name`, or None once it is gone."""
    node = s.find(name=name, root=root, pred=lambda n: n.extents is not None
                  and n.role != pyatspi.ROLE_DIALOG)
    return node.extents[1] if node is not None else None


def expect_scrolled(s, marker, before, what, root=None):
    """One wheel click moved the line `marker` up on the screen, and it is still there."""
    def moved():
        now = top_of(s, marker, root)
        return now is not None and now <= before - 5
    s.wait_for(moved, 5, f"{what} to scroll under the wheel (line {marker!r} stayed at {before})")
    log(f"  {what}: {marker!r} moved from y={before} to {top_of(s, marker, root)}")


def sign_in(s):
    s.sign_in_screen_fields()
    s.type("demo@ovelin.test")
    s.key("Tab")
    s.type("demo123456")
    s.key("Return")


def wheel_everywhere(bin_dir):
    os.environ["OVELIN_WINDOW_SIZE"] = "400x540"
    with Session(bin_dir) as s:
        sign_in(s)
        row = s.wait_node_row_ready()

        # The node selector, a list in a modal sheet.
        s.click(row)
        dialog = s.wait_for(lambda: s.dialog(r"^Select node$"), 10, "the node selector")
        lines = s.wait_for(lambda: s.find_all(role=pyatspi.ROLE_LIST_ITEM, root=dialog), 10,
                           "the node lines")
        time.sleep(0.5)  # the sheet has finished rising
        marker, before = lines[0].name, top_of(s, lines[0].name, dialog)
        listing = s.find(role=pyatspi.ROLE_LIST, root=dialog)
        x, y = listing.centre
        s.wheel(x, y, 1)
        expect_scrolled(s, marker, before, "node selector", dialog)
        # Back up again.
        s.wheel(x, y, 12, down=False)
        s.wait_for(lambda: top_of(s, marker, dialog) == before, 5, "the list back at its top")
        s.key("Escape")
        s.wait_for(lambda: s.dialog(r"^Select node$") is None, 10, "the selector to close")

        # A page: the settings list.
        s.click(s.find(role=pyatspi.ROLE_PAGE_TAB, name="Settings"))
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PAGE_TAB, name="Settings",
                                  pred=lambda n: n.selected), 10, "the settings tab")
        tiles = s.wait_for(lambda: [n for n in s.nodes() if n.pressable and n.name
                                    and n.extents and n.role != pyatspi.ROLE_PAGE_TAB], 10,
                           "settings rows")
        time.sleep(0.5)
        marker = tiles[0].name
        before = top_of(s, marker)
        fx, fy, fw, fh = s.frame.extents
        s.wheel(fx + fw // 2, fy + fh // 2, 1)
        expect_scrolled(s, marker, before, "settings page")

        # The buy sheet, a scrolling column in a modal sheet.
        s.click(s.find(role=pyatspi.ROLE_PAGE_TAB, name="Plans"))
        # A plan card's button reads its price ("From ¥15").
        buy = s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON, name_re=r"^From ",
                                        pred=lambda n: n.extents is not None), 20,
                         "a plan's buy button")
        s.click(buy)
        sheet = s.wait_for(lambda: s.find(role=pyatspi.ROLE_DIALOG), 10, "the buy sheet")
        time.sleep(0.8)
        # The first control of the scrolling body (the billing periods).
        inside = [n for n in s.nodes(sheet) if n.pressable and n.name and n.extents]
        if not inside:
            raise Failure("the buy sheet shows no named control")
        first = min(inside, key=lambda n: n.extents[1])
        marker, before = first.name, first.extents[1]
        sx, sy, sw, sh = sheet.extents
        s.wheel(sx + sw // 2, sy + sh // 2, 1)
        expect_scrolled(s, marker, before, "buy sheet", sheet)


if __name__ == "__main__":
    run([("wheel_everywhere", wheel_everywhere)])
