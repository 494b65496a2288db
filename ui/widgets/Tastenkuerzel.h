// Window-level keys for commands that otherwise need the mouse.
#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QShortcut;
class QWidget;

// A key that runs the command while the owner's window is active and the
// owner is visible and enabled. Errors end as a handler's do.
QShortcut* Kuerzel(QWidget* besitzer, const QKeySequence& taste, std::function<void()> befehl);

// A key that clicks the button, as the mouse does; only while the button could
// be clicked (visible, enabled, its window active).
QShortcut* KnopfKuerzel(QAbstractButton* knopf, const QKeySequence& taste);
