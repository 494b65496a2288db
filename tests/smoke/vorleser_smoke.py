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
import time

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
    ende = time.monotonic() + 30
    while time.monotonic() < ende:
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


# The events of every step, heard from the start on, so that the program knows
# long before the first step that someone listens.
gesammelt = []


def merken(e):
    # A state counts when it is set; a property change always.
    if e.detail1 == 1 or e.type.startswith("object:property-change"):
        gesammelt.append((e.type, e.source.name, e.source.getRoleName()))


for art in ["object:state-changed:focused", "object:state-changed:selected",
            "object:property-change:accessible-name"]:
    pyatspi.Registry.registerEventListener(merken, art)


def ereignisse_bei(aktion, genug, sekunden=30, danach=1.0):
    """Runs the action inside the event loop and collects (type, source name,
    role) until genug(events) holds, `sekunden` at most, and `danach` seconds
    more, so that an event too many is seen too. Events from before the action
    are dropped."""
    kontext = GLib.MainContext.default()
    while kontext.pending():
        kontext.iteration(False)
    del gesammelt[:]
    ende = time.monotonic() + sekunden

    def sehen():
        if genug(gesammelt) or time.monotonic() > ende:
            GLib.timeout_add(int(danach * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
            return False
        return True

    def los():
        aktion()
        GLib.timeout_add(50, sehen)
        return False

    GLib.idle_add(los)
    pyatspi.Registry.start()
    return list(gesammelt)


def warten_bis(bedingung, sekunden=30):
    ende = time.monotonic() + sekunden
    while not bedingung() and time.monotonic() < ende:
        GLib.usleep(100000)
    return bedingung()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def ohne_auswahl(name):
    """The main grid's selected cell says its date, then that it is chosen and its week."""
    return name.split(", ausgewählt, ")[0]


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
pruefen([ohne_auswahl(z.name) for z in selektiert] == [lang(heute)],
        f"selected {[z.name for z in selektiert]}")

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


def fokus_zellen(gesehen):
    return [n for typ, n, rolle in gesehen
            if typ == "object:state-changed:focused" and rolle == "table cell"]


zellen = []
for taste, ziel in [(taste1, ziel1), (taste2, ziel2)]:
    zellen += fokus_zellen(ereignisse_bei(lambda t=taste: xdotool("key", t),
                                          lambda g, z=ziel: lang(z) in fokus_zellen(g)))
print("announced:", zellen)
pruefen(zellen == [lang(ziel1), lang(ziel2)], f"focus on {taste1}, {taste2}")

# The year window by its key, and a click on a day in it.
xdotool("key", "F12")
pruefen(warten_bis(lambda: (fenster(app, "Jahres-Kalender") is not None and
                            zustand(fenster(app, "Jahres-Kalender"), pyatspi.STATE_SHOWING))),
        "year window shown by F12")
jahr = fenster(app, "Jahres-Kalender")
monate = finden(jahr, lambda k: k.getRole() == pyatspi.ROLE_TABLE)
print("year window months:", [m.name for m in monate])
pruefen(len(monate) >= 2, "the year window's months are tables")
erster = monate[0].queryTable()
pruefen(erster.nColumns == 8 and erster.getAccessibleAt(0, 0).name == "Woche",
        "the week-number column first")
zelle = erster.getAccessibleAt(3, 3)
x, y, b, h = zelle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print("clicking", repr(zelle.name), "at", x + b // 2, y + h // 2)


def auswahl_gesehen(gesehen):
    return any(t == "object:state-changed:selected" and n == zelle.name and r == "table cell"
               for t, n, r in gesehen)


def titel_gesehen(gesehen):
    return any(r == "frame" and "Datum-Klick: " in n for t, n, r in gesehen)


gesehen = ereignisse_bei(lambda: xdotool("mousemove", str(x + b // 2), str(y + h // 2),
                                         "click", "1"),
                         lambda g: auswahl_gesehen(g) and titel_gesehen(g))
print("events:", gesehen)
pruefen(auswahl_gesehen(gesehen), "the clicked day's selection announced")
datum = zelle.name
pruefen(titel_gesehen(gesehen), "the year window's new title announced")


def haupt_selektiert():
    return [z.name for z in finden(tabelle, lambda k: zustand(k, pyatspi.STATE_SELECTED))]


pruefen(warten_bis(lambda: [ohne_auswahl(n) for n in haupt_selektiert()] == [datum]),
        f"the main window's grid selects {haupt_selektiert()}")

sys.exit(1 if fehler else 0)
