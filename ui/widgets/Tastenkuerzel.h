// Window-level keys for commands that otherwise need the mouse.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <functional>

class QAbstractButton;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QObject;
class QShortcut;
class QWidget;
class TUpDown;

// A key that runs the command while the owner's window is active and the
// owner is visible and enabled. Errors end as a handler's do.
QShortcut* Kuerzel(QWidget* besitzer, const QKeySequence& taste, std::function<void()> befehl);

// A key that clicks the button, as the mouse does; only while the button could
// be clicked (visible, enabled, its window active). The key is noted on the
// button.
QShortcut* KnopfKuerzel(QAbstractButton* knopf, const QKeySequence& taste);

// The keys that run the command of a button or menu item, noted so that the
// user can find them: screen readers tell them with the control. A key whose
// shortcut belongs to the window (as F5 in the year window, which works with
// its panel hidden) is noted on the controls that run the same command.
void TasteVermerken(QObject* ziel, const QKeySequence& taste);
QList<QKeySequence> VermerkteTasten(const QObject* ziel);

// The day stepper's keys, the same in both windows: Ctrl+- clicks its back
// arrow, Ctrl++ its forward arrow, and so does Ctrl+=, which shares its key
// with "+" on many keyboards. None of them types into a field.
void SchalterKuerzel(TUpDown& schalter);

// F10 opens the first menu of the window's menu bar, as in the desktop's other
// programs.
void MenueKuerzel(QWidget& fenster, QMenuBar& menue);

// The Menu key and Shift+F10 open a grid's context menu at `ort` (its selected
// day), as a right click there does: X11 sends no context-menu event for them.
// True when the key was one of them; the key event is then accepted as the
// context-menu event was.
bool KontextmenueTaste(QWidget& raster, QPoint ort, QKeyEvent& event);

// Opens the context menu where the event says. Opened by a key, its first
// item is chosen once the menu has the keyboard, so that Return takes it
// and a screen reader hears where the keys are.
void KontextmenueOeffnen(QMenu& menue, const QContextMenuEvent& event);

// While the popup menu is open it has the keyboard, so the window's keys would
// do nothing: its own key (`eigene`, which opened it) closes it again, and any
// other key of the window closes it and runs its command.
void MenueGibtTastenZurueck(QMenu& menue, QWidget& fenster, const QKeySequence& eigene);
