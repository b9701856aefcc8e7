"""A screen reader's walk through the real client: every pressable item and every field
has a name on each screen it reaches, and signing in, connecting and choosing a node work
through accessible actions alone (focus a field and type, press, toggle)."""
import time

import pyatspi

from desktop_session import DEMO_EMAIL, DEMO_PASSWORD, Failure, Session, log, run


def check_named(s, screen):
    unnamed = s.unnamed_pressables()
    if unnamed:
        raise Failure(f"{screen}: unnamed controls: {unnamed}")
    count = sum(1 for n in s.nodes() if n.pressable)
    log(f"  {screen}: {count} pressable items, all named")
    return count


def sign_in_connect_and_choose(bin_dir):
    with Session(bin_dir) as s:
        fields = s.sign_in_screen_fields()
        email = next((f for f in fields if f.name == "E-mail address"), None)
        password = next((f for f in fields if f.role == pyatspi.ROLE_PASSWORD_TEXT), None)
        if email is None or password is None or password.description != "Password":
            raise Failure(f"sign-in fields read as {fields}")
        check_named(s, "sign-in")
        show = s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Show password")
        if show is None:
            raise Failure("the password's eye button is not announced")

        # Registration and password reset, each left again with Escape.
        for link in ("No account? Sign up", "Forgot password?"):
            s.find(role=pyatspi.ROLE_PUSH_BUTTON, name=link).do("Press")
            s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Back"), 10,
                       f"the screen behind {link!r}")
            time.sleep(0.5)
            check_named(s, link)
            s.key("Escape")
            s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Back") is None
                       and s.find(role=pyatspi.ROLE_PUSH_BUTTON, name=link), 10,
                       f"Escape back from {link!r}")
        email, password = [next(f for f in s.sign_in_screen_fields() if pick(f))
                           for pick in (lambda f: f.name == "E-mail address",
                                        lambda f: f.role == pyatspi.ROLE_PASSWORD_TEXT)]

        # Signing in with empty fields raises a toast, which is an alert with its text.
        s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Sign in").do("Press")
        toast = s.wait_for(lambda: s.find(pred=lambda n: n.role in (
            pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION) and n.name), 10, "the toast as an alert")
        log(f"  toast: {toast.role_name} {toast.name!r}")

        email.do("SetFocus")
        s.wait_for(lambda: s.focused() and s.focused().name == "E-mail address", 5,
                   "focus on the e-mail field")
        s.type(DEMO_EMAIL)
        password.do("SetFocus")
        s.wait_for(lambda: s.focused() and s.focused().description == "Password", 5,
                   "focus on the password field")
        s.type(DEMO_PASSWORD)
        s.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Sign in").do("Press")

        row = s.wait_node_row_ready()
        tabs = s.find_all(role=pyatspi.ROLE_PAGE_TAB)
        if [t.name for t in tabs] != ["Home", "Plans", "Settings"] or not tabs[0].selected:
            raise Failure(f"tab bar reads {[(t.name, t.selected) for t in tabs]}")
        check_named(s, "home")
        # The subscription's figures are read out: traffic used of total, and the expiry.
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_LABEL, name_re=r"GB / .*GB"), 10,
                   "the traffic figures as text")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_LABEL, name_re=r"\d{4}-\d{2}-\d{2}"), 10,
                   "the expiry as text")
        if not row.description:
            raise Failure(f"the node row does not tell its latency: {row}")

        proxy = s.find(role=pyatspi.ROLE_CHECK_BOX, name="System proxy")
        if proxy is None or proxy.checked:
            raise Failure(f"system proxy switch: {proxy}")
        proxy.do("Toggle")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_CHECK_BOX, name="System proxy",
                                  pred=lambda n: n.checked), 20, "the system proxy on")

        row.do("Press")
        dialog = s.wait_for(lambda: s.dialog(r"^Select node$"), 10, "the node selector")
        lines = s.wait_for(lambda: s.find_all(role=pyatspi.ROLE_LIST_ITEM, root=dialog), 10,
                           "the node lines")
        check_named(s, "node selector")
        chosen = [line for line in lines if line.selected]
        if len(chosen) != 1 or "Selected" not in chosen[0].description:
            raise Failure(f"the selected line is not told apart: {chosen}")
        for line in lines:
            if "Latency" not in line.description and "latency" not in line.description:
                raise Failure(f"a node line does not read its latency: {line} {line.description!r}")
        target = next(line for line in lines[1:] if not line.selected)
        log(f"  choosing {target.name!r}")
        target.do("Press")
        s.wait_for(lambda: s.dialog(r"^Select node$") is None, 10, "the selector to close")
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_PUSH_BUTTON,
                                  name="Current node: " + target.name), 20,
                   "the node row to read the chosen node")

        # The other two pages, as a screen reader user reaches them: press their tabs.
        for tab_name in ("Plans", "Settings"):
            s.find(role=pyatspi.ROLE_PAGE_TAB, name=tab_name).do("Press")
            s.wait_for(lambda: s.find(role=pyatspi.ROLE_PAGE_TAB, name=tab_name,
                                      pred=lambda n: n.selected), 10, f"the {tab_name} tab")
            s.wait_for(lambda: len([n for n in s.nodes() if n.pressable]) > 3, 20,
                       f"the {tab_name} page's controls")
            check_named(s, tab_name)
        # Settings rows that only inform read their value.
        s.wait_for(lambda: s.find(role=pyatspi.ROLE_LABEL, name_re=r"^Balance: "), 10,
                   "the balance as text")

        # Every page and sheet behind the settings rows (those that stay in the client),
        # each closed again with Escape.
        for row_name in ("Top up", "Redeem gift card", "My orders", "Traffic log",
                         "My tickets", "Invite friends", "Change password", "Advanced",
                         "Language English"):
            def tile_in_view(row_name=row_name):
                found = s.find(role=pyatspi.ROLE_PUSH_BUTTON, name=row_name,
                               pred=lambda n: n.extents is not None)
                if found is None:  # further down the page: scroll as a user would
                    fx, fy, fw, fh = s.frame.extents
                    s.wheel(fx + fw // 2, fy + fh // 3, 1)
                return found
            tile = s.wait_for(tile_in_view, 15, f"the settings row {row_name!r}")
            tile.do("Press")
            s.wait_for(lambda: s.find(role=pyatspi.ROLE_PAGE_TAB) is None
                       or s.find(role=pyatspi.ROLE_DIALOG) is not None, 10,
                       f"the page or sheet of {row_name!r}")
            time.sleep(1)
            check_named(s, row_name)
            s.key("Escape")
            s.wait_for(lambda: s.find(role=pyatspi.ROLE_PAGE_TAB, name="Settings",
                                      pred=lambda n: n.selected)
                       and s.find(role=pyatspi.ROLE_DIALOG) is None, 10,
                       f"Escape to close {row_name!r}")


if __name__ == "__main__":
    run([("sign_in_connect_and_choose", sign_in_connect_and_choose)])
