// DatumFormatieren never fails: any pattern with any value, also NaN,
// infinities and values outside the range, gives a text of at most 256
// characters, which is valid UTF-8 when the patterns are.
//
// Input: one byte choosing how the next 8 bytes make the value (and the
// separator), the 8 bytes, then the pattern; a NUL in the pattern starts the short date pattern of
// the settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dates/Datum.h"

namespace {

[[noreturn]] void Abbruch(const char* grund) {
    std::fprintf(stderr, "%s\n", grund);
    std::abort();
}

bool IstUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80                 ? 1
                        : b >= 0xC2 && b <= 0xDF ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

std::size_t Zeichen(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TDate WertAus(std::uint8_t art, const std::uint8_t* bytes) {
    std::uint64_t roh = 0;
    std::memcpy(&roh, bytes, sizeof roh);
    const double spanne = MaxDatum - MinDatum + 1;
    switch (art % 4) {
        case 0:  // a whole day in range
            return MinDatum + static_cast<double>(roh % static_cast<std::uint64_t>(spanne));
        case 1: {  // a day with a time of day
            const double tag =
                MinDatum + static_cast<double>(roh % static_cast<std::uint64_t>(spanne));
            return tag + static_cast<double>(roh >> 40) / static_cast<double>(1ull << 24);
        }
        default: {  // any bit pattern: NaN, infinities, huge and tiny values
            double wert = 0;
            std::memcpy(&wert, &roh, sizeof wert);
            return wert;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    TDate wert = 16587;
    const char* trenner = ".";
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    if (groesse >= 9) {
        wert = WertAus(daten[0], daten + 1);
        static const char* const Trenner[] = {".", "/", "·", ""};
        trenner = Trenner[(daten[0] >> 2) % 4];
        rest.remove_prefix(9);
    }
    std::string_view muster = rest;
    std::string_view kurz = "dd.mm.yyyy";
    if (const std::size_t nul = rest.find('\0'); nul != std::string_view::npos) {
        muster = rest.substr(0, nul);
        kurz = rest.substr(nul + 1);
    }
    TDatumseinstellungen e = TDatumseinstellungen::Rueckfall();
    e.Datumstrenner = std::string(trenner);
    e.KurzesDatumsmuster = std::string(kurz);
    DatumseinstellungenSetzen(e);

    std::string text;
    std::string kurzText;
    try {
        text = DatumFormatieren(muster, wert);
        kurzText = DatumZuText(wert);
    } catch (...) {
        Abbruch("DatumFormatieren hat geworfen");
    }
    for (const std::string* t : {&text, &kurzText}) {
        // At most 256 characters of at most four bytes each.
        if (Zeichen(*t) > 256 || t->size() > 256 * 4) Abbruch("zu lang");
    }
    if (IstUtf8(muster) && IstUtf8(kurz) && (!IstUtf8(text) || !IstUtf8(kurzText))) {
        Abbruch("kein gültiges UTF-8 aus gültigem UTF-8");
    }
    return 0;
}
