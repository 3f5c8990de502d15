# SPDX-License-Identifier: MIT
"""The program as a person uses it: the built binary in an X session with a
window manager, driven by real key presses and clicks (xdotool) and read back
through the accessibility interface that screen readers use (AT-SPI).

Run by run-e2e.sh, which provides the X session and the session bus:
    telwik_e2e.py PROGRAM ARTIFACT_DIR [unittest arguments]
On a failure the screen and the accessibility tree are left in ARTIFACT_DIR.
"""
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import threading
import time
import unittest

import pyatspi

PROGRAM = None
ARTIFACTS = None
TIMEOUT = 20.0


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls `condition` until it gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def keys(*names):
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        time.sleep(0.03)


def type_text(text):
    xdotool("type", "--delay", 40, text)


def click(x, y, button=1):
    xdotool("mousemove", "--sync", int(x), int(y))
    xdotool("click", button)


def selection_owner(selection):
    """The X window that owns a selection ("CLIPBOARD", "PRIMARY"), or None."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetSelectionOwner.restype = ctypes.c_ulong
    xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    try:
        owner = xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, selection.encode(), 0))
    finally:
        xlib.XCloseDisplay(display)
    return owner or None


def visible_window(title):
    """The program's mapped window of that title. Titles are compared on
    _NET_WM_NAME, which is UTF-8 whatever the program's locale; the legacy
    WM_NAME that xdotool matches is in the program's own encoding."""
    for window in xdotool("search", "--onlyvisible", "--class", "telwik").split():
        out = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"],
                             capture_output=True, text=True).stdout
        match = re.match(r'_NET_WM_NAME = "(.*)"$', out.strip())
        if match and match.group(1) == title:
            return window
    return None


def window_info(window):
    """Client and frame geometry as xwininfo reports them, and the title."""
    def geometry(wid):
        out = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        value = lambda key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
        name = re.search(r'xwininfo: Window id: \S+ "(.*)"', out)
        return {"x": value("Absolute upper-left X"), "y": value("Absolute upper-left Y"),
                "width": value("Width"), "height": value("Height"),
                "name": name.group(1) if name else None}
    client = geometry(window)
    tree = subprocess.run(["xwininfo", "-id", window, "-tree"], capture_output=True, text=True).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
    return client, geometry(parent)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False)


def screen_pixels():
    """The whole screen as rows of (r, g, b), read back from the X server."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                         capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    return lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


# ---- the accessibility interface ------------------------------------------

def program_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and "telwik" in app.name.lower():
            return app
    return None


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        except Exception:
            continue


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_all(root, role, name=None):
    return [node for node in descendants(root)
            if showing(node) and node.getRoleName() == role and (name is None or node.name == name)]


def find(root, role, name=None):
    found = find_all(root, role, name)
    return found[0] if found else None


def top_window(title):
    app = program_app()
    if app is None:
        return None
    for node in [app.getChildAtIndex(i) for i in range(app.childCount)]:
        if node is not None and node.name == title and showing(node):
            return node
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def pressed(node):
    try:
        return node.getState().contains(pyatspi.STATE_PRESSED)
    except Exception:
        return False


def focused_name(root):
    node = focused(root)
    return node.name if node is not None else None


def focused(root):
    for node in descendants(root):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            pass
    return None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def label_right_of(window, caption, offset):
    """The label on the caption's line, `offset` pixels right of it, as the
    design places result labels beside their captions (and names them by
    those captions)."""
    named = find_all(window, "label", caption)
    if not named:
        return None
    ax, ay, _, _ = min((extents(node) for node in named), key=lambda box: box[0])
    for node in find_all(window, "label"):
        x, y, _, _ = extents(node)
        if x == ax + offset and y == ay:
            return node
    return None


def shown_text(node):
    """What a label shows: its text, which for a result label is not its name."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return node.name


def find_any(root, role, name):
    """The first node of that role and name, shown or scrolled out of view."""
    return next((node for node in descendants(root) if node.getRoleName() == role and node.name == name), None)


def dump(root, depth=0):
    lines = []
    try:
        state = " focused" if root.getState().contains(pyatspi.STATE_FOCUSED) else ""
        lines.append(f"{'  ' * depth}{root.getRoleName()} {root.name!r}{state}")
        for i in range(root.childCount):
            lines.extend(dump(root.getChildAtIndex(i), depth + 1))
    except Exception as error:
        lines.append(f"{'  ' * depth}<{error}>")
    return lines


# ---- the program -----------------------------------------------------------

class Session(unittest.TestCase):
    """One run of the program, started as `make run` starts it."""

    locale = "pl_PL.UTF-8"

    def setUp(self):
        environment = dict(os.environ, LC_ALL=self.locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           GSETTINGS_BACKEND="memory", QT_QPA_PLATFORM="xcb")
        pyatspi.Registry.getDesktop(0)  # the accessibility bus is up before the program
        self.process = subprocess.Popen([PROGRAM], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.main = wait_for(lambda: top_window("Telwik rezystorów"), "the main window")
        self.main_id = wait_for(lambda: visible_window("Telwik rezystorów"), "the main window on screen")
        wait_for(lambda: focused_name(self.main) == "OK", "the focus on the main window's OK")

    def tearDown(self):
        result = self._outcome.result
        if any(getattr(test, "test_case", test) is self for test, _ in result.failures + result.errors):
            self._leave_artifacts()
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _leave_artifacts(self):
        os.makedirs(ARTIFACTS, exist_ok=True)
        name = self.id().split(".")[-1]
        screenshot(os.path.join(ARTIFACTS, f"{name}.png"))
        app = program_app()
        with open(os.path.join(ARTIFACTS, f"{name}.atspi.txt"), "w") as out:
            out.write("\n".join(dump(app)) if app else "no accessible program\n")

    # What a user does, step by step.

    def open_band_code_window(self, how="button"):
        if how == "button":
            keys("Return")  # the focus is on OK when the main window is active
        else:
            self.open_menu("alt+p", "Plik")
            keys("t")
        window = wait_for(lambda: top_window("Telwik"), "the band-code window")
        wait_for(lambda: getattr(find(window, "page tab list"), "name", None), "the band-code window's pages")
        return window

    def open_menu(self, access_key, menu):
        """Opens a drop-down of the menu bar by its access key."""
        keys(access_key)
        wait_for(lambda: self.open_popup(menu), f"the menu {menu!r} to open")

    def open_popup(self, menu):
        bar = find(self.main, "menu bar")
        for item in find_all(bar, "menu item", menu):
            popup = item.getChildAtIndex(0) if item.childCount else None
            if popup is not None and showing(popup):
                return popup
        return None

    def program(self):
        return program_app()

    # menu, access key of the entry, caption, first frame position, client
    # size (or, for the series window, the size of the whole frame)
    WINDOWS = [
        ("Plik", "w", "Wartosci barw", (271, 228), (662, 417), "Zamknij"),
        ("Plik", "k", "Kod literowo-cyfrowy", (301, 232), (688, 446), "Zamknji"),
        ("Plik", "a", "Tabele ciągów", (391, 154), None, "Zamknij"),
        ("Pomoc", "p", "Pomoc", (310, 244), (570, 391), None),
    ]
    MENU_KEYS = {"Plik": "alt+p", "Pomoc": "alt+o"}

    def open_from_menu(self, menu, key, title):
        self.open_menu(self.MENU_KEYS[menu], menu)
        keys(key)
        window = wait_for(lambda: top_window(title), f"the window {title!r}")
        return window, wait_for(lambda: visible_window(title), f"{title!r} on screen")

    def closed(self, title):
        wait_for(lambda: visible_window(title) is None, f"{title!r} to close")
        wait_for(lambda: focused_name(self.main) == "OK", "the focus back on the main window")

    def click_close_box(self, window_id):
        _, frame = window_info(window_id)
        click(frame["x"] + frame["width"] - 10, frame["y"] + 10)

    def handled_up_to_a_marker(self, title, button):
        """Waits until the program has handled every key sent so far to the
        window `title`, whose focus should be on `button`, and says what the
        marker found: "pressed", "focus elsewhere" or "gone".

        The marker is Space held down: input reaches the program in the
        order it was sent, so once the focused button shows pressed, the keys
        before it have been handled. Escape then lets the button up without
        clicking it, as Qt's buttons do, and Space comes up."""
        def seen():
            window = top_window(title)
            if window is None:
                return "gone"
            if pressed(find_any(window, "push button", button)):
                return "pressed"
            if focused_name(window) != button:
                return "focus elsewhere"
            return None

        xdotool("keydown", "space")
        try:
            found = wait_for(seen, f"Space to hold {button!r} down")
            if found == "pressed":
                keys("Escape")
                wait_for(lambda: not pressed(find_any(top_window(title), "push button", button)),
                         f"Escape to let {button!r} up")
        finally:
            xdotool("keyup", "space")
        return found

    def wait_result(self, window, caption, offset, text):
        wait_for(lambda: label_right_of(window, caption, offset) is not None
                 and shown_text(label_right_of(window, caption, offset)) == text,
                 f"{text!r} beside {caption!r}")

    def pick_with_mouse(self, window, list_index, entry):
        """Opens a band list by its arrow and clicks an entry in it."""
        combo = find_all(window, "combo box")[list_index]
        x, y, w, h = extents(combo)
        click(x + w - 6, y + h // 2)
        # Its own list: the closed lists of other bands claim to show their
        # entries too, at places they do not have.
        own_list = next(child for child in (combo.getChildAtIndex(i) for i in range(combo.childCount))
                        if child.getRoleName() == "list")
        item = wait_for(lambda: find(own_list, "list item", entry), f"{entry!r} in the open list")
        click(*centre(item))
        wait_for(lambda: find_all(window, "combo box")[list_index].name == entry, f"{entry!r} picked")


class EndToEnd(Session):

    def test_three_bands_typed_then_closed(self):
        """OK, "Trzy paski", red, violet, red typed, OK: "2,7" "Kohm"; Zamknij."""
        client, frame = window_info(self.main_id)
        self.assertEqual((frame["x"], frame["y"]), (297, 162))
        self.assertEqual(client["width"], 539)
        form7 = self.open_band_code_window()
        form7_id = wait_for(lambda: visible_window("Telwik"), "the band-code window on screen")
        client, frame = window_info(form7_id)
        self.assertEqual((client["width"], client["height"]), (644, 446))
        self.assertEqual((frame["x"], frame["y"]), (242, 122))
        self.assertEqual(find(form7, "page tab list").name, "Trzy paski")
        wait_for(lambda: [t.name for t in find_all(form7, "page tab") if t.getState().contains(pyatspi.STATE_FOCUSED)]
                 == ["Trzy paski"], "the focus on the tab bar")

        # The lists are announced with their prompts.
        combos = find_all(form7, "combo box")
        self.assertEqual([labelled_by(c) for c in combos],
                         [["Wybierz kolor pierwszego paska:"], ["Wybierz kolor drugiego paska:"],
                          ["Wybierz kolor trzeciego paska:"]])
        keys("Tab"); type_text("czer")
        keys("Tab"); type_text("fi")
        keys("Tab"); type_text("czer")
        keys("Tab", "Return")
        separator = "," if self.locale.startswith("pl") else "."
        self.wait_result(form7, "Obliczona rezystancja to:", 176, f"2{separator}7")
        self.wait_result(form7, "Obliczona rezystancja to:", 232, "Kohm")
        self.assertTrue(find(form7, "label", "Tolerancja: +/-20%"))

        keys("Tab", "Return")  # Zamknij
        wait_for(lambda: visible_window("Telwik") is None, "the band-code window to close")
        wait_for(lambda: focused_name(self.main) == "OK", "the focus back on the main window's OK")


class EndToEndC(EndToEnd):
    locale = "C"


class Pages(Session):

    def test_each_page_one_band_picked_with_the_mouse(self):
        form7 = self.open_band_code_window()
        rows = [
            ("Cztery paski", ["brazowy", "czarny", "pomaranczowy", "zloty"],
             [("Obliczona rezystancja to:", 184, "10"), ("Obliczona rezystancja to:", 248, "Kohm"),
              ("Tolerancja:", 184, "5")]),
            ("Pięc pasków", ["czerwony", "fioletowy", "czarny", "srebrny", "fioletowy"],
             [("Obliczona rezystancja to:", 184, "2,7"), ("Obliczona rezystancja to:", 248, "ohm"),
              ("Tolerancja:", 184, "0,1")]),
            ("Szesc pasków", ["brązowy", "czarny", "czarny", "brązowy", "brązowy", "czarny"],
             [("Obliczona rezystancja:", 168, "1000"), ("Obliczona rezystancja:", 232, "ohm"),
              ("Tolerancja:", 168, "1"), ("Wsp.temperaturowy:", 168, "250")]),
        ]
        for page, bands, expected in rows:
            with self.subTest(page=page):
                click(*centre(find(form7, "page tab", page)))
                wait_for(lambda: find(form7, "page tab list").name == page, f"the page {page}")
                # The first band from the open list, the others typed.
                self.pick_with_mouse(form7, 0, bands[0])
                for band in bands[1:]:
                    keys("Tab")
                    type_text(band)
                keys("Tab", "Return")
                for caption, offset, text in expected:
                    self.wait_result(form7, caption, offset, text)

        # Closed by its close box and opened again from the menu: all as left.
        keys("Tab")
        form7_id = visible_window("Telwik")
        _, frame = window_info(form7_id)
        click(frame["x"] + frame["width"] - 10, frame["y"] + 10)
        wait_for(lambda: visible_window("Telwik") is None, "the close box to close the window")
        form7 = self.open_band_code_window("menu")
        self.assertEqual(find(form7, "page tab list").name, "Szesc pasków")
        self.wait_result(form7, "Wsp.temperaturowy:", 168, "250")
        self.assertEqual([c.name for c in find_all(form7, "combo box")],
                         ["brązowy", "czarny", "czarny", "brązowy", "brązowy", "czarny"])
        # Pressed through the accessibility interface, as a screen reader user can.
        close = find(form7, "push button", "Zamknji")
        close.queryAction().doAction(0)
        wait_for(lambda: visible_window("Telwik") is None, "Zamknji to close the window")


class MainWindow(Session):

    def test_band_picture_on_screen(self):
        client, _ = window_info(self.main_id)
        # The client area starts below the menu bar; the picture's outline is
        # black at x 50..500, y 150..260 of it.
        menu = find(self.main, "menu bar")
        _, my, _, mh = extents(menu)
        left, top = client["x"], my + mh
        pixel = screen_pixels()
        cells = [(255, 0, 0), (0, 128, 0), (255, 255, 0), (0, 0, 255), (255, 255, 255)]
        for i, colour in enumerate(cells):
            self.assertEqual(pixel(left + 95 + 90 * i, top + 200), colour, f"cell {i}")
        for x, y in [(50, 150), (500, 260), (140, 200), (410, 155), (275, 150), (275, 260)]:
            self.assertEqual(pixel(left + x, top + y), (0, 0, 0), f"outline at {x},{y}")

    def test_about_box_by_access_keys_centred_then_closed_by_enter_and_close_box(self):
        self.open_menu("alt+o", "Pomoc")
        keys("o")
        wait_for(lambda: visible_window("O programie"), "the About box")
        about_id = visible_window("O programie")
        client, frame = wait_for(lambda: self._centred(about_id), "the About box centred on its frame")
        self.assertEqual((client["width"], client["height"]), (298, 213))
        keys("Escape")
        self.assertEqual(self.handled_up_to_a_marker("O programie", "OK"), "pressed",
                         "Escape closed the About box or moved its focus")
        self.assertIsNotNone(visible_window("O programie"), "Escape closed the About box")
        keys("Return")
        wait_for(lambda: visible_window("O programie") is None, "Enter to close the About box")

        self.open_menu("alt+o", "Pomoc")
        keys("o")
        about_id = wait_for(lambda: visible_window("O programie"), "the About box again")
        _, again = window_info(about_id)
        self.assertEqual((again["x"], again["y"]), (frame["x"], frame["y"]))
        click(again["x"] + again["width"] - 10, again["y"] + 10)
        wait_for(lambda: visible_window("O programie") is None, "the close box to close the About box")

    def test_focus_back_on_the_button_whatever_was_done_with_the_menu_bar(self):
        """A click on "Plik" and Escape leave the menu bar highlighted; a window
        opened from it by access keys and closed gives the focus back to OK."""
        bar = find(self.main, "menu bar")
        click(*centre(next(i for i in find_all(bar, "menu item", "Plik"))))
        wait_for(lambda: self.open_popup("Plik"), "the menu 'Plik' to open")
        keys("Escape")
        wait_for(lambda: self.open_popup("Plik") is None, "the menu 'Plik' to close")
        self.open_menu("alt+p", "Plik")
        keys("w")
        wait_for(lambda: top_window("Wartosci barw"), "the colour-values window")
        wait_for(lambda: focused_name(top_window("Wartosci barw")) == "Zamknij", "the focus on Zamknij")
        keys("Return")
        self.closed("Wartosci barw")
        keys("Return")  # presses OK
        wait_for(lambda: top_window("Telwik"), "Enter to open the band-code window")
        self.click_close_box(wait_for(lambda: visible_window("Telwik"), "the band-code window on screen"))
        self.closed("Telwik")

    def _centred(self, window):
        client, frame = window_info(window)
        cx = frame["x"] + (frame["width"] - 1) / 2
        cy = frame["y"] + (frame["height"] - 1) / 2
        return (client, frame) if abs(cx - 639.5) <= 1 and abs(cy - 511.5) <= 1 else None

    def test_main_window_keys(self):
        wait_for(lambda: focused_name(self.main) == "OK", "the focus on OK")
        keys("Tab")
        wait_for(lambda: focused_name(self.main) == "Zamknij", "Tab to Zamknij")
        keys("Escape")
        self.assertEqual(self.handled_up_to_a_marker("Telwik rezystorów", "Zamknij"), "pressed",
                         "Escape closed the main window or moved its focus")
        self.assertIsNotNone(visible_window("Telwik rezystorów"), "Escape closed the main window")
        keys("Return")
        self.assertEqual(self.process.wait(TIMEOUT), 0)


CHARTS = {
    "Wartosci barw": [(10, 10), (650, 10), (650, 360), (10, 360), (10, 10), (10, 40), (650, 40), (650, 10),
                      (430, 10), (430, 360), (320, 360), (320, 10), (235, 10), (235, 360), (110, 360), (110, 10)],
    "Tabele ciągów": [(80, 10), (980, 10), (980, 650), (80, 650), (80, 10), (80, 40), (980, 40), (590, 40),
                      (590, 10), (590, 650), (380, 650), (380, 10), (270, 10), (270, 650), (200, 650), (200, 10),
                      (130, 10), (130, 650)],
    "Kod literowo-cyfrowy": [(10, 10), (155, 10), (155, 355), (10, 355), (10, 10), (680, 10), (680, 355),
                             (150, 355), (10, 355), (10, 40), (680, 40), (680, 10), (640, 10), (640, 355),
                             (640, 10), (425, 10), (425, 355), (335, 355), (335, 10), (250, 10), (250, 355)],
}


class ReferenceWindows(Session):
    def test_every_entry_opens_its_window_where_designed_and_every_way_closes_it(self):
        for menu, key, title, position, client_size, button in self.WINDOWS:
            with self.subTest(window=title):
                window, window_id = self.open_from_menu(menu, key, title)
                client, frame = window_info(window_id)
                self.assertEqual((frame["x"], frame["y"]), position)
                if client_size:
                    self.assertEqual((client["width"], client["height"]), client_size)
                else:
                    wait_for(lambda: (window_info(window_id)[1]["width"], window_info(window_id)[1]["height"])
                             == (545, 387), "the series window's frame at 545 x 387")
                if title in ("Wartosci barw", "Kod literowo-cyfrowy"):
                    self.assert_ruling(window_id, CHARTS[title])
                if button:
                    # The button has the focus, so Enter closes the window; then
                    # the button itself, then the close box.
                    wait_for(lambda: focused_name(window) == button, f"the focus on {button!r}")
                    keys("Escape")
                    self.assertEqual(self.handled_up_to_a_marker(title, button), "pressed",
                                     "Escape closed the window or moved its focus")
                    self.assertIsNotNone(visible_window(title), "Escape closed the window")
                    keys("Return")
                    self.closed(title)
                    window, window_id = self.open_from_menu(menu, key, title)
                    click(*centre(find(window, "push button", button)))
                    self.closed(title)
                    window, window_id = self.open_from_menu(menu, key, title)
                self.click_close_box(window_id)
                self.closed(title)

    def assert_ruling(self, window_id, points, origin=None, visible=None):
        """The ruling's pixels on screen, from `origin` (the client area's
        top left unless given), where they lie inside `visible`."""
        client, _ = window_info(window_id)
        ox, oy = origin or (client["x"], client["y"])
        pixel = screen_pixels()
        checked = 0
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for t in (0.0, 0.25, 0.5, 0.75):
                x, y = round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)
                if visible and not visible(ox + x, oy + y):
                    continue
                checked += 1
                self.assertEqual(pixel(ox + x, oy + y), (0, 0, 0), f"ruling at {x},{y}")
        self.assertGreater(checked, 4)

    def test_series_window_and_help_keep_what_they_hold(self):
        window, window_id = self.open_from_menu("Plik", "a", "Tabele ciągów")
        close = find(window, "push button", "Zamknij")
        client, _ = window_info(window_id)
        bx, by, bw, bh = extents(close)
        # It first opens scrolled so that its button shows.
        self.assertTrue(client["x"] <= bx and bx + bw <= client["x"] + client["width"] and
                        client["y"] <= by and by + bh <= client["y"] + client["height"], "Zamknij not in view")
        heading = find_any(window, "table column header", "E6")
        before = extents(heading)
        # The ruling is drawn on the scrolled content: its origin is where
        # the content is, found by the heading E6 designed at 96, 16.
        bars = [extents(b) for b in find_all(window, "scroll bar")]
        inside = lambda x, y: (client["x"] <= x < client["x"] + client["width"] and
                               client["y"] <= y < client["y"] + client["height"] and
                               not any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in bars))
        self.assert_ruling(window_id, CHARTS["Tabele ciągów"], (before[0] - 96, before[1] - 16), inside)
        # A click beside the thumb of the vertical scroll bar scrolls by a page.
        bar = [b for b in find_all(window, "scroll bar") if extents(b)[3] > extents(b)[2]][0]
        x, y, w, h = extents(bar)
        click(x + w // 2, y + 20)
        wait_for(lambda: extents(find_any(window, "table column header", "E6")) != before, "the table to scroll")
        scrolled = extents(find_any(window, "table column header", "E6"))
        self.click_close_box(window_id)
        self.closed("Tabele ciągów")
        window, window_id = self.open_from_menu("Plik", "a", "Tabele ciągów")
        # A scroll by the showing would have come before the marker.
        self.assertEqual(self.handled_up_to_a_marker("Tabele ciągów", "Zamknij"), "pressed")
        self.assertEqual(extents(find_any(window, "table column header", "E6")), scrolled)
        self.click_close_box(window_id)
        self.closed("Tabele ciągów")

        window, window_id = self.open_from_menu("Pomoc", "p", "Pomoc")
        memo = wait_for(lambda: find(window, "text"), "the help text")
        original = memo.queryText().getText(0, -1)
        click(*centre(memo))
        keys("ctrl+Home")
        type_text("Notatka ")
        wait_for(lambda: memo.queryText().getText(0, -1) == "Notatka " + original, "the typed text")
        caret = memo.queryText().caretOffset
        self.click_close_box(window_id)
        self.closed("Pomoc")
        window, window_id = self.open_from_menu("Pomoc", "p", "Pomoc")
        memo = wait_for(lambda: find(window, "text"), "the help text again")
        self.assertEqual(memo.queryText().getText(0, -1), "Notatka " + original)
        self.assertEqual(memo.queryText().caretOffset, caret)
        self.click_close_box(window_id)
        self.closed("Pomoc")


class PasteOfNothing(Session):
    """Nobody owns the clipboard, as right after logging in: a paste by any
    of the three ways changes nothing, and the program goes on."""

    def paste_every_way(self, middle_click_at):
        for way in ("ctrl+v", "shift+Insert", "middle click"):
            self.assertEqual((selection_owner("CLIPBOARD"), selection_owner("PRIMARY")), (None, None),
                             "the clipboard has an owner")
            if way == "middle click":
                click(*middle_click_at, button=2)
            else:
                keys(way)
        self.assertIsNone(self.process.poll(), "the program ended")

    def test_into_the_help_text_and_a_band_list(self):
        window, window_id = self.open_from_menu("Pomoc", "p", "Pomoc")
        memo = wait_for(lambda: find(window, "text"), "the help text")
        original = memo.queryText().getText(0, -1)
        click(*centre(memo))
        self.paste_every_way(centre(memo))
        # A mark typed at the start once the pastes are done: the pastes,
        # sent before it, have been handled by the time it shows.
        keys("ctrl+Home")
        type_text("#")
        wait_for(lambda: memo.queryText().getText(0, -1) == "#" + original,
                 "the mark before the text as it was")
        self.click_close_box(window_id)
        self.closed("Pomoc")

        form7 = self.open_band_code_window()
        keys("Tab")
        type_text("czer")  # completed, with the rest highlighted
        combo = find_all(form7, "combo box")[0]
        wait_for(lambda: combo.name == "czerwony", "'czerwony' completed")
        x, y, w, h = extents(combo)
        self.paste_every_way((x + w // 3, y + h // 2))
        keys("Tab")
        second = find_all(form7, "combo box")[1]
        wait_for(lambda: second.getState().contains(pyatspi.STATE_FOCUSED), "the focus on the second list")
        self.assertEqual(find_all(form7, "combo box")[0].name, "czerwony")
        self.assertIsNone(self.process.poll(), "the program ended")


class ScreenReader(Session):
    """What a screen reader hears: every control named, the charts as tables."""

    def nameless(self, window):
        """Controls that take the focus or hold text and have no name, on
        every page, shown or not."""
        found = []
        for node in descendants(window):
            try:
                role, state = node.getRoleName(), node.getState()
            except Exception:
                continue
            holds_text = role in ("text", "entry", "password text")
            # A drop-down list's field is read as part of the list.
            in_list = holds_text and node.parent is not None and node.parent.getRoleName() == "combo box"
            if (holds_text or state.contains(pyatspi.STATE_FOCUSABLE)) and not in_list and not node.name.strip():
                found.append(f"{role} in {window.name!r}")
        return found

    def test_every_control_is_named(self):
        nameless = self.nameless(self.main)
        opened = [(menu, key, title) for menu, key, title, *_ in self.WINDOWS]
        opened += [("Plik", "t", "Telwik"), ("Pomoc", "o", "O programie")]
        for menu, key, title in opened:
            with self.subTest(window=title):
                window, window_id = self.open_from_menu(menu, key, title)
                nameless += self.nameless(window)
                self.click_close_box(window_id)
                self.closed(title)
        self.assertEqual(nameless, [])

    def test_colour_chart_read_as_a_table(self):
        window, window_id = self.open_from_menu("Plik", "w", "Wartosci barw")
        table = find(window, "table", "Wartosci barw").queryTable()
        self.assertEqual((table.nRows, table.nColumns), (13, 4))
        headings = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        self.assertEqual(headings, ["Cyfry znaczące", "Mnożnik", "Tolerancja", "Wspólczynnik temperaturowy"])
        rows = [table.getRowHeader(r).name for r in range(table.nRows)]
        self.assertEqual(rows[4], "Czerwony")
        self.assertEqual(len(set(rows)), 13)
        # Along the red row, then down the tolerance column.
        self.assertEqual([table.getAccessibleAt(4, c).name for c in range(4)], ["2", "*10^2", "+/-2%", "+/-50"])
        column = [table.getAccessibleAt(r, 2) for r in range(13)]
        self.assertEqual([cell.name if cell else None for cell in column][4:7], ["+/-2%", "+/-15%", None])
        cell = table.getAccessibleAt(4, 0)
        self.assertEqual(cell.getRoleName(), "table cell")
        self.assertEqual((table.getRowAtIndex(table.getIndexAt(4, 0)), table.getColumnAtIndex(table.getIndexAt(4, 0))),
                         (4, 0))
        self.click_close_box(window_id)
        self.closed("Wartosci barw")

    def test_series_cells_out_of_view_are_not_showing(self):
        window, window_id = self.open_from_menu("Plik", "a", "Tabele ciągów")
        wait_for(lambda: find(window, "push button", "Zamknij"), "Zamknij in view")
        table_node = next(n for n in descendants(window) if n.getRoleName() == "table")
        table = table_node.queryTable()
        client, _ = window_info(window_id)
        bars = [extents(b) for b in find_all(window, "scroll bar")]
        view_right = client["x"] + client["width"] - min((w for x, y, w, h in bars if h > w), default=0)
        view_bottom = client["y"] + client["height"] - min((h for x, y, w, h in bars if w > h), default=0)
        shown = hidden = 0
        for row in range(0, table.nRows, 3):
            for column in range(table.nColumns):
                cell = table.getAccessibleAt(row, column)
                if cell is None:
                    continue
                x, y, w, h = extents(cell)
                in_view = x < view_right and x + w > client["x"] and y < view_bottom and y + h > client["y"]
                self.assertEqual(showing(cell), in_view, f"{cell.name!r} at {x},{y}")
                shown += in_view
                hidden += not in_view
        self.assertTrue(shown and hidden, (shown, hidden))
        self.click_close_box(window_id)
        self.closed("Tabele ciągów")


class Keyboard(Session):
    """Everything reachable with the keyboard alone, in the designed order."""

    @staticmethod
    def focus_of(window):
        """The focused control as role:label, or None."""
        node = focused(window)
        if node is None:
            return None
        if node.getRoleName() == "filler":  # the tab control stands for its tab bar
            node = next((t for t in find_all(window, "page tab") if t.getState().contains(pyatspi.STATE_FOCUSED)),
                        None)
            if node is None:
                return None
        return f"{node.getRoleName()}:{' '.join(labelled_by(node)) or node.name}"

    def walk(self, window, steps):
        """Where each of `steps` presses of Tab takes the focus, each to
        another control than the one before."""
        order = []
        for _ in range(steps):
            before = wait_for(lambda: self.focus_of(window), "a focused control")

            def moved():
                now = self.focus_of(window)
                return now if now not in (None, before) else None

            keys("Tab")
            order.append(wait_for(moved, f"Tab to move the focus from {before}"))
        return order

    def test_tab_order_of_each_window(self):
        self.assertEqual(self.walk(self.main, 2), ["push button:Zamknij", "push button:OK"])

        form7 = self.open_band_code_window()
        self.assertEqual(self.walk(form7, 6), [
            "combo box:Wybierz kolor pierwszego paska:", "combo box:Wybierz kolor drugiego paska:",
            "combo box:Wybierz kolor trzeciego paska:", "push button:OK", "push button:Zamknij",
            "page tab:Trzy paski"])
        keys("ctrl+shift+Tab")  # to the last page
        wait_for(lambda: find(form7, "page tab list").name == "Szesc pasków", "the six-band page")
        walk = self.walk(form7, 9)
        self.assertEqual(walk[-3:], ["push button:OK", "push button:Zamknji", "page tab:Szesc pasków"])
        self.assertEqual(walk[:6], [f"combo box:{p}" for p in (
            "Pasek pierwszy:", "Pasek drugi:", "Pasek trzeci:", "Pasek czwarty:", "Pasek piąty:", "Pasek szósty:")])
        keys(*["Tab"] * 8, "Return")  # from the tab bar past six lists and OK to Zamknji
        self.closed("Telwik")

        for menu, key, title, _, _, button in self.WINDOWS:
            if not button:
                continue
            with self.subTest(window=title):
                window, _ = self.open_from_menu(menu, key, title)
                wait_for(lambda: focused_name(window) == button, f"the focus on {button!r}")
                # The button is the window's only control that takes the focus:
                # Tab leaves the focus on it.
                keys("Tab")
                self.assertEqual(self.handled_up_to_a_marker(title, button), "pressed",
                                 f"Tab moved the focus to {self.focus_of(window)}")
                keys("Return")
                self.closed(title)

    def test_menu_item_and_button_pressed_through_the_accessibility_interface(self):
        item = next(i for i in descendants(find(self.main, "menu bar"))
                    if i.getRoleName() == "menu item" and i.name == "O programie")
        # The program answers the press once the window it opens has closed
        # again (the window is modal), so it is asked from a thread of its own.
        pressing = threading.Thread(target=lambda: self._press(item), daemon=True)
        pressing.start()
        about = wait_for(lambda: top_window("O programie"), "the About box")
        find(about, "push button", "OK").queryAction().doAction(0)
        wait_for(lambda: visible_window("O programie") is None, "OK to close the About box")
        pressing.join(TIMEOUT)
        self.assertFalse(pressing.is_alive(), "the menu item's press was never answered")

    @staticmethod
    def _press(node):
        try:
            node.queryAction().doAction(0)
        except Exception:
            pass


if __name__ == "__main__":
    PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
