// What the program answers on the terminal: its version, a short help, the
// holidays of a year and a count of working days, before Qt starts (so also
// where there is no display) and without a window; and the year sheet as a
// PDF file, checked here and written with Qt, without a window or display.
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
    std::optional<TPdfAuftrag> Pdf = std::nullopt;
};

// No argument: nothing, the calendar starts. "--version" and "--help" answer
// with exit code 0. "--feiertage JAHR [LAND]" and "--arbeitstage VON BIS [LAND]"
// answer with exit code 0, or with a German message and exit code 2 for a bad
// year, date or Land or a wrong number of arguments; so does "--pdf JAHR DATEI
// [LAND]", which on good arguments gives the order to write the sheet. Any other argument gets a
// German message and exit code 2 (the first one that is not known is named).
std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv);

// Whether the environment names no locale for dates (none, C, POSIX, C.*), as
// a shell or a cron job often does: LC_ALL, else LC_TIME, else LANG. The
// commands then read and write dates as the German windows do.
bool UmgebungOhneLocale();
