// What the program answers on the terminal: its version and a short help,
// before Qt starts (so also where there is no display) and without a window;
// the year sheet as a PDF file, without a window and without a display.
#pragma once

#include <optional>
#include <string>

// "--pdf JAHR DATEI [LAND]", checked: the sheet to write.
struct TPdfAuftrag {
    int Jahr = 0;
    std::string Datei;
    std::string Land;  // a known choice's code, or "" for none
};

struct TBefehlszeilenAntwort {
    int Ende = 0;         // the exit code
    std::string Ausgabe;  // for standard output
    std::string Fehler;   // for standard error
    // Set when the sheet is to be written (PdfSchreiben, app/Druckbefehl.h),
    // which needs Qt's fonts.
    std::optional<TPdfAuftrag> Pdf;
};

// No argument: nothing, the calendar starts. "--version" and "--help" answer
// with exit code 0; "--pdf" with a year from 1 to 9999, a file and maybe a
// known holiday choice gives the order to write it; any other argument, and
// "--pdf" with a wrong or missing one, gets a German message and exit code 2
// (the first one that is not known is named).
std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv);
