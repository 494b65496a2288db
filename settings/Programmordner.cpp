#include "settings/Programmordner.h"

#include <cstdlib>
#include <stdexcept>

std::string ProgrammOrdner() {
    // The kernel's link names the program file itself, whatever link or
    // relative path it was started through; realpath also resolves links in
    // the folders above it.
    char* echt = ::realpath("/proc/self/exe", nullptr);
    if (echt == nullptr) throw std::runtime_error("Der Ordner des Programms ist nicht zu finden");
    std::string pfad(echt);
    std::free(echt);
    return pfad.substr(0, pfad.rfind('/') + 1);
}

TEinstellungsPfade EinstellungsPfade() {
    const std::string ordner = ProgrammOrdner();
    return {ordner + "data1.ini", ordner + "data2.ini"};
}
