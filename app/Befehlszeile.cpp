#include "app/Befehlszeile.h"

#include <string_view>

namespace {

// The licence, as GNU programs state it.
constexpr std::string_view Version =
    "tagora " TAGORA_VERSION
    "\n"
    "Copyright 2026 Die Entwickler von Tagora4.0\n"
    "Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>\n"
    "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";

constexpr std::string_view Aufruf = "Aufruf: tagora [--help | --version]\n";

constexpr std::string_view Hilfe =
    "\n"
    "Tagora4.0 ist ein Kalender: ein Monatsblatt mit der Kalenderwoche des gewählten\n"
    "Tages, ein Jahreskalender und die Differenz zweier Daten. Ohne Argument öffnet\n"
    "tagora sein Hauptfenster.\n"
    "\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Version und die Lizenz und endet\n"
    "\n"
    "Die Fenster merken sich ihre Plätze in data1.ini und data2.ini. Ein für alle\n"
    "Benutzer installiertes Programm (das Debian-Paket, cmake --install nach /usr\n"
    "oder /usr/local) legt sie in $XDG_CONFIG_HOME/tagora/ (ohne absolutes\n"
    "XDG_CONFIG_HOME in ~/.config/tagora/), auch für root; jede andere Programmdatei\n"
    "(ein Build, eine Kopie, scripts/install.sh) legt sie neben sich.\n"
    "Die Tasten beider Fenster beschreibt die Handbuchseite: man tagora\n";

// An argument as the terminal may show it: control characters, which could
// move the cursor or change colours, as "?".
std::string Zeigbar(std::string_view argument) {
    std::string aus(argument);
    for (char& c : aus) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return aus;
}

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
        return TBefehlszeilenAntwort{0, std::string(Version), {}};
    }
    return TBefehlszeilenAntwort{0, std::string(Aufruf) + std::string(Hilfe), {}};
}
