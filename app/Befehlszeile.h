// What the program answers on the terminal: its version, a short help, the
// holidays of a year and a count of working days, before Qt starts (so also
// where there is no display) and without a window.
#pragma once

#include <optional>
#include <string>

struct TBefehlszeilenAntwort {
    int Ende = 0;         // the exit code
    std::string Ausgabe;  // for standard output
    std::string Fehler;   // for standard error
};

// No argument: nothing, the calendar starts. "--version" and "--help" answer
// with exit code 0. "--feiertage JAHR [LAND]" and "--arbeitstage VON BIS [LAND]"
// answer with exit code 0, or with a German message and exit code 2 for a bad
// year, date or Land or a wrong number of arguments. Any other argument gets a
// German message and exit code 2 (the first one that is not known is named).
std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv);
