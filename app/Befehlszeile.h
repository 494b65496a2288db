// What the program answers on the terminal: its version and a short help,
// before Qt starts (so also where there is no display) and without a window.
#pragma once

#include <optional>
#include <string>

struct TBefehlszeilenAntwort {
    int Ende = 0;         // the exit code
    std::string Ausgabe;  // for standard output
    std::string Fehler;   // for standard error
};

// No argument: nothing, the calendar starts. "--version" and "--help" answer
// with exit code 0; any other argument gets a German message and exit code 2
// (the first one that is not known is named).
std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv);
