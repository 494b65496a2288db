#include "settings/Programmordner.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "settings/IniDatei.h"

namespace {

bool Absolut(const char* pfad) { return pfad != nullptr && pfad[0] == '/'; }

// The folder with one "/" at its end.
std::string MitSchraegstrich(std::string_view ordner) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.remove_suffix(1);
    std::string aus(ordner);
    if (aus.back() != '/') aus += '/';
    return aus;
}

// HOME, or where the user database says when HOME is no absolute path.
std::string HeimOrdner() {
    const char* home = std::getenv("HOME");
    if (Absolut(home)) return home;
    long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(static_cast<std::size_t>(groesse > 0 ? groesse : 16384));
    passwd eintrag{};
    passwd* gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 &&
        gefunden != nullptr && Absolut(gefunden->pw_dir)) {
        return gefunden->pw_dir;
    }
    return {};
}

}  // namespace

std::string ProgrammOrdner(const char* programmDatei) {
    // The kernel's link names the program file itself, whatever link or
    // relative path it was started through; realpath also resolves links in
    // the folders above it.
    char* echt = ::realpath(programmDatei, nullptr);
    if (echt == nullptr) throw std::runtime_error("Der Ordner des Programms ist nicht zu finden");
    std::string pfad(echt);
    std::free(echt);
    return pfad.substr(0, pfad.rfind('/') + 1);
}

const char* InstallationsMarke() { return TAGORA_INSTALLATIONSMARKE; }

bool FuerAlleInstalliert(const std::string& programmOrdner) {
    struct stat status {};
    return ::stat((programmOrdner + InstallationsMarke()).c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

std::string BenutzerOrdner(const char* xdgConfigHome, const char* home) {
    if (Absolut(xdgConfigHome)) return MitSchraegstrich(xdgConfigHome) + "tagora/";
    if (Absolut(home)) return MitSchraegstrich(home) + ".config/tagora/";
    return {};
}

TEinstellungsPfade EinstellungsPfadeWaehlen(const std::string& programmOrdner, bool installiert,
                                            const std::string& benutzerOrdner) {
    if (!installiert) return {programmOrdner + "data1.ini", programmOrdner + "data2.ini", {}};
    if (benutzerOrdner.empty()) {
        // Named for the write error only: never written there.
        return {programmOrdner + "data1.ini", programmOrdner + "data2.ini", {}, true};
    }
    return {benutzerOrdner + "data1.ini", benutzerOrdner + "data2.ini", benutzerOrdner, true};
}

TEinstellungsPfade EinstellungsPfade() {
    static const TEinstellungsPfade pfade = [] {
        const std::string ordner = ProgrammOrdner();
        const bool installiert = FuerAlleInstalliert(ordner);
        const std::string benutzer =
            installiert ? BenutzerOrdner(std::getenv("XDG_CONFIG_HOME"), HeimOrdner().c_str())
                        : std::string();
        return EinstellungsPfadeWaehlen(ordner, installiert, benutzer);
    }();
    return pfade;
}

void OrdnerAnlegen(const std::string& ordner, const std::string& datei) {
    struct stat status {};
    if (::stat(ordner.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return;
    // From the top down; a folder that exists, or appears meanwhile, is fine,
    // and anything else in its place fails the next step or the save.
    for (std::size_t ende = ordner.find('/', 1); ende != std::string::npos;
         ende = ordner.find('/', ende + 1)) {
        const std::string teil = ordner.substr(0, ende);
        if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) throw EIniSchreibfehler(datei);
    }
    if (ordner.back() != '/' && ::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) {
        throw EIniSchreibfehler(datei);
    }
}

namespace {

bool EigeneDatei(const TEinstellungsPfade& pfade, const std::string& datei) {
    return datei == pfade.Data1 || datei == pfade.Data2;
}

}  // namespace

void EinstellungsOrdnerAnlegen(const std::string& datei) {
    const TEinstellungsPfade pfade = EinstellungsPfade();
    if (!EigeneDatei(pfade, datei)) return;
    if (!pfade.Anlegen.empty()) {
        OrdnerAnlegen(pfade.Anlegen, datei);
    } else if (pfade.Installiert) {
        throw EIniSchreibfehler(datei);
    }
}

bool FehlendeDateiMelden(const std::string& datei) {
    const TEinstellungsPfade pfade = EinstellungsPfade();
    return !(pfade.Installiert && EigeneDatei(pfade, datei));
}
