"""What Orca says while a user drives the calendar by keys alone.

Orca runs without sound (orca_stumm.py); each phrase it would speak is a
"SPEECH OUTPUT:" entry of its debug log, and the object it takes as having
the focus is its last "locusOfFocus". The walk presses keys with xdotool as a
user would and, for each step of its table, waits (polling the log, with a
generous bound) until the words the step must be heard with have been
spoken, then checks where Orca's focus is. The stress mode changes months and
resizes the year window for a minute and then counts the program's
"Accessible invalid" warnings (a reader asking for an object that no longer
exists) and Orca's reports of a hung program.
  orca_smoke.py gang|druck WORK_FOLDER MAIN_WINDOW_ID
"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import time

modus, arbeit, haupt = sys.argv[1], sys.argv[2], sys.argv[3]
LOG = f"{arbeit}/orca.log"
TAGE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
MONATE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
KOPF = "SPEECH OUTPUT: '"
# A phrase ends with its closing quote, the voice's settings behind it.
ENDE = re.compile(r"'(?: voice=\w+)? ?\{[^{}]*\}$")
FOKUS = re.compile(r"locusOfFocus: \[([^|\]]*) \| ([^\]]*)\]")
fehler = []
# The year window's selected day once the walk has moved there from today.
MORGEN = datetime.date.today() + datetime.timedelta(days=1)


def lang(d):
    return f"{TAGE[d.weekday()]}, {d.day}. {MONATE[d.month - 1]} {d.year}"


def log_text():
    with open(LOG, encoding="utf-8", errors="replace") as f:
        return f.read()


def phrasen(text):
    """The phrases in a piece of the log; a long one spans several lines."""
    gefunden, teil = [], None
    for zeile in text.split("\n"):
        if teil is None:
            i = zeile.find(KOPF)
            if i < 0:
                continue
            rest = zeile[i + len(KOPF):]
        else:
            rest = zeile.strip()
        ende = ENDE.search(rest)
        if ende:
            stueck = rest[:ende.start()]
            gefunden.append(stueck if teil is None else teil + "\n" + stueck)
            teil = None
        else:
            teil = rest if teil is None else teil + "\n" + rest
    return gefunden


def pruefen(bedingung, text):
    print(("ok     " if bedingung else "FEHLER ") + text, flush=True)
    if not bedingung:
        fehler.append(text)


def tasten(*folge, abstand=120):
    subprocess.run(["xdotool", "key", "--delay", str(abstand), *folge], check=True)


# A held key repeats 25 times a second.
GEHALTEN = 40


def maus_auf(fenster_name, rolle, name):
    """Moves the pointer onto a control of the program, found through AT-SPI."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Tagora4.0":
            continue
        for fenster in app:
            if fenster is None or not fenster.name.startswith(fenster_name):
                continue
            ziel = pyatspi.findDescendant(
                fenster, lambda k: k.getRoleName() == rolle and k.name == name)
            if ziel is not None:
                x, y, b, h = ziel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                subprocess.run(["xdotool", "mousemove", str(x + b // 2), str(y + h // 2)],
                               check=True)
                return
    pruefen(False, f"a {rolle} {name!r} to point at")


def feld(name, rolle="text"):
    """The program's text field of that name, found through AT-SPI."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tagora4.0":
            gefunden = pyatspi.findDescendant(
                app, lambda k: k.getRoleName() == rolle and k.name == name)
            if gefunden is not None:
                return gefunden.queryText()
    return None


def tippen(name, text, rolle="text"):
    """Types into the focused field one character at a time, each once the field
    shows the one before: Qt holds each key for the screen reader's answer
    (100 ms at most), and on a busy machine a key typed meanwhile was lost."""
    ziel = feld(name, rolle)
    pruefen(ziel is not None, f"a {rolle} {name!r} to type into")
    if ziel is None:
        return
    for i, zeichen in enumerate(text):
        subprocess.run(["xdotool", "type", zeichen], check=True)
        ende = time.monotonic() + 30
        while ziel.getText(0, -1) != text[:i + 1] and time.monotonic() < ende:
            time.sleep(0.05)
        if ziel.getText(0, -1) != text[:i + 1]:
            break
    pruefen(ziel.getText(0, -1) == text, f"{name!r} shows {text!r}, is {ziel.getText(0, -1)!r}")


class Schritt:
    """One step: its keys, the words it must be heard with, and then Orca's focus."""

    def __init__(self, name, tun, woerter=(), fokus=None, von_anfang=False, im_log=None):
        self.name, self.tun, self.woerter, self.fokus = name, tun, woerter, fokus
        # An event Orca must have seen, for a step that makes it say nothing.
        self.im_log = im_log
        # The program's start is heard before the walk begins, however soon.
        self.von_anfang = von_anfang

    def ausfuehren(self, grenze=40):
        ab = 0 if self.von_anfang else len(log_text())
        self.tun()
        ende = time.monotonic() + grenze
        gesagt, fokus = [], None
        while True:
            neu = log_text()[ab:]
            gesagt = phrasen(neu)
            orte = FOKUS.findall(log_text())
            fokus = orte[-1] if orte else None
            alles = " ".join(gesagt)
            gehoert = all(w in alles for w in self.woerter) and (
                self.im_log is None or self.im_log in neu)
            am_ort = self.fokus is None or (fokus is not None and fokus[0] == self.fokus[0]
                                            and self.fokus[1] in fokus[1])
            if (gehoert and am_ort) or time.monotonic() > ende:
                break
            time.sleep(0.2)
        print(f"{self.name}: {gesagt}", flush=True)
        for w in self.woerter:
            pruefen(w in " ".join(gesagt), f"{self.name}: heard {w!r}")
        if self.im_log is not None:
            pruefen(self.im_log in neu, f"{self.name}: Orca saw {self.im_log!r}")
        if self.fokus is not None:
            pruefen(am_ort, f"{self.name}: Orca's focus on {self.fokus}, is {fokus}")


def gang():
    heute = datetime.date.today()
    morgen = heute + datetime.timedelta(days=1)
    erster_gang = [
        # Orca has read the window: the grid's table.
        Schritt("start", lambda: None, ["Tabelle mit 7 Zeilen 7 Spalten"],
                ("table cell", lang(heute)), von_anfang=True),
        # The compact window shows no field: Tab stays on the grid.
        Schritt("Tab (kompakt)", lambda: tasten("Tab"), [], ("table cell", lang(heute))),
        Schritt("F9", lambda: tasten("F9"), ["Einstellung geöffnet"]),
        Schritt("Tab", lambda: tasten("Tab"), ["Datum zum Zeigen"],
                ("text", "Datum zum Zeigen")),
        Schritt("Ende, Umschalt+Pos1, 24.12.2026",
                lambda: (tasten("End", "shift+Home"), tippen("Datum zum Zeigen", "24.12.2026")),
                [],
                ("text", "Datum zum Zeigen")),
        Schritt("F2", lambda: tasten("F2"), ["24. Dezember 2026"],
                ("text", "Datum zum Zeigen")),
        # Bavaria's holidays are chosen (data1.ini): a holiday is heard by name.
        Schritt("Strg+= (Feiertag)", lambda: tasten("ctrl+equal"),
                ["Freitag, 25. Dezember 2026", "Weihnachtstag"], ("text", "Datum zum Zeigen")),
        Schritt("Strg+-", lambda: tasten("ctrl+minus"), ["Donnerstag, 24. Dezember 2026"],
                ("text", "Datum zum Zeigen")),
        Schritt("F8", lambda: tasten("F8"), ["Januar 2027"], ("text", "Datum zum Zeigen")),
        Schritt("Strg+=", lambda: tasten("ctrl+equal"), ["Montag, 25. Januar 2027"],
                ("text", "Datum zum Zeigen")),
        Schritt("Tab", lambda: tasten("Tab"), ["Tag für den Tageszähler"],
                ("spin button", "Tag für den Tageszähler")),
        Schritt("Tab", lambda: tasten("Tab"), ["Zweites Datum der Differenz"],
                ("text", "Zweites Datum der Differenz")),
        # "Feld ohne Funktion" lies beyond the window's width: no stop.
        Schritt("Tab", lambda: tasten("Tab"), ["Tabelle mit 7 Zeilen 7 Spalten"],
                ("table cell", "25. Januar 2027")),
        Schritt("F1", lambda: tasten("F1"), ["Tasten im Kalender", "F7"], ("push button", "OK")),
        Schritt("Eingabe", lambda: tasten("Return"), [], ("table cell", "25. Januar 2027")),
        Schritt("F4", lambda: tasten("F4"), ["Menü Testdaten", "Test1", "Strg+1"],
                ("menu item", "Test1")),
        Schritt("F4", lambda: tasten("F4"), [], ("table cell", "25. Januar 2027")),
        # Explored with the mouse, a button says its key.
        Schritt("Maus auf Monat zurück",
                lambda: maus_auf("Tagora4.0", "push button", "Monat zurück"),
                ["Monat zurück", "F7"]),
        Schritt("F9", lambda: tasten("F9"), ["Einstellung geschlossen"]),
        Schritt("F12", lambda: tasten("F12"), ["Jahreskalender"], ("table cell", lang(heute))),
        Schritt("Pfeil rechts", lambda: tasten("Right"), [lang(morgen)],
                ("table cell", lang(morgen))),
        # The main window takes the day: heard while the year calendar keeps the focus.
        Schritt("Eingabe", lambda: tasten("Return"), [lang(morgen)], ("table cell", lang(morgen))),
        Schritt("F1", lambda: tasten("F1"), ["Tasten im Jahreskalender", "F5"],
                ("push button", "OK")),
        Schritt("Eingabe", lambda: tasten("Return"), [], ("table cell", lang(morgen))),
        Schritt("Kalendergröße", lambda: tasten("F10", "Right", "Down", "Return"), [],
                im_log="showing for [panel | KalenderMaße]"),
        Schritt("Tab", lambda: tasten("Tab"), ["Weit:"], ("spin button", "Weit:")),
        Schritt("Pfeil hoch", lambda: tasten("Up"), ["601"], ("spin button", "Weit:")),
    ]
    for schritt in erster_gang:
        schritt.ausfuehren()
    for schritt in groesse_getippt() + panel_gehoert() + menue_gefolgt() + kontextmenue_per_taste():
        schritt.ausfuehren()
    for schritt in woche_und_monatsschritt() + jahresfenster_verborgen():
        schritt.ausfuehren()
    subprocess.run(["wmctrl", "-i", "-c", haupt], check=False)


def jahresfenster_id():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Jahres-Kalender"],
                         capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def aussenbreite(fenster):
    """The window's outer width: its own and the frame's left and right."""
    geometrie = subprocess.run(["xdotool", "getwindowgeometry", "--shell", fenster],
                               capture_output=True, text=True).stdout
    breite = int(re.search(r"WIDTH=(\d+)", geometrie).group(1))
    rahmen = subprocess.run(["xprop", "-id", fenster, "_NET_FRAME_EXTENTS"],
                            capture_output=True, text=True).stdout
    teile = [int(t) for t in re.findall(r"\d+", rahmen.split("=")[-1])] if "=" in rahmen else []
    return breite + (teile[0] + teile[1] if len(teile) == 4 else 0)


def groesse_getippt():
    """"Weit:" typed over: "1" makes the window its smallest and the field leaves
    the window's area, yet "000" goes on into it and the window is 1000 wide."""
    def tun():
        tasten("ctrl+a")
        tippen("Weit:", "1000", "spin button")

    def breite_pruefen():
        jahr = jahresfenster_id()
        ende = time.monotonic() + 30
        breite = aussenbreite(jahr) if jahr else 0
        while breite != 1000 and time.monotonic() < ende:
            time.sleep(0.2)
            breite = aussenbreite(jahr)
        pruefen(breite == 1000, f"the year window is 1000 wide, is {breite}")

    return [
        Schritt("Weit: 1000 getippt", tun, ["1000"], ("spin button", "Weit:")),
        Schritt("Breite", breite_pruefen, [], ("spin button", "Weit:")),
    ]


def panel_gehoert():
    """The standard size and the panel closed, each heard once."""
    return [
        Schritt("F6", lambda: tasten("F6"), ["Grundeinstellung, 726 mal 510"]),
        Schritt("Esc", lambda: tasten("Escape"), ["Kalendergröße geschlossen"],
                ("table cell", lang(MORGEN))),
    ]


def menue_gefolgt():
    """F10 and the arrows through the menus, Orca's focus on each item."""
    return [
        Schritt("F10", lambda: tasten("F10"), ["Datei"], ("menu item", "Datei")),
        Schritt("Pfeil runter", lambda: tasten("Down"), ["Drucken…"], ("menu item", "Drucken…")),
        Schritt("Pfeil runter", lambda: tasten("Down"), ["Als PDF speichern…"],
                ("menu item", "Als PDF speichern…")),
        Schritt("Pfeil rechts", lambda: tasten("Right"), ["Kalendergröße"],
                ("menu item", "Kalendergröße")),
        Schritt("Pfeil links", lambda: tasten("Left"), ["Drucken…"], ("menu item", "Drucken…")),
        Schritt("Pfeil rechts, Eingabe", lambda: tasten("Right", "Return"),
                ["Kalendergröße", "Kalendergröße geöffnet"]),
    ]


def kontextmenue_per_taste():
    """The year calendar's context menu by the Menu key, back with Esc."""
    return [
        Schritt("Esc", lambda: tasten("Escape"), ["Kalendergröße geschlossen"],
                ("table cell", lang(MORGEN))),
        Schritt("Menütaste", lambda: tasten("Menu"), ["Heute"], ("menu item", "Heute")),
        Schritt("Esc", lambda: tasten("Escape"), [], ("table cell", lang(MORGEN))),
        Schritt("Umschalt+F10", lambda: tasten("shift+F10"), ["Heute"], ("menu item", "Heute")),
        Schritt("Esc", lambda: tasten("Escape"), [], ("table cell", lang(MORGEN))),
    ]


def jahresfenster_verborgen():
    """F12 in the main window hides the year window, which is heard."""
    def tun():
        subprocess.run(["xdotool", "windowactivate", "--sync", haupt], check=False)
        tasten("F12")

    return [Schritt("F12 (verbergen)", tun, ["Jahreskalender verborgen"])]


def woche_und_monatsschritt():
    """Back in the main window's grid: a month step heard with the week, also
    when the new date stands in the same cell (15.02. and 15.03.2027 both in
    the third row's Monday), and the chosen day marked in a row read whole."""
    return [
        Schritt("Hauptfenster",
                lambda: subprocess.run(["xdotool", "windowactivate", "--sync", haupt],
                                       check=False),
                [], ("table cell", "")),
        Schritt("F9", lambda: tasten("F9"), ["Einstellung geöffnet"]),
        Schritt("Tab", lambda: tasten("Tab"), ["Datum zum Zeigen"], ("text", "Datum zum Zeigen")),
        Schritt("Ende, Umschalt+Pos1, 15.02.2027",
                lambda: (tasten("End", "shift+Home"), tippen("Datum zum Zeigen", "15.02.2027")),
                [], ("text", "Datum zum Zeigen")),
        Schritt("F2", lambda: tasten("F2"), ["Montag, 15. Februar 2027, 7. Woche"],
                ("text", "Datum zum Zeigen")),
        # Closing with the focus in the field gives it to the grid.
        Schritt("F9", lambda: tasten("F9"), ["Einstellung geschlossen"],
                ("table cell", "15. Februar 2027")),
        Schritt("F8 (dieselbe Zelle)", lambda: tasten("F8"), ["Montag, 15. März 2027, 11. Woche"]),
        Schritt("F8 (Woche)", lambda: tasten("F8"),
                ["Donnerstag, 15. April 2027, ausgewählt, 15. Woche"],
                ("table cell", "15. April 2027")),
        # Down reads the new row whole; the chosen day is marked in it.
        Schritt("Pfeil runter (Zeile)", lambda: tasten("Down"),
                ["Montag, 19. April 2027", "Donnerstag, 22. April 2027, ausgewählt, 16. Woche",
                 "Sonntag, 25. April 2027"],
                ("table cell", "22. April 2027")),
    ]


def druck():
    text = lambda name: open(f"{arbeit}/{name}", encoding="utf-8", errors="replace").read()
    tasten("F12")
    jahr = ""
    for _ in range(300):
        jahr = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Jahres-Kalender"],
                              capture_output=True, text=True).stdout.split()
        if jahr:
            break
        time.sleep(0.1)
    pruefen(bool(jahr), "the year window shows")
    jahr = jahr[0]
    # A minute in the test command; ORCA_DRUCK_SEKUNDEN for a longer run by hand.
    ende = time.monotonic() + int(os.environ.get("ORCA_DRUCK_SEKUNDEN", "60"))
    runden = 0
    while time.monotonic() < ende:
        # A few seconds in each window, as a user works in one and then the other.
        subprocess.run(["xdotool", "windowactivate", "--sync", jahr], check=False)
        for i in range(4):
            tasten("Next", "Next", "Next", "Prior", "Prior", "Right", "Right", "Down",
                   abstand=GEHALTEN)
            groesse = ["300", "250"] if i % 2 == 0 else ["1200", "900"]
            subprocess.run(["xdotool", "windowsize", jahr, *groesse], check=False)
            tasten("ctrl+Next", "Prior", abstand=GEHALTEN)
        subprocess.run(["xdotool", "windowactivate", "--sync", haupt], check=False)
        for _ in range(4):
            tasten("F8", "F8", "F7", "Right", "Right", "Left", "Up", "Down", abstand=GEHALTEN)
        runden += 1
    gehaltene_taste_und_danach()
    # Let Orca catch up with what is still queued: its log stands still for
    # two seconds (half a minute at the most).
    stand, ruhig = -1, 0
    for _ in range(150):
        laenge = len(log_text())
        ruhig = ruhig + 1 if laenge == stand else 0
        stand = laenge
        if ruhig >= 10:
            break
        time.sleep(0.2)
    ungueltig = text("tagora.log").count("Accessible invalid")
    haengt = (text("orca.out") + log_text()).count("appears to be hung")
    print(f"{runden} rounds; 'Accessible invalid' {ungueltig} times; 'appears to be hung' "
          f"{haengt} times", flush=True)
    pruefen(ungueltig < 100, f"fewer than 100 'Accessible invalid' ({ungueltig})")
    pruefen(haengt == 0, f"Orca never found the program hung ({haengt})")
    subprocess.run(["wmctrl", "-i", "-c", haupt], check=False)


def ausgewaehlter_tag():
    """The main window's selected day, as its frame is named (the long date)."""
    import pyatspi
    muster = re.compile(r"^\w+, (\d+)\. (\w+) (\d{4})$")
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Tagora4.0":
            continue
        for fenster in app:
            if fenster is None or fenster.name != "Tagora4.0":
                continue
            rahmen = pyatspi.findDescendant(
                fenster, lambda k: k.getRoleName() == "panel" and muster.match(k.name or ""))
            if rahmen is not None:
                tag, monat, jahr = muster.match(rahmen.name).groups()
                return datetime.date(int(jahr), MONATE.index(monat) + 1, int(tag))
    return None


def gesagt_binnen(woerter, ab, grenze, beginn=None):
    """Seconds from `beginn` (now) until Orca spoke a phrase holding `woerter`
    after log offset `ab`; None when not within `grenze` seconds."""
    beginn = time.monotonic() if beginn is None else beginn
    while time.monotonic() - beginn < grenze:
        if any(woerter in p for p in phrasen(log_text()[ab:])):
            return time.monotonic() - beginn
        time.sleep(0.05)
    return None


def gehaltene_taste_und_danach():
    """One key held for 10 s in the main window's grid; then the day it stopped
    at must be heard, and the next F8 within 2 s."""
    subprocess.run(["xdotool", "windowactivate", "--sync", haupt], check=False)
    ab = len(log_text())
    subprocess.run(["xdotool", "key", "--delay", str(GEHALTEN), "--repeat", "250", "Right"],
                   check=True)
    tag = ausgewaehlter_tag()
    pruefen(tag is not None, "the main window's selected day read")
    if tag is None:
        return
    # Heard once the keys stop (the last ones may have been spoken already).
    dauer = gesagt_binnen(lang(tag), ab, 5)
    print(f"after the held key: {lang(tag)} heard after {dauer} s", flush=True)
    pruefen(dauer is not None, f"the day the keys stopped at heard ({lang(tag)})")
    ab = len(log_text())
    monat = tag.month % 12 + 1
    jahr = tag.year + (tag.month == 12)
    tage = [31, 29 if jahr % 4 == 0 and (jahr % 100 != 0 or jahr % 400 == 0) else 28,
            31, 30, 31, 30, 31, 31, 30, 31, 30, 31][monat - 1]
    neu = datetime.date(jahr, monat, min(tag.day, tage))
    beginn = time.monotonic()
    tasten("F8")
    dauer = gesagt_binnen(lang(neu), ab, 10, beginn)
    print(f"F8 after the stress: {lang(neu)} heard after {dauer} s", flush=True)
    pruefen(dauer is not None and dauer <= 2, f"the next F8 heard within 2 s ({dauer})")


def logs_behalten():
    """Copies Orca's and the program's logs to $ORCA_LOGS, when set, for reading
    after the run (the work folder is removed)."""
    ziel = os.environ.get("ORCA_LOGS")
    if not ziel:
        return
    os.makedirs(ziel, exist_ok=True)
    for name in ("orca.log", "orca.out", "tagora.log"):
        if os.path.exists(f"{arbeit}/{name}"):
            shutil.copy(f"{arbeit}/{name}", f"{ziel}/{modus}-{name}")


try:
    gang() if modus == "gang" else druck()
finally:
    logs_behalten()
sys.exit(1 if fehler else 0)
