// Window-level keys for commands that otherwise need the mouse.
#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QMenuBar;
class QShortcut;
class QWidget;
class TUpDown;

// A key that runs the command while the owner's window is active and the
// owner is visible and enabled. Errors end as a handler's do.
QShortcut* Kuerzel(QWidget* besitzer, const QKeySequence& taste, std::function<void()> befehl);

// A key that clicks the button, as the mouse does; only while the button could
// be clicked (visible, enabled, its window active).
QShortcut* KnopfKuerzel(QAbstractButton* knopf, const QKeySequence& taste);

// The day stepper's keys, the same in both windows: Ctrl+- clicks its back
// arrow, Ctrl++ its forward arrow, and so does Ctrl+=, which shares its key
// with "+" on many keyboards. None of them types into a field.
void SchalterKuerzel(TUpDown& schalter);

// F10 opens the first menu of the window's menu bar, as in the desktop's other
// programs.
void MenueKuerzel(QWidget& fenster, QMenuBar& menue);
