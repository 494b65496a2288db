// Where the settings files lie: beside the program file when the user may write
// its folder (an install or a copy of one's own), else in the user's own
// settings folder (a program installed for all users, in /usr/bin).
#pragma once

#include <string>

// The folder of the running program file with links followed, ending in "/".
// Never the working directory; the folder is not created. Raises
// std::runtime_error when the system does not tell the program file (no /proc,
// a path longer than PATH_MAX). programmDatei: the kernel's link to it, or
// another path for tests.
std::string ProgrammOrdner(const char* programmDatei = "/proc/self/exe");

// True when this process may create and rename files in the folder, judged by
// the kernel with the effective ids as a write would be: root may write any
// folder that is not on a read-only file system.
bool OrdnerBeschreibbar(const std::string& ordner);

// The user's settings folder of the calendar, ending in "/": XDG_CONFIG_HOME's
// "tagora/" when that is an absolute path (a relative or empty one is ignored,
// as the XDG rule says), else ".config/tagora/" in the home folder. Empty when
// the home folder is not an absolute path either. Either may be null.
std::string BenutzerOrdner(const char* xdgConfigHome, const char* home);

struct TEinstellungsPfade {
    std::string Data1;  // main window
    std::string Data2;  // year window
    // The user's settings folder that holds them, created by the first save;
    // empty when they lie beside the program file (a folder never created).
    std::string Anlegen = {};
};

// The rule: beside the program when its folder may be written, else in the
// user's settings folder. Without one the program's folder stays, and saving
// ends in the write error that names it.
TEinstellungsPfade EinstellungsPfadeWaehlen(const std::string& programmOrdner, bool beschreibbar,
                                            const std::string& benutzerOrdner);

// This process's paths of data1.ini and data2.ini: decided at the first call,
// from the program's folder and the environment, and kept for the whole run,
// so that a folder that becomes writable or read-only later never splits one
// run's files between two places.
TEinstellungsPfade EinstellungsPfade();

// Creates a settings folder, with the folders above it that are missing, each
// 0700 as the XDG rule asks; one that exists is left as it is. Raises
// EIniSchreibfehler naming `datei` (the file to be saved there) when it cannot.
void OrdnerAnlegen(const std::string& ordner, const std::string& datei);

// Before a save: when `datei` is one of this process's files in the user's
// settings folder, creates that folder (OrdnerAnlegen). Any other path is left
// to the save: the program's folder is never created.
void EinstellungsOrdnerAnlegen(const std::string& datei);
