"""One desktop session of the real client for the desktop tests.

Runs inside `xvfb-run -a dbus-run-session`: starts the fake panel on a port it picks, a
GNOME keyring of its own, and the client (the `ovelin-client-under-test` build of main,
pointed at that panel) with accessibility always on, all with a throw-away home folder.
The test then drives the window with real X input (xdotool) and reads it through the
AT-SPI tree (pyatspi), as a user with a mouse, a keyboard or a screen reader would.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

PRESS_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM,
}
TEXT_ROLES = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT}

DEMO_EMAIL = "demo@ovelin.test"
DEMO_PASSWORD = "demo123456"


class Failure(Exception):
    pass


def log(*parts):
    print(*parts, flush=True)


class Node:
    """A snapshot of one accessible object: role, name, actions, states, extents."""

    def __init__(self, acc, path):
        self.acc = acc
        self.path = path
        self.role = acc.getRole()
        self.role_name = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        self.checked = states.contains(pyatspi.STATE_CHECKED)
        self.selected = states.contains(pyatspi.STATE_SELECTED)
        self.focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        try:
            action = acc.queryAction()
            self.actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            self.actions = []
        try:
            self.extents = self._extents(acc)
        except NotImplementedError:
            # Qt lists the component interface only for an item that had a size when the
            # object was first described; ask again for one laid out since.
            acc.clear_cache()
            try:
                self.extents = self._extents(acc)
            except NotImplementedError:
                self.extents = None

    @staticmethod
    def _extents(acc):
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    @property
    def pressable(self):
        return self.role in PRESS_ROLES or any(
            a in ("Press", "Toggle", "press", "toggle") for a in self.actions)

    @property
    def centre(self):
        x, y, w, h = self.extents
        return x + w // 2, y + h // 2

    def do(self, action):
        act = self.acc.queryAction()
        for i in range(act.nActions):
            if act.getName(i).lower() == action.lower():
                act.doAction(i)
                return
        raise Failure(f"{self} has no action {action} (has {self.actions})")

    def __repr__(self):
        return f"<{self.role_name} {self.name!r} at {self.extents}>"


class Session:
    def __init__(self, bin_dir, flavour="XiaoV2Board", locale="en"):
        self.bin_dir = bin_dir
        self.flavour = flavour
        self.locale = locale
        self.procs = []
        self.home = tempfile.mkdtemp(prefix="ovelin-desktop-")
        self.client = None

    # --- start and stop -------------------------------------------------------------
    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _env(self):
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "LANG": "en_US.UTF-8", "LANGUAGE": "en", "LC_ALL": "C.UTF-8",
        })
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def _start(self):
        if not os.environ.get("DISPLAY"):
            raise Failure("no X display: run under xvfb-run")
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise Failure("no session bus: run under dbus-run-session")
        env = self._env()
        for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(env[key], mode=0o700, exist_ok=True)
        self.env = env
        self._prepare_core_assets()

        panel = subprocess.Popen(
            [os.path.join(self.bin_dir, "fake-panel"), "--port", "0", "--flavour", self.flavour],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
        self.procs.append(panel)
        first = panel.stdout.readline()
        m = re.search(r"http://127\.0\.0\.1:(\d+)", first)
        if not m:
            raise Failure(f"fake panel did not start: {first!r}")
        self.panel_url = f"http://127.0.0.1:{m.group(1)}"
        # Keep reading its output so that it never blocks on a full pipe.
        self._drain(panel.stdout)

        keyring = subprocess.run(["gnome-keyring-daemon", "--unlock", "--components=secrets"],
                                 input="\n", capture_output=True, text=True, env=env, timeout=20)
        if keyring.returncode != 0:
            raise Failure(f"keyring did not start: {keyring.stderr}")

        env_client = dict(env)
        env_client.update({
            "OVELIN_TEST_PANEL_URL": self.panel_url,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
        })
        self.client_log = open(os.path.join(self.home, "client.log"), "w")
        self.client = subprocess.Popen(
            [os.path.join(self.bin_dir, "ovelin-client-under-test")],
            stdout=self.client_log, stderr=subprocess.STDOUT, env=env_client)
        self.procs.append(self.client)
        self.app = self.wait_for(self._find_app, 30, "the client on the accessibility bus")
        self.frame = self.wait_for(lambda: self.find(role=pyatspi.ROLE_FRAME), 20, "the window")

    def _prepare_core_assets(self):
        # As scripts/run-demo.sh: a development build packages the fake core as the core.
        assets = os.path.join(self.bin_dir, "assets", "singbox")
        os.makedirs(assets, exist_ok=True)
        core = os.path.join(assets, "sing-box")
        fake = os.path.join(self.bin_dir, "fake-core")
        if not os.path.exists(core) or os.path.getmtime(core) < os.path.getmtime(fake):
            shutil.copy2(fake, core + ".tmp")
            os.replace(core + ".tmp", core)
        for rule_set in ("geoip-cn.srs", "geosite-cn.srs"):
            path = os.path.join(assets, rule_set)
            if not os.path.exists(path) or os.path.getsize(path) == 0:
                with open(path, "w") as f:
                    f.write("placeholder rule set for fake-core\n")

    @staticmethod
    def _drain(stream):
        import threading
        threading.Thread(target=lambda: [None for _ in stream], daemon=True).start()

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        self.procs = []
        if self.client is not None:
            self.client_log.close()
            if os.environ.get("OVELIN_DESKTOP_KEEP_LOG"):
                shutil.copy(os.path.join(self.home, "client.log"),
                            os.environ["OVELIN_DESKTOP_KEEP_LOG"])
        shutil.rmtree(self.home, ignore_errors=True)

    # --- the accessibility tree ------------------------------------------------------
    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.client.pid:
                    return app
            except Exception:
                continue
        if self.client.poll() is not None:
            self.client_log.flush()
            with open(os.path.join(self.home, "client.log"), errors="replace") as f:
                tail = f.read()[-3000:]
            raise Failure(f"the client ended with {self.client.returncode}:\n{tail}")
        return None

    def nodes(self, root=None, showing_only=True):
        """Every accessible object below `root` (the application), depth first."""
        out = []

        def walk(acc, path, depth):
            if acc is None or depth > 60:
                return
            try:
                node = Node(acc, path)
            except Exception:
                return
            if showing_only and not node.showing and node.role != pyatspi.ROLE_APPLICATION:
                return
            out.append(node)
            try:
                count = acc.childCount
            except Exception:
                return
            for i in range(count):
                try:
                    child = acc.getChildAtIndex(i)
                except Exception:
                    continue
                walk(child, path + (i,), depth + 1)

        walk(root.acc if isinstance(root, Node) else (root or self.app), (), 0)
        return out

    def find_all(self, role=None, name=None, name_re=None, root=None, pred=None):
        found = []
        for n in self.nodes(root):
            if role is not None and n.role != role:
                continue
            if name is not None and n.name != name:
                continue
            if name_re is not None and not re.search(name_re, n.name):
                continue
            if pred is not None and not pred(n):
                continue
            found.append(n)
        return found

    def find(self, **kw):
        found = self.find_all(**kw)
        return found[0] if found else None

    def wait_for(self, fn, timeout, what):
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                value = fn()
                if value:
                    return value
            except Failure:
                raise
            except Exception as e:  # objects vanish while the tree changes
                last_error = e
            time.sleep(0.2)
        raise Failure(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))

    def focused(self):
        # The innermost focused object: its focus scopes report focus too.
        found = self.find_all(pred=lambda n: n.focused)
        return found[-1] if found else None

    def unnamed_pressables(self):
        # Qt never reads the name of a password field (it keeps its description).
        return [n for n in self.nodes() if (n.pressable or n.role in TEXT_ROLES)
                and not n.name.strip()
                and not (n.role == pyatspi.ROLE_PASSWORD_TEXT and n.description.strip())]

    # --- real input through the X server ----------------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], check=True, env=self.env)

    def key(self, *keys, pause=0.15):
        for k in keys:
            self.xdo("key", "--clearmodifiers", k)
            time.sleep(pause)

    def type(self, text):
        self.xdo("type", "--delay", "15", text)

    def click(self, node):
        x, y = node.centre
        self.xdo("mousemove", x, y, "click", "1")

    def wheel(self, x, y, clicks, down=True):
        self.xdo("mousemove", x, y)
        time.sleep(0.1)
        for _ in range(clicks):
            self.xdo("click", "5" if down else "4")
            time.sleep(0.05)

    # --- common steps -----------------------------------------------------------------
    def sign_in_screen_fields(self):
        def fields():
            found = self.find_all(pred=lambda n: n.role in TEXT_ROLES)
            return found if len(found) >= 2 else None
        return self.wait_for(fields, 30, "the sign-in fields")

    def wait_home(self):
        return self.wait_for(lambda: self.find(role=pyatspi.ROLE_PUSH_BUTTON,
                                               name_re=r"^Current node"),
                             40, "the home page's node row")

    def wait_node_row_ready(self):
        # The row takes taps once the core runs and the node names are known; until then
        # it is no tab stop (and not focusable to assistive technology either).
        return self.wait_for(lambda: self.find(role=pyatspi.ROLE_PUSH_BUTTON,
                                               name_re=r"^Current node",
                                               pred=lambda n: n.focusable and n.description),
                             60, "an active node row")

    def dialog(self, name_re=None):
        return self.find(role=pyatspi.ROLE_DIALOG, name_re=name_re)


def run(tests):
    """Runs (name, function(bin_dir)) pairs; prints a line each and exits 1 on a failure."""
    bin_dir = sys.argv[1]
    failed = []
    for name, fn in tests:
        start = time.monotonic()
        try:
            fn(bin_dir)
            log(f"PASS {name} ({time.monotonic() - start:.1f} s)")
        except Exception as e:  # report every case, then fail
            failed.append(name)
            import traceback
            log(f"FAIL {name}: {e!r}")
            traceback.print_exc()
    if failed:
        log("failed:", ", ".join(failed))
        sys.exit(1)
