"""What a screen reader reads of the running calendar, through AT-SPI.

Reads the main window's tree (the month grid as a table of named days, the
controls' names, the labels outside the window not showing), moves the
selection with arrow keys and checks the names announced with the focus, opens
the year window with F12, clicks a day there and checks the selection event
and the title that follow. Prints what it saw; exits non-zero on a fault.
"""
import datetime
import subprocess
import sys

import pyatspi
from gi.repository import GLib

TAGE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
MONATE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]
fehler = []


def lang(d):
    return f"{TAGE[d.weekday()]}, {d.day}. {MONATE[d.month - 1]} {d.year}"


def pruefen(bedingung, text):
    print(("ok    " if bedingung else "FEHLER ") + text)
    if not bedingung:
        fehler.append(text)


def alle(knoten, tiefe=0):
    yield knoten, tiefe
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind, tiefe + 1)


def finden(wurzel, bedingung):
    return [k for k, _ in alle(wurzel) if bedingung(k)]


def zustand(k, s):
    return k.getState().contains(s)


def anwendung():
    namen = []
    for _ in range(50):
        namen = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tagora4.0":
                return app
        GLib.usleep(100000)
    sys.exit(f"the program is not on the accessibility bus, only {namen}")


def fenster(app, anfang):
    for f in app:
        if f is not None and f.name.startswith(anfang):
            return f
    return None


def ereignisse_bei(tasten_oder_aktion, arten, sekunden=2.5):
    """Runs the action inside the event loop and collects (type, source name)."""
    gesammelt = []

    def merken(e):
        # A state counts when it is set; a property change always.
        if e.detail1 == 1 or e.type.startswith("object:property-change"):
            gesammelt.append((e.type, e.source.name, e.source.getRoleName()))

    for art in arten:
        pyatspi.Registry.registerEventListener(merken, art)
    GLib.timeout_add(400, lambda: (tasten_oder_aktion(), False)[1])
    GLib.timeout_add(int(sekunden * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
    pyatspi.Registry.start()
    for art in arten:
        pyatspi.Registry.deregisterEventListener(merken, art)
    return gesammelt


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


heute = datetime.date.today()
app = anwendung()
haupt = fenster(app, "Tagora4.0")
pruefen(haupt is not None, "main window on the bus")

# The month grid.
tabellen = finden(haupt, lambda k: k.getRole() == pyatspi.ROLE_TABLE)
pruefen(len(tabellen) == 1, f"one table in the main window: {[t.name for t in tabellen]}")
tabelle = tabellen[0]
pruefen(tabelle.name == f"{MONATE[heute.month - 1]} {heute.year}", f"table named {tabelle.name!r}")
t = tabelle.queryTable()
pruefen((t.nRows, t.nColumns) == (7, 7), f"table {t.nRows} x {t.nColumns}")
kopf = [t.getAccessibleAt(0, s).name for s in range(7)]
pruefen(kopf == TAGE, f"header {kopf}")
selektiert = [z for z in finden(tabelle, lambda k: zustand(k, pyatspi.STATE_SELECTED))]
pruefen([z.name for z in selektiert] == [lang(heute)], f"selected {[z.name for z in selektiert]}")

# Names of the controls a reader reaches, and what lies outside.
namen = {k.name for k in alle(haupt) for k in [k[0]]}
for name in ["Monat zurück", "Monat vor", "Einstellung öffnen", "Jahres Kalender öffnen",
             "Datum zum Zeigen", "Zweites Datum der Differenz", "Tage vor oder zurück"]:
    pruefen(name in namen, f"a control named {name!r}")
for name in ["Label4", "Label10", "Feld ohne Funktion"]:
    treffer = finden(haupt, lambda k, n=name: k.name == n)
    pruefen(len(treffer) == 1 and not zustand(treffer[0], pyatspi.STATE_SHOWING),
            f"{name!r} not showing")

# Arrow keys in the grid: the focus goes to the new day's cell, once each.
def zug(d):
    if d.weekday() != 6 and (d + datetime.timedelta(days=1)).month == d.month:
        return "Right", d + datetime.timedelta(days=1)
    return "Left", d - datetime.timedelta(days=1)


taste1, ziel1 = zug(heute)
taste2 = "Down" if (ziel1 + datetime.timedelta(days=7)).month == ziel1.month else "Up"
ziel2 = ziel1 + datetime.timedelta(days=7 if taste2 == "Down" else -7)
gesehen = ereignisse_bei(lambda: (xdotool("key", taste1), GLib.usleep(700000),
                                  xdotool("key", taste2)),
                         ["object:state-changed:focused"])
zellen = [n for typ, n, rolle in gesehen if rolle == "table cell"]
print("announced:", zellen)
pruefen(zellen == [lang(ziel1), lang(ziel2)], f"focus on {taste1}, {taste2}")

# The year window by its key, and a click on a day in it.
gesehen = ereignisse_bei(lambda: xdotool("key", "F12"), [])
jahr = fenster(app, "Jahres-Kalender")
pruefen(jahr is not None and zustand(jahr, pyatspi.STATE_SHOWING), "year window shown by F12")
monate = finden(jahr, lambda k: k.getRole() == pyatspi.ROLE_TABLE)
print("year window months:", [m.name for m in monate])
pruefen(len(monate) >= 2, "the year window's months are tables")
erster = monate[0].queryTable()
pruefen(erster.nColumns == 8 and erster.getAccessibleAt(0, 0).name == "Woche",
        "the week-number column first")
zelle = erster.getAccessibleAt(3, 3)
x, y, b, h = zelle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print("clicking", repr(zelle.name), "at", x + b // 2, y + h // 2)
gesehen = ereignisse_bei(lambda: xdotool("mousemove", str(x + b // 2), str(y + h // 2),
                                         "click", "1"),
                         ["object:state-changed:selected", "object:property-change:accessible-name"])
print("events:", gesehen)
pruefen(any(t == "object:state-changed:selected" and n == zelle.name and r == "table cell"
            for t, n, r in gesehen), "the clicked day's selection announced")
datum = zelle.name
pruefen(any(r == "frame" and "Datum-Klick: " in n for t, n, r in gesehen),
        "the year window's new title announced")
haupt_selektiert = finden(tabelle, lambda k: zustand(k, pyatspi.STATE_SELECTED))
pruefen([z.name for z in haupt_selektiert] == [datum],
        f"the main window's grid selects {[z.name for z in haupt_selektiert]}")

sys.exit(1 if fehler else 0)
