// Where Qt hands an event to one of the program's handlers.
//
// Qt's libraries are built without cleanup code for exceptions: an error that
// unwound through their frames would skip their destructors and leave their
// state half changed. So an error that a handler lets through ends at this
// boundary, and goes to the error display that the application installs.
#pragma once

#include <exception>
#include <functional>

using TFehlerAnzeige = std::function<void(const std::exception_ptr& fehler)>;

// Installs the error display. Without one, errors are thrown on to the caller.
void FehlerAnzeigeSetzen(TFehlerAnzeige anzeige);

// Runs a handler for an event that Qt delivers. False when it failed; the
// error has then been shown.
bool HandlerAusfuehren(const std::function<void()>& handler);

class QAction;

// Runs the handler when the menu item is chosen.
void OnClickSetzen(QAction* eintrag, std::function<void()> handler);
