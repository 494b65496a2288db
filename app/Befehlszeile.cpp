#include "app/Befehlszeile.h"

#include <string_view>

#include "app/Terminaltext.h"

namespace {

constexpr std::string_view Aufruf = "Aufruf: tagora [--help | --version]\n";

constexpr std::string_view Hilfe =
    "\n"
    "Tagora4.0 ist ein Kalender: ein Monatsblatt mit der Kalenderwoche des gewählten\n"
    "Tages, ein Jahreskalender und die Differenz zweier Daten. Ohne Argument öffnet\n"
    "tagora sein Hauptfenster.\n"
    "\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Version und endet\n"
    "\n"
    "Die Fenster merken sich ihre Plätze in data1.ini und data2.ini: neben der\n"
    "Programmdatei, wenn deren Ordner beschreibbar ist, sonst in\n"
    "$XDG_CONFIG_HOME/tagora/ (ohne absolutes XDG_CONFIG_HOME in ~/.config/tagora/).\n"
    "Die Tasten beider Fenster beschreibt die Handbuchseite: man tagora\n"
    "Ohne grafische Anzeige (X11: DISPLAY, Wayland: WAYLAND_DISPLAY) endet tagora\n"
    "mit einer Meldung und dem Rückgabewert 3.\n";

}  // namespace

std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv) {
    if (argc <= 1) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument != "--help" && argument != "--version") {
            return TBefehlszeilenAntwort{2,
                                         {},
                                         "tagora: unbekanntes Argument „" + Zeigbar(argument) +
                                             "“\n" + std::string(Aufruf) +
                                             "Mehr zeigt: tagora --help\n"};
        }
    }
    if (std::string_view(argv[1]) == "--version") {
        return TBefehlszeilenAntwort{0, "tagora " TAGORA_VERSION "\n", {}};
    }
    return TBefehlszeilenAntwort{0, std::string(Aufruf) + std::string(Hilfe), {}};
}
