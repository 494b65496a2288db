#include "app/Befehlszeile.h"

#include <string_view>

#include "dates/Feiertage.h"

namespace {

constexpr std::string_view Aufruf =
    "Aufruf: tagora [--help | --version | --pdf JAHR DATEI [LAND]]\n";

constexpr std::string_view Hilfe =
    "\n"
    "Tagora4.0 ist ein Kalender: ein Monatsblatt mit der Kalenderwoche des gewählten\n"
    "Tages, ein Jahreskalender und die Differenz zweier Daten. Ohne Argument öffnet\n"
    "tagora sein Hauptfenster.\n"
    "\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Version und endet\n"
    "  --pdf JAHR DATEI [LAND]\n"
    "             schreibt den Jahreskalender JAHR (1 bis 9999) als PDF-Datei DATEI:\n"
    "             eine Seite A4 quer mit Kalenderwochen, mit LAND auch dessen\n"
    "             Feiertage (LAND wie bei den Feiertagen im Hauptfenster, etwa BY;\n"
    "             ohne LAND keine)\n"
    "\n"
    "Die Fenster merken sich ihre Plätze in data1.ini und data2.ini: neben der\n"
    "Programmdatei, wenn deren Ordner beschreibbar ist, sonst in\n"
    "$XDG_CONFIG_HOME/tagora/ (ohne absolutes XDG_CONFIG_HOME in ~/.config/tagora/).\n"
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

TBefehlszeilenAntwort Falsch(const std::string& meldung) {
    return {2,
            {},
            "tagora: " + meldung + "\n" + std::string(Aufruf) + "Mehr zeigt: tagora --help\n",
            {}};
}

// A year of 1 to 9999 written in digits only.
std::optional<int> Jahreszahl(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int jahr = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        jahr = jahr * 10 + (c - '0');
    }
    if (jahr < 1) return std::nullopt;
    return jahr;
}

TBefehlszeilenAntwort PdfAuswerten(int argc, const char* const* argv) {
    const auto arg = [argv](int i) { return std::string_view(argv[i] != nullptr ? argv[i] : ""); };
    if (argc < 4) return Falsch("--pdf braucht ein JAHR und eine DATEI");
    if (argc > 5) return Falsch("unbekanntes Argument „" + Zeigbar(arg(5)) + "“");
    const std::string_view jahrText = arg(2);
    const auto jahr = Jahreszahl(jahrText);
    if (!jahr) {
        return Falsch("„" + Zeigbar(jahrText) + "“ ist kein Jahr von 1 bis 9999");
    }
    const std::string_view datei = arg(3);
    if (datei.empty()) return Falsch("--pdf braucht eine DATEI");
    TPdfAuftrag auftrag{*jahr, std::string(datei), {}};
    if (argc == 5) {
        const TFeiertagsWahl* wahl = FeiertagsWahlZuCode(arg(4));
        if (wahl == nullptr) return Falsch("unbekanntes Land „" + Zeigbar(arg(4)) + "“");
        auftrag.Land = std::string(wahl->Code);
    }
    return {0, {}, {}, auftrag};
}

}  // namespace

std::optional<TBefehlszeilenAntwort> BefehlszeileAuswerten(int argc, const char* const* argv) {
    if (argc <= 1) return std::nullopt;
    if (argv[1] != nullptr && std::string_view(argv[1]) == "--pdf") return PdfAuswerten(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument != "--help" && argument != "--version") {
            return Falsch("unbekanntes Argument „" + Zeigbar(argument) + "“");
        }
    }
    if (std::string_view(argv[1]) == "--version") {
        return TBefehlszeilenAntwort{0, "tagora " TAGORA_VERSION "\n", {}, {}};
    }
    return TBefehlszeilenAntwort{0, std::string(Aufruf) + std::string(Hilfe), {}, {}};
}
