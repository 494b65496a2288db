// Any bytes as a settings file: every lookup gives a number or the default,
// as an independent reading of the value text says; the same text with CR
// alone as every line end, and with a blank on either side of every section
// name, reads the same; writing a value and reading it back gives that value
// and leaves the other keys as they were.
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

// Every line end (CR LF, LF, CR) as a CR alone.
std::string NurCr(std::string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        aus += text[i] == '\n' ? '\r' : text[i];
    }
    return aus;
}

// A blank after the "[" of every section line and before its "]" (or at its
// end, when it has none). Only lines that start with "[" are touched, so that
// no value changes.
std::string MitBlanksInDenKlammern(std::string_view text) {
    std::string aus;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string zeile(text.substr(anfang, ende - anfang));
        if (!zeile.empty() && zeile[0] == '[') {
            const std::size_t zu = zeile.find(']');
            zeile.insert(zu == std::string::npos ? zeile.size() : zu, " ");
            zeile.insert(1, " ");
        }
        aus += zeile;
        if (ende == text.size()) break;
        aus += text[ende];
        anfang = ende + 1;
    }
    return aus;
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

    const std::string nurCr = NurCr(inhalt);
    const std::string blanks = MitBlanksInDenKlammern(inhalt);
    for (const auto& n : Namen) {
        if (IniWertText(nurCr, n[0], n[1]) != IniWertText(inhalt, n[0], n[1])) {
            Abbruch("CR allein anders gelesen", inhalt);
        }
        // An empty name would become a blank one; it cannot be found either way.
        if (n[0][0] != '\0' && IniWertText(blanks, n[0], n[1]) != IniWertText(inhalt, n[0], n[1])) {
            Abbruch("Blanks in Klammern anders gelesen", inhalt);
        }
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
