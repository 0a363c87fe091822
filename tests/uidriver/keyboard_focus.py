#!/usr/bin/python3
"""The keyboard goes where a person at the real windows expects it: a box that
opens over the preset dialog gets the keyboard, and when it closes the dialog has
it again, so that what is typed next lands in the dialog's field. The shell runs
with real windows (--fenster) on this test's own hidden X server, where keys are
pressed through the server's test extension (XTest) as a keyboard would; the
result is read from the X server's focus and from the clayer.ini the typed names
were saved into.

    keyboard_focus.py WINE_RUN BIN FOLDER [--openbox]

--openbox starts the window manager openbox on the display first: it gives the
desktop's focus to a window of its own when a window it does not manage goes.
"""
import ctypes
import os
import shutil
import subprocess
import sys
import threading
import time

DIALOG = "Layervorgabe"
WARNING = "Achtung !!!"
HOST_ALERT = "Zeichnungseditor"
PAGE = "clayerbefehl.html"


class XServer:
    """The few calls of Xlib and XTest the test needs, through ctypes."""

    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_char_p)]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        # Windows come and go while they are asked about: a vanished one is no error.
        self._ignore = XServer.ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler(self._ignore)
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X server at DISPLAY=" + os.environ.get("DISPLAY", ""))
        self.root = x.XDefaultRootWindow(self.display)

    def _property(self, window, name):
        atom = self.x.XInternAtom(self.display, name.encode(), 0)
        kind, size, count, rest = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        if self.x.XGetWindowProperty(self.display, window, atom, 0, 1024, 0, 0, ctypes.byref(kind),
                                     ctypes.byref(size), ctypes.byref(count), ctypes.byref(rest),
                                     ctypes.byref(data)) != 0 or not data:
            return None
        value = bytes(data[:count.value * (size.value // 8)]) if count.value else b""
        self.x.XFree(data)
        return value

    def name(self, window):
        """WM_NAME, or the window manager's own _NET_WM_NAME."""
        if window <= 1:
            return None
        text = ctypes.c_char_p()
        if self.x.XFetchName(self.display, window, ctypes.byref(text)) and text.value:
            return text.value.decode("latin-1")
        wide = self._property(window, "_NET_WM_NAME")
        return wide.decode("utf-8", "replace") if wide else None

    def window_manager_running(self):
        return bool(self._property(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def _tree(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None, []
        kids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return parent.value, kids

    def window_names(self):
        _, kids = self._tree(self.root)
        return [n for n in (self.name(w) for w in kids) if n]

    def focus_name(self):
        """The name of the top-level window that has the keyboard, or what it is."""
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.display, ctypes.byref(window), ctypes.byref(revert))
        current = window.value
        if current in (0, 1):
            return "(niemand)" if current == 0 else "(Fenster unter dem Zeiger)"
        while current and current != self.root:
            name = self.name(current)
            if name:
                return name
            current, _ = self._tree(current)
        return "(der Hintergrund)"

    def key(self, *names):
        """Presses the keys together (modifiers first) and lets them go."""
        codes = [self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(n.encode()))
                 for n in names]
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XSync(self.display, 0)
        time.sleep(0.05)

    def type(self, text):
        for letter in text:
            self.key(letter)


def wait(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


class Shell:
    def __init__(self, wine_run, folder):
        self.output = []
        self.process = subprocess.Popen([wine_run, os.path.join(folder, "hostshell.exe"),
                                         "--fenster"], cwd=folder, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.output.append(line.decode("utf-8", "replace"))

    def command(self, line):
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()

    def end(self):
        try:
            self.command("QUIT")
            self.process.stdin.close()
            self.process.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            # A window nobody could answer keeps the shell: it goes, with this test.
            self.process.kill()
            self.process.wait()
        self.reader.join(timeout=5)
        return "".join(self.output)


def stored_names(folder):
    path = os.path.join(folder, "clayer.ini")
    if not os.path.exists(path):
        return []
    with open(path, encoding="cp1252") as f:
        return [line.strip()[len("Layername="):] for line in f
                if line.strip().startswith("Layername=")]


class Run:
    def __init__(self, x, shell, folder):
        self.x, self.shell, self.folder = x, shell, folder
        self.problems = []

    def expect_window(self, name, why):
        if not wait(lambda: name in self.x.window_names(), 15):
            self.problems.append(f"{why}: no window \"{name}\" came")
            return False
        return True

    def expect_focus(self, name, why):
        if not wait(lambda: self.x.focus_name() == name, 3):
            self.problems.append(f"{why}: the keyboard is at {self.x.focus_name()!r}, "
                                 f"not at \"{name}\"")
            return False
        # What the window manager does about the change comes after it: the keyboard
        # must still be there.
        time.sleep(0.5)
        if self.x.focus_name() != name:
            self.problems.append(f"{why}: the keyboard went on to {self.x.focus_name()!r}")
            return False
        return True

    def open_dialog(self, why):
        self.shell.command("LAYERVORGABE")
        return (self.expect_window(DIALOG, why) and
                self.expect_focus(DIALOG, why + ", the dialog when it opened"))

    def box_then_dialog(self, caption, why):
        """The box that came gets the keyboard; Enter closes it; the dialog has the
        keyboard again."""
        if not (self.expect_window(caption, why) and
                self.expect_focus(caption, why + ", the box")):
            return False
        self.x.key("Return")
        if not wait(lambda: caption not in self.x.window_names(), 5):
            self.problems.append(f"{why}: Enter did not close the box \"{caption}\"")
            return False
        return self.expect_focus(DIALOG, why + ", the dialog after the box")

    def expect_saved(self, names, why):
        if not wait(lambda: DIALOG not in self.x.window_names(), 10):
            self.problems.append(f"{why}: Alt+S did not save and close the dialog")
            return False
        if stored_names(self.folder) != names:
            self.problems.append(f"{why}: clayer.ini holds the names {stored_names(self.folder)}, "
                                 f"expected {names}")
            return False
        return True


def refusals(run):
    """At the first start every row left empty is refused, one box after the other;
    after each, the refused field has the keyboard."""
    why = "first start, rows left empty"
    if not run.open_dialog(why):
        return
    for name in ["schraffur", "bemassung", "beschriftung"]:
        run.x.key("Alt_L", "s")
        if not run.box_then_dialog(WARNING, f"{why}, the refusal before {name!r}"):
            return
        run.x.type(name)
    run.x.key("Alt_L", "s")
    run.expect_saved(["schraffur", "bemassung", "beschriftung"], why)


def help_box(run, caption, name, why):
    """Alt+H clicks Hilfe, which takes the focus; nothing shows the page here, so a
    box says so. Afterwards three Tabs go on from Hilfe to the hatch's name (the
    tab order: names, hatch colour, buttons, the other two colours)."""
    if not run.open_dialog(why):
        return
    run.x.key("Alt_L", "h")
    if not run.box_then_dialog(caption, why):
        return
    for _ in range(3):
        run.x.key("Tab")
    run.x.type(name)
    run.x.key("Alt_L", "s")
    run.expect_saved([name, "bemassung", "beschriftung"], why)


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    wine_run, bin_folder, folder = (os.path.abspath(a) for a in argv[1:4])
    with_openbox = len(argv) == 5 and argv[4] == "--openbox"
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in ["hostshell.exe", "hostcore.dll", "mfclayer.dll", "Dorqmorvane.arx",
                 "linientypen.lin", PAGE]:
        shutil.copy(os.path.join(bin_folder, name), folder)

    x = XServer()
    manager = None
    if with_openbox:
        log = open(os.path.join(folder, "openbox.log"), "w")
        manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=log,
                                   stderr=subprocess.STDOUT)
        if not wait(x.window_manager_running, 10):
            print("openbox did not start")
            return 1
    shell = Shell(wine_run, folder)
    run = Run(x, shell, folder)
    try:
        refusals(run)
        if not run.problems:
            help_box(run, WARNING, "hilfe", "Hilfe with the page there and no program for it")
        if not run.problems:
            os.remove(os.path.join(folder, PAGE))
            help_box(run, HOST_ALERT, "ohneseite", "Hilfe without the page")
    finally:
        transcript = shell.end()
        if manager:
            manager.terminate()
            manager.wait()
    where = "with openbox" if with_openbox else "without a window manager"
    if run.problems:
        print(f"{where}:")
        for problem in run.problems:
            print("  " + problem)
        print("  transcript:\n    " + transcript.replace("\r\n", "\n").replace("\n", "\n    "))
        return 1
    print(f"{where}: every box had the keyboard, and the dialog had it after each")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
