// Where the settings files lie: in the user's own settings folder when the
// program was installed for all users (the package, or the standard install
// into /usr or /usr/local), else beside the program file (a build, a copy of
// it, or one user's install in a folder of its own). Decided from how the
// program was installed, never from whether a folder may be written, so that
// nothing is ever written under /usr, also not by root.
#pragma once

#include <string>

// The folder of the running program file with links followed, ending in "/".
// Never the working directory; the folder is not created. Raises
// std::runtime_error when the system does not tell the program file (no /proc,
// a path longer than PATH_MAX). programmDatei: the kernel's link to it, or
// another path for tests.
std::string ProgrammOrdner(const char* programmDatei = "/proc/self/exe");

// The marker that the standard install puts beside the program's data, as a
// path relative to the program's folder ("../share/tagora/..." for bin/).
// Only that install has it: a build, a copy of the program file and one
// user's install in lib/tagora/ have none.
const char* InstallationsMarke();

// True when the program in `programmOrdner` (ending in "/") was installed for
// all users: its install marker is a regular file.
bool FuerAlleInstalliert(const std::string& programmOrdner);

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
    // Installed for all users: a missing file is the user's first start, not
    // an error worth a message. Without a user's settings folder the files
    // have no place: they are never written (the write error names them).
    bool Installiert = false;
};

// The rule: an installed program keeps them in the user's settings folder,
// any other beside itself.
TEinstellungsPfade EinstellungsPfadeWaehlen(const std::string& programmOrdner, bool installiert,
                                            const std::string& benutzerOrdner);

// This process's paths of data1.ini and data2.ini: decided at the first call,
// from the program's folder, its install marker and the environment, and kept
// for the whole run, so that an install or removal meanwhile never splits one
// run's files between two places.
TEinstellungsPfade EinstellungsPfade();

// Creates a settings folder, with the folders above it that are missing, each
// 0700 as the XDG rule asks; one that exists is left as it is. Raises
// EIniSchreibfehler naming `datei` (the file to be saved there) when it cannot.
void OrdnerAnlegen(const std::string& ordner, const std::string& datei);

// Before a save: when `datei` is one of this process's files in the user's
// settings folder, creates that folder (OrdnerAnlegen). Any other path is left
// to the save: the program's folder is never created. An installed program
// without a settings folder of the user's raises EIniSchreibfehler for its
// files rather than write beside itself.
void EinstellungsOrdnerAnlegen(const std::string& datei);

// Whether a missing `datei` is worth its message at start: not for this
// process's own files when the program was installed for all users (a first
// start there is normal); any other file, yes.
bool FehlendeDateiMelden(const std::string& datei);
