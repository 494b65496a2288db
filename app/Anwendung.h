// The application object: the one place where errors that handlers let through end.
#pragma once

#include <QApplication>
#include <functional>

#include "settings/Programmordner.h"

class TAnwendung : public QApplication {
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);

    // Delivers the event. The controls end their handlers' errors themselves
    // and hand them to FehlerZeigen; this catches whatever else escapes, and
    // the loop goes on with the next event.
    bool notify(QObject* empfaenger, QEvent* event) override;

    // Ends the event loop without closing any window.
    static void Beenden();

protected:
    bool event(QEvent* event) override;
};

// Runs a window's creation steps: an error is shown, the steps after it are
// skipped, and start-up goes on.
void ErstellungsSchritte(const std::function<void()>& schritte);

// Creates the windows in their order, shows the main window and runs the event
// loop until the main window is closed. The settings files lie where `pfade`
// says: beside the program file, or elsewhere for tests.
int Starten(TAnwendung& anwendung,
            const std::function<TEinstellungsPfade()>& pfade = EinstellungsPfade);
