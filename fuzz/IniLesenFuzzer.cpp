// Any bytes as a settings file: every lookup gives a number or the default,
// as an independent reading of the value text says; writing a value and
// reading it back gives that value and leaves the other keys as they were.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "settings/IniText.h"

namespace {

[[noreturn]] void Abbruch(const char* grund, std::string_view text) {
    std::fprintf(stderr, "%s: '%.*s'\n", grund, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The conversion rules once more, by std::from_chars.
std::int32_t Erwartet(std::string_view text, std::int32_t vorgabe) {
    bool negativ = false;
    int basis = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        basis = 16;
    } else {
        const std::size_t erstes = text.find_first_not_of(" \t");
        text.remove_prefix(erstes == std::string_view::npos ? text.size() : erstes);
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
            negativ = text[0] == '-';
            text.remove_prefix(1);
        }
        if (!text.empty() && text[0] == '$') {
            basis = 16;
            text.remove_prefix(1);
        }
    }
    // from_chars would take a sign of its own; only digits may follow here.
    if (text.empty() || text[0] == '-' || text[0] == '+') return vorgabe;
    unsigned long long betrag = 0;
    const auto [ende, fehler] =
        std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (fehler != std::errc() || ende != text.data() + text.size()) return vorgabe;
    const long long grenze = negativ ? 2147483648LL : 2147483647LL;
    if (betrag > static_cast<unsigned long long>(grenze)) return vorgabe;
    const long long zahl =
        negativ ? -static_cast<long long>(betrag) : static_cast<long long>(betrag);
    return static_cast<std::int32_t>(zahl);
}

const char* const Namen[][2] = {
    {"Position", "FormTop"},   {"Position", "FormLeft"}, {"SpinEdit1", "Spinwert"},
    {"SpinEdit2", "Spinwert"}, {"position", "formtop"},  {"", ""},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    constexpr std::int32_t Vorgabe = 50;

    if (IniZahlAusText(inhalt, Vorgabe) != Erwartet(inhalt, Vorgabe)) {
        Abbruch("Zahl falsch gelesen", inhalt);
    }
    for (const auto& n : Namen) {
        const auto text = IniWertText(inhalt, n[0], n[1]);
        if (text && text->size() > IniWertLaengeMax) Abbruch("Wert zu lang", inhalt);
        const std::int32_t zahl = IniZahlLesen(inhalt, n[0], n[1], Vorgabe);
        if (zahl != Erwartet(text.value_or(""), Vorgabe)) Abbruch("Wert falsch gelesen", inhalt);
    }

    const std::string neu = IniWertEintragen(inhalt, "Position", "FormTop", "-123");
    if (IniZahlLesen(neu, "Position", "FormTop", Vorgabe) != -123) {
        Abbruch("Geschriebenes nicht gelesen", inhalt);
    }
    for (const auto& n : Namen) {
        if (std::string_view(n[1]) == "FormTop" || std::string_view(n[1]) == "formtop") continue;
        if (IniWertText(neu, n[0], n[1]) != IniWertText(inhalt, n[0], n[1])) {
            Abbruch("anderer Wert geaendert", inhalt);
        }
    }
    if (IniWertEintragen(neu, "Position", "FormTop", "-123") != neu) {
        Abbruch("zweites Schreiben aendert", inhalt);
    }
    return 0;
}
