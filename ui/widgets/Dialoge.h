// The two modal boxes of the desktop: a plain message and an error box.
#pragma once

#include <QString>
#include <functional>

// How a window shows a message to the user: NachrichtZeigen under the
// application title in the program, a recorder in tests.
using TMeldung = std::function<void(const QString& text)>;

// A message with no icon and one "OK" button (Enter and Esc close it), its
// outer frame centred on the screen. Line feeds start new lines; lines longer than half the screen
// width wrap at word boundaries. Returns when the box is closed.
void NachrichtZeigen(const QString& titel, const QString& text);

// An error box with the stop icon and one OK button, centred on the screen. The
// window that was active before is active again afterwards.
void FehlerboxZeigen(const QString& titel, const QString& text);
