# SPDX-License-Identifier: MIT
"""What a blind user hears: the built program read by Orca, keys only.

Run by run-orca.sh inside a private X session and session bus. Orca speaks
through a speech-dispatcher of this run's own, whose generic output module
writes every utterance with its time to a file instead of sounding it; the
test presses keys as a user does and waits for Orca's answer to each.
    telwik_orca.py PROGRAM ARTIFACT_DIR [unittest arguments]
Orca's debug log and the speech are left in ARTIFACT_DIR.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

# The end-to-end test's ways of reaching the program and its accessible tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from telwik_e2e import descendants, program_app, xdotool  # noqa: E402

PROGRAM = None
ARTIFACTS = None
# Generous: Orca and the program share two processors with whatever else runs.
TIMEOUT = 15.0

# speech-dispatcher's generic module runs this for every utterance, with the
# utterance in place of $DATA; audio, had there been any, to ALSA's null.
MODULE = """\
GenericExecuteSynth "printf '%s %s\\\\n' $(date +%s.%N) \\'$DATA\\' >> {log}"
AddVoice "en" "male1" "en"
GenericLanguage "en" "en" "UTF-8"
GenericLanguage "c" "c" "UTF-8"
GenericLanguage "pl" "pl" "UTF-8"
"""
SERVER = """\
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""


class Speech:
    """The utterances written so far, each (time, text)."""

    def __init__(self, path):
        self.path = path

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().split("\n")
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            match = re.match(r"(\d+\.\d+) (.*)$", line)
            if match:
                said.append((float(match.group(1)), match.group(2).strip()))
            elif said and line:  # an utterance of several lines
                said[-1] = (said[-1][0], f"{said[-1][1]} {line.strip()}")
        return said

    def mark(self):
        return len(self.all())

    def since(self, mark):
        return self.all()[mark:]

    def text_since(self, mark):
        return " ".join(text for _, text in self.since(mark))

    def text_until(self, mark, pattern):
        """What was said after `mark` before the first utterance that
        matches `pattern`."""
        said = []
        for _, text in self.since(mark):
            if re.search(pattern, text):
                break
            said.append(text)
        return " ".join(said)

    def wait(self, pattern, since, timeout=TIMEOUT, after=0.0):
        """The first utterance after `since` (and said after the time
        `after`) that matches `pattern`."""
        deadline = time.monotonic() + timeout
        while True:
            for when, text in self.since(since):
                if when >= after and re.search(pattern, text):
                    return when, text
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca never said {pattern!r}; it said: {self.text_since(since)!r}")
            time.sleep(0.02)


class Orca:
    """speech-dispatcher and Orca, each with a home of this run's own."""

    def __init__(self, artifacts):
        self.home = tempfile.mkdtemp()
        self.speech = Speech(os.path.join(artifacts, "speech.txt"))
        self.debug = os.path.join(artifacts, "orca-debug.txt")
        runtime = os.path.join(self.home, "run")
        os.makedirs(os.path.join(self.home, "speechd", "modules"))
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(self.home, "speechd", "speechd.conf"), "w") as conf:
            conf.write(SERVER)
        with open(os.path.join(self.home, "speechd", "modules", "file.conf"), "w") as conf:
            conf.write(MODULE.format(log=self.speech.path))
        socket = os.path.join(self.home, "speechd.sock")
        self.environment = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                                XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                                XDG_DATA_HOME=os.path.join(self.home, "data"),
                                SPEECHD_ADDRESS=f"unix_socket:{socket}", GSETTINGS_BACKEND="memory")
        self.server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", socket, "--config-dir", os.path.join(self.home, "speechd"),
             "--log-dir", os.path.join(self.home, "speechd")],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.reader = None
        # Neither outlives a start that fails.
        try:
            deadline = time.monotonic() + TIMEOUT
            while not os.path.exists(socket):
                if time.monotonic() > deadline or self.server.poll() is not None:
                    raise AssertionError("speech-dispatcher did not start")
                time.sleep(0.02)
            mark = self.speech.mark()
            with open(os.path.join(artifacts, "orca-stderr.txt"), "w") as errors:
                self.reader = subprocess.Popen(["orca", "--replace", f"--debug-file={self.debug}"],
                                               env=self.environment, stdout=subprocess.DEVNULL, stderr=errors)
            self.speech.wait("Screen reader on", mark, 60)
        except BaseException:
            self.close()
            raise

    def close(self):
        for process in (self.reader, self.server):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def flood_warnings(self):
        """Orca's own warnings of more events queued than it keeps up with,
        in its debug log; whole once Orca has ended."""
        with open(self.debug, encoding="utf-8", errors="replace") as log:
            return [line.strip() for line in log if "FLOOD?" in line]


ORCA = None


def record(what, seconds):
    """Keeps how long Orca took to answer, for the reader of the artifacts."""
    with open(os.path.join(ARTIFACTS, "delays.txt"), "a") as out:
        out.write(f"{what}: {seconds:.3f} s\n")


# Modifiers Orca names as they go down.
ECHOED = {"alt": r"^left alt", "ctrl": r"^left control"}


class Heard(unittest.TestCase):
    """One run of the program with Orca reading it."""

    def setUp(self):
        self.speech = ORCA.speech
        environment = dict(os.environ, LC_ALL="pl_PL.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           GSETTINGS_BACKEND="memory", QT_QPA_PLATFORM="xcb")
        mark = self.speech.mark()
        started = time.time()
        self.process = subprocess.Popen([PROGRAM], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Said of this run's program: what Orca said of the last run's as
        # it ended was said before this one started.
        self.speech.wait(r"^OK push button", mark, 30, after=started)

    def tearDown(self):
        # Killed, its windows vanish unannounced: a program that ends by
        # closing them has Orca speak of its main window again.
        self.process.kill()
        self.process.wait()
        deadline = time.monotonic() + TIMEOUT
        while program_app() is not None and time.monotonic() < deadline:
            time.sleep(0.02)

    def press(self, key, answer, timeout=TIMEOUT):
        """Presses `key` and waits for Orca's answer matching `answer`;
        gives the seconds it took and everything said after the key."""
        *modifiers, last = key.split("+")
        # A modifier held as a person holds it, down until Orca has heard
        # it: Qt hands each key to the screen reader before it handles it,
        # and keys sent all at once can reach the program's menu bar out of
        # their order.
        for modifier in modifiers:
            if modifier in ECHOED:
                mark = self.speech.mark()
                xdotool("keydown", modifier)
                self.speech.wait(ECHOED[modifier], mark)
            else:
                xdotool("keydown", modifier)
        mark = self.speech.mark()
        start = time.time()
        xdotool("key", last)
        for modifier in reversed(modifiers):
            xdotool("keyup", modifier)
        when, _ = self.speech.wait(answer, mark, timeout)
        return when - start, self.speech.text_since(mark)

    def type_text(self, text, answer):
        mark = self.speech.mark()
        xdotool("type", "--delay", 40, text)
        self.speech.wait(answer, mark)

    def review_window(self, last_line):
        """Flat review from the window's top line down to the line that
        matches `last_line`, as Orca reads each: the window as seen."""
        lines = [self.press("Insert+KP_Home", ".")[1]]
        while lines[-1] != "blank" and not re.search(last_line, lines[-1]):
            self.assertLess(len(lines), 40, f"no line {last_line!r} in {lines}")
            lines.append(self.press("KP_Prior", ".")[1])
        return lines

    def focused_name(self):
        for node in descendants(program_app()):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.name
        return None

    def help_text(self):
        for node in descendants(program_app()):
            if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_SHOWING):
                return node.queryText().getText(0, -1)
        return None


class BandCode(Heard):

    def test_three_bands_heard_as_typed_and_the_result_unasked(self):
        delay, _ = self.press("Return", r"^Trzy paski page tab list")
        record("band-code window by OK", delay)
        lines = self.review_window(r"Zamkn")
        for shown in ("Trzy paski", "Wybierz kolor pierwszego paska:", "Wybierz kolor trzeciego paska:",
                      "Obliczona rezystancja to:"):
            self.assertIn(shown, " ".join(lines))

        # An empty list is named once as the focus reaches it: all Orca
        # says of it before it echoes the first letter typed.
        mark = self.speech.mark()
        self.press("Tab", r"editable combo box")
        self.type_text("czer", r"czerwony")
        said = self.speech.text_until(mark, r"^c$")
        self.assertEqual(said.count("Wybierz kolor pierwszego paska:"), 1, said)
        self.press("Tab", r"drugiego paska")
        self.type_text("fi", r"fioletowy")
        self.press("Tab", r"trzeciego paska")
        self.type_text("czer", r"czerwony")
        self.press("Tab", r"OK push button")
        # The result, said without asking, as the focus stays on OK.
        delay, said = self.press("Return", r"2,7 Kohm", 5)
        record("result after OK", delay)
        self.assertLess(delay, 1.0, said)
        self.assertEqual(self.focused_name(), "OK")
        lines = self.review_window(r"Zamkn")
        self.assertIn("Obliczona rezystancja to: 2,7 Kohm", " ".join(lines))

        # Each page says its name as it comes.
        for page in ("Cztery paski", "Pięc pasków", "Szesc pasków", "Trzy paski"):
            with self.subTest(page=page):
                self.press("ctrl+Tab", rf"{page}")


class Windows(Heard):

    def test_first_menu_heard_at_once(self):
        """The windows built ahead while the menu opens: Orca hears none of
        it (nor warns of a flood of events: checked once Orca has ended),
        and reads the window chosen whole, at once."""
        delay, said = self.press("alt+p", r"Telwik")
        record("first menu", delay)
        self.assertLess(delay, 1.0, said)
        delay, _ = self.press("t", r"^Trzy paski page tab list")
        record("band-code window from the menu", delay)
        text = " ".join(self.review_window(r"Zamkn"))
        for shown in ("Trzy paski", "Wybierz kolor pierwszego paska:", "Obliczona rezystancja to:"):
            self.assertIn(shown, text)

    def test_about_box_read_whole(self):
        self.press("alt+o", r"Pomoc")
        self.press("o", r"^OK push button")
        text = " ".join(self.review_window(r"OK"))
        for shown in (r"Wersja:\s*1\.0", r"Rok:\s*2003"):
            self.assertRegex(text, shown)

    def test_series_window_read_with_every_cell_in_view(self):
        self.press("alt+p", r"Telwik")
        self.press("a", r"^Zamknij push button")
        text = " ".join(self.review_window(r"Zamknij"))
        # Every cell on screen is read; the window opens scrolled to its
        # button, below the headings.
        table = next(node for node in descendants(program_app())
                     if node.getRoleName() == "table" and node.getState().contains(pyatspi.STATE_SHOWING))
        shown = [cell.name for cell in descendants(table)
                 if cell.getRoleName() in ("table cell", "table column header", "table row header")
                 and cell.getState().contains(pyatspi.STATE_SHOWING)]
        self.assertGreater(len(shown), 10, text)
        self.assertEqual([name for name in shown if name not in text.split()], [], text)

    def test_tab_in_the_help_keeps_its_text(self):
        self.press("alt+o", r"Pomoc")
        self.press("p", r"^Pomoc text")
        before = self.help_text()
        self.assertTrue(before)
        self.press("Tab", r"^tab$")
        # Keys are handled in their order: once Orca reads the line Down
        # went to, Tab has been handled.
        self.press("Down", r"^-TELWIK-")
        self.assertEqual(self.help_text(), before)


def main():
    global PROGRAM, ARTIFACTS, ORCA
    PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
    pyatspi.Registry.getDesktop(0)  # the accessibility bus up before Orca and the program
    ORCA = Orca(ARTIFACTS)
    try:
        result = unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2, exit=False).result
    finally:
        ORCA.close()
    # Nothing the program did, building its windows ahead above all, sent
    # Orca more events than it keeps up with.
    floods = ORCA.flood_warnings()
    if floods:
        print(f"FAIL: Orca warned {len(floods)} times of a flood of events, first: {floods[0]}", file=sys.stderr)
    sys.exit(0 if result.wasSuccessful() and not floods else 1)


if __name__ == "__main__":
    main()
