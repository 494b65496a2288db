// Where the settings files lie: the folder of the running program file.
#pragma once

#include <string>

// The folder of the running program file with links followed, ending in "/".
// Never the working directory; the folder is not created. Raises
// std::runtime_error when the system does not tell the program file.
std::string ProgrammOrdner();

struct TEinstellungsPfade {
    std::string Data1;  // main window
    std::string Data2;  // year window
};

// Full paths of data1.ini and data2.ini in the program's folder.
TEinstellungsPfade EinstellungsPfade();
