#include "settings/IniText.h"

#include <limits>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
    return s;
}

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool GleicherName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(a[i]) != Klein(b[i])) return false;
    }
    return true;
}

enum class TZeilenart { Abschnitt, Eintrag, Sonstige };

struct TZeile {
    std::size_t Anfang = 0;    // first byte of the line
    std::size_t Naechste = 0;  // first byte after its LF (or the end of the text)
    bool MitZeilenende = false;
    TZeilenart Art = TZeilenart::Sonstige;
    std::string_view Name;  // section name or key
    std::string_view Wert;  // entries only, blanks around it removed
};

// Walks the text line by line.
class TZeilenleser {
public:
    explicit TZeilenleser(std::string_view inhalt)
        : inhalt_(inhalt), pos_(inhalt.starts_with(Utf8Bom) ? Utf8Bom.size() : 0) {}

    bool Naechste(TZeile& z) {
        if (pos_ >= inhalt_.size()) return false;
        z = TZeile{};
        z.Anfang = pos_;
        // CR LF, LF or a CR alone ends a line.
        const std::size_t ende = inhalt_.find_first_of("\r\n", pos_);
        z.MitZeilenende = ende != std::string_view::npos;
        if (!z.MitZeilenende) {
            z.Naechste = inhalt_.size();
        } else if (inhalt_[ende] == '\r' && ende + 1 < inhalt_.size() &&
                   inhalt_[ende + 1] == '\n') {
            z.Naechste = ende + 2;
        } else {
            z.Naechste = ende + 1;
        }
        pos_ = z.Naechste;

        const std::string_view text = Getrimmt(
            inhalt_.substr(z.Anfang, (z.MitZeilenende ? ende : inhalt_.size()) - z.Anfang));
        if (!text.empty() && text.front() == '[') {
            // A header without its "]" is still one.
            z.Art = TZeilenart::Abschnitt;
            z.Name = Getrimmt(text.substr(1, text.find(']', 1) - 1));
            return true;
        }
        const std::size_t gleich = text.find('=');
        if (gleich != std::string_view::npos) {
            z.Art = TZeilenart::Eintrag;
            z.Name = Getrimmt(text.substr(0, gleich));
            z.Wert = Getrimmt(text.substr(gleich + 1));
        }
        return true;
    }

private:
    std::string_view inhalt_;
    std::size_t pos_;
};

// Where a key lies, or where it would go.
struct TFundstelle {
    bool AbschnittGefunden = false;
    bool SchluesselGefunden = false;
    TZeile Eintrag;      // the key's line, when found
    TZeile LetzteZeile;  // the section line or its last entry line
};

TFundstelle Suchen(std::string_view inhalt, std::string_view abschnitt,
                   std::string_view schluessel) {
    TFundstelle f;
    TZeilenleser leser(inhalt);
    TZeile z;
    bool imAbschnitt = false;
    while (leser.Naechste(z)) {
        if (z.Art == TZeilenart::Abschnitt) {
            // Only the first section of that name counts.
            if (imAbschnitt) break;
            if (!f.AbschnittGefunden && GleicherName(z.Name, abschnitt)) {
                f.AbschnittGefunden = true;
                imAbschnitt = true;
                f.LetzteZeile = z;
            }
        } else if (imAbschnitt && z.Art == TZeilenart::Eintrag) {
            f.LetzteZeile = z;
            if (GleicherName(z.Name, schluessel)) {
                f.SchluesselGefunden = true;
                f.Eintrag = z;
                break;
            }
        }
    }
    return f;
}

std::string_view OhneAnfuehrung(std::string_view wert) {
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front()) {
        return wert.substr(1, wert.size() - 2);
    }
    return wert;
}

int Ziffernwert(char c, int basis) {
    int w = -1;
    if (c >= '0' && c <= '9') {
        w = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        w = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        w = c - 'A' + 10;
    }
    return w < basis ? w : -1;
}

// Digits only, at least one; the magnitude, or empty when it exceeds grenze.
std::optional<std::uint64_t> Ziffern(std::string_view text, int basis, std::uint64_t grenze) {
    if (text.empty()) return std::nullopt;
    std::uint64_t betrag = 0;
    for (const char c : text) {
        const int w = Ziffernwert(c, basis);
        if (w < 0) return std::nullopt;
        betrag = betrag * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(w);
        if (betrag > grenze) return std::nullopt;
    }
    return betrag;
}

constexpr std::uint64_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t KleinsteZahlBetrag = GroessteZahl + 1;

}  // namespace

std::optional<std::string_view> IniWertText(std::string_view inhalt, std::string_view abschnitt,
                                            std::string_view schluessel) {
    const TFundstelle f = Suchen(inhalt, abschnitt, schluessel);
    if (!f.SchluesselGefunden) return std::nullopt;
    return OhneAnfuehrung(f.Eintrag.Wert).substr(0, IniWertLaengeMax);
}

std::int32_t IniZahlAusText(std::string_view text, std::int32_t vorgabe) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto betrag = Ziffern(text.substr(2), 16, GroessteZahl);
        return betrag ? static_cast<std::int32_t>(*betrag) : vorgabe;
    }
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    int basis = 10;
    if (i < text.size() && text[i] == '$') {
        basis = 16;
        ++i;
    }
    const auto betrag = Ziffern(text.substr(i), basis, negativ ? KleinsteZahlBetrag : GroessteZahl);
    if (!betrag) return vorgabe;
    const auto zahl = static_cast<std::int64_t>(*betrag);
    return static_cast<std::int32_t>(negativ ? -zahl : zahl);
}

std::int32_t IniZahlLesen(std::string_view inhalt, std::string_view abschnitt,
                          std::string_view schluessel, std::int32_t vorgabe) {
    return IniZahlAusText(IniWertText(inhalt, abschnitt, schluessel).value_or(""), vorgabe);
}

std::string IniWertEintragen(std::string_view inhalt, std::string_view abschnitt,
                             std::string_view schluessel, std::string_view wert) {
    const TFundstelle f = Suchen(inhalt, abschnitt, schluessel);
    std::string neu;
    neu.reserve(inhalt.size() + abschnitt.size() + schluessel.size() + wert.size() + 8);
    if (f.SchluesselGefunden) {
        neu.append(inhalt.substr(0, f.Eintrag.Anfang));
        neu.append(f.Eintrag.Name).append("=").append(wert).append("\r\n");
        neu.append(inhalt.substr(f.Eintrag.Naechste));
    } else if (f.AbschnittGefunden) {
        neu.append(inhalt.substr(0, f.LetzteZeile.Naechste));
        if (!f.LetzteZeile.MitZeilenende) neu.append("\r\n");
        neu.append(schluessel).append("=").append(wert).append("\r\n");
        neu.append(inhalt.substr(f.LetzteZeile.Naechste));
    } else {
        neu.append(inhalt);
        const bool ohneZeilen = inhalt.empty() || inhalt == Utf8Bom;
        if (!ohneZeilen && inhalt.back() != '\n' && inhalt.back() != '\r') neu.append("\r\n");
        neu.append("[").append(abschnitt).append("]\r\n");
        neu.append(schluessel).append("=").append(wert).append("\r\n");
    }
    return neu;
}

bool IniTextLesbar(std::string_view inhalt) {
    // UTF-32 LE starts like UTF-16 LE; both marks cover it.
    return inhalt.find('\0') == std::string_view::npos && !inhalt.starts_with("\xFF\xFE") &&
           !inhalt.starts_with("\xFE\xFF");
}

std::string AlsUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (b < 0x80) {
            laenge = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            if (b == 0xE0) min2 = 0xA0;  // no overlong forms
            if (b == 0xED) max2 = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            if (b == 0xF0) min2 = 0x90;
            if (b == 0xF4) max2 = 0x8F;  // nothing above U+10FFFF
        }
        bool gueltig = laenge > 0 && i + laenge <= text.size();
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            const unsigned char lo = (k == 1) ? min2 : 0x80;
            const unsigned char hi = (k == 1) ? max2 : 0xBF;
            gueltig = f >= lo && f <= hi;
        }
        if (gueltig) {
            aus.append(text.substr(i, laenge));
            i += laenge;
        } else {
            aus.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return aus;
}
