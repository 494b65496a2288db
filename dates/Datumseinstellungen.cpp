// The locale's date settings: the strftime date format turned into a pattern,
// the locale's texts read and turned into UTF-8. The settings of the process
// live in Localedaten.cpp, with the week rule.
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Datum.h"
#include "DatumIntern.h"

using namespace datumintern;

// ---------------------------------------------------------------------------
// strftime date format to pattern

namespace {

// Expands the composite conversions %D and %F, so that their separators count
// as literal characters.
std::string ZusammengesetzteAufloesen(std::string_view f) {
    std::string aus;
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            aus += f[i++];
            continue;
        }
        // k skips the flags, a field width and an E or O modifier, as UmwandlungLesen does, so
        // that both read a conversion as the same length; the test for '\0' is needed because
        // strchr finds the terminator of its set and would take a zero byte for a flag.
        std::size_t k = i + 1;
        while (k < f.size() && f[k] != '\0' && std::strchr("_-0^#", f[k]) != nullptr) ++k;
        while (k < f.size() && f[k] >= '0' && f[k] <= '9') ++k;
        if (k < f.size() && (f[k] == 'E' || f[k] == 'O')) ++k;
        if (k >= f.size()) break;  // a lone % at the end stands for nothing
        if (f[k] == 'D') {
            aus += "%m/%d/%y";
        } else if (f[k] == 'F') {
            aus += "%Y-%m-%d";
        } else {
            // Every other conversion is copied whole, flags and width included, so that
            // UmwandlungLesen later reads it just as it stood; for example "%-d%D" becomes
            // "%-d%m/%d/%y".
            aus.append(f.substr(i, k + 1 - i));
        }
        i = k + 1;
    }
    return aus;
}

// One conversion as the pattern needs it: the width and an E or O modifier are read past and not
// kept.
struct Umwandlung {
    char flagge = 0;  // the last of the flags _-0^#
    char zeichen = 0;
};

// Reads one conversion after '%' at f[i]; i ends behind it. False at the end.
bool UmwandlungLesen(std::string_view f, std::size_t& i, Umwandlung& u) {
    std::size_t k = i + 1;
    // Only the last flag counts: "%_-d" is read with '-'.
    u.flagge = 0;
    while (k < f.size() && f[k] != '\0' && std::strchr("_-0^#", f[k]) != nullptr) u.flagge = f[k++];
    while (k < f.size() && f[k] >= '0' && f[k] <= '9') ++k;
    if (k < f.size() && (f[k] == 'E' || f[k] == 'O')) ++k;  // era and alternative digits: ignored
    // i jumps to the end so that the caller's loop stops on a conversion cut off by the end of the
    // text.
    if (k >= f.size()) {
        i = f.size();
        return false;
    }
    u.zeichen = f[k];
    i = k + 1;
    return true;
}

// Literal text of a conversion that stands for one (%%, %n, %t), or nullptr.
const char* LiteralVon(char zeichen) {
    switch (zeichen) {
        case '%':
            return "%";
        case 'n':
            return "\n";
        case 't':
            return "\t";
        default:
            return nullptr;
    }
}

bool IstAsciiBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Literal text goes through literal(), conversions become pattern fields; for example "%d.%m.%Y"
// gives "dd.mm.yyyy", and "%e de %B" gives "d 'de' mmmm".
std::string datumintern::MusterAusStrftime(std::string_view format) {
    const std::string f = ZusammengesetzteAufloesen(format);
    const std::string trenner = TrennerAusStrftime(format);
    std::string aus;
    // Letters would otherwise be read as the fields d, m and y, so each run of literal letters is
    // closed in one pair of apostrophes.
    std::string buchstaben;  // a run of literal letters, quoted as one
    auto buchstabenAbschliessen = [&] {
        if (buchstaben.empty()) return;
        aus += '\'';
        aus += buchstaben;
        aus += '\'';
        buchstaben.clear();
    };
    auto literal = [&](std::string_view text) {
        for (const char c : text) {
            if (IstAsciiBuchstabe(c)) {
                buchstaben += c;
                continue;
            }
            buchstabenAbschliessen();
            // Each quote character is wrapped in the other kind: ' becomes "'" and " becomes '"'.
            if (c == '\'') {
                aus += "\"'\"";
            } else if (c == '"') {
                aus += "'\"'";
            } else if (c == '/' && trenner != "/") {
                // "/" in a pattern prints the separator; here it must stay a slash.
                aus += "'/'";
            } else {
                aus += c;
            }
        }
    };
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            // The text is handled byte by byte; a byte of a UTF-8 sequence is no ASCII letter, so
            // it closes a letter run and is copied unquoted.
            literal(std::string_view(f).substr(i, 1));
            ++i;
            continue;
        }
        Umwandlung u;
        if (!UmwandlungLesen(f, i, u)) break;
        if (const char* text = LiteralVon(u.zeichen)) {
            literal(text);
            continue;
        }
        // '-' and '_' drop the leading zero; %e pads with a space by default, so only the flag '0'
        // turns it into "dd".
        const bool ohneNull = u.flagge == '-' || u.flagge == '_';
        const char* teil = nullptr;
        switch (u.zeichen) {
            case 'd':
                teil = ohneNull ? "d" : "dd";
                break;
            case 'e':
                teil = u.flagge == '0' ? "dd" : "d";
                break;
            case 'm':
                teil = ohneNull ? "m" : "mm";
                break;
            case 'Y':
                teil = "yyyy";
                break;
            case 'y':
                teil = "yy";
                break;
            case 'b':
            case 'h':
                teil = "mmm";
                break;
            case 'B':
                teil = "mmmm";
                break;
            case 'a':
                teil = "ddd";
                break;
            case 'A':
                teil = "dddd";
                break;
            default:
                break;  // no equivalent (century, day of year, time of day, ...)
        }
        // A conversion with no field adds nothing and leaves the letter run open, so "a%Hb" gives
        // the single run "'ab'".
        if (teil != nullptr) {
            buchstabenAbschliessen();
            aus += teil;
        }
    }
    // Closes a letter run that reaches the end of the format.
    buchstabenAbschliessen();
    return aus;
}

// Conversions are skipped, and the first literal decides: "%d.%m.%Y" gives ".", "%D" gives "/"
// after expansion, "%Y%m%d" gives "", and %t gives a tab.
std::string datumintern::TrennerAusStrftime(std::string_view format) {
    const std::string f = ZusammengesetzteAufloesen(format);
    std::size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            const std::size_t laenge =
                std::min(Utf8Laenge(static_cast<unsigned char>(f[i])), f.size() - i);
            return f.substr(i, laenge);
        }
        Umwandlung u;
        if (!UmwandlungLesen(f, i, u)) break;
        if (const char* text = LiteralVon(u.zeichen)) return text;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Reading the locale

namespace {

TDatumseinstellungen Rueckfallwerte() {
    TDatumseinstellungen e;
    // Built as strings and moved: assigning the literals trips GCC 12's -Wrestrict
    // false positive at -O3.
    e.Datumstrenner = std::string("/");
    e.KurzesDatumsmuster = std::string("m/d/yy");
    e.LangeMonatsnamen = {"",     "Januar", "Februar",   "März",    "April",    "Mai",     "Juni",
                          "Juli", "August", "September", "Oktober", "November", "Dezember"};
    e.KurzeMonatsnamen = {"",    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    e.LangeTagesnamen = {"",         "Sonntag",    "Montag",  "Dienstag",
                         "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    e.KurzeTagesnamen = {"", "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    e.Jahrhundertfenster = 50;
    return e;
}

// Lead bytes 0x80..0xC1 and 0xF5 and above are rejected at once, which also excludes overlong
// two-byte forms; the longer forms are checked once the value is built, for example E0 80 80 gives
// 0, below 0x800, and fails.
bool IstGueltigesUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t laenge = 0;
        std::uint32_t wert = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
            wert = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            wert = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            wert = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails.
        if (i + laenge > s.size()) return false;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            wert = (wert << 6) | (f & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((laenge == 3 && wert < 0x800) || (laenge == 4 && wert < 0x10000) ||
            (wert >= 0xD800 && wert <= 0xDFFF) || wert > 0x10FFFF) {
            return false;
        }
        i += laenge;
    }
    return true;
}

// Code set names are compared without regard to case, so "utf8" and "UTF-8" both match.
bool IstUtf8Name(const char* codeset) {
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

// Turns the locale's texts into UTF-8. A text that cannot be turned counts as
// a value that cannot be had.
class NachUtf8 {
public:
    // A null or empty code set is taken as UTF-8. Otherwise iconv_open returns (iconv_t)-1 on
    // failure, which is the value kKeiner marks.
    explicit NachUtf8(const char* codeset) {
        if (codeset == nullptr || *codeset == '\0' || IstUtf8Name(codeset)) {
            istUtf8_ = true;
            return;
        }
        wandler_ = iconv_open("UTF-8", codeset);
    }
    ~NachUtf8() {
        if (wandler_ != kKeiner) iconv_close(wandler_);
    }
    NachUtf8(const NachUtf8&) = delete;
    NachUtf8& operator=(const NachUtf8&) = delete;

    // Pure ASCII is returned unchanged in any code set. UTF-8 input is only validated. Any other
    // code set goes through iconv and is validated afterwards.
    bool Umwandeln(const char* roh, std::string& ziel) const {
        const std::string_view ein(roh);
        bool nurAscii = true;
        for (const char c : ein) nurAscii = nurAscii && static_cast<unsigned char>(c) < 0x80;
        if (nurAscii) {
            ziel.assign(ein);
            return true;
        }
        if (istUtf8_) {
            if (!IstGueltigesUtf8(ein)) return false;
            ziel.assign(ein);
            return true;
        }
        // A code set that iconv does not know: only ASCII texts can be had.
        if (wandler_ == kKeiner) return false;
        // Resets the shift state, so that a stateful code set starts each text from its initial
        // state.
        iconv(wandler_, nullptr, nullptr, nullptr, nullptr);
        // Four output bytes per input byte plus four; if that is too little, iconv fails and the
        // text counts as missing.
        std::string aus(ein.size() * 4 + 4, '\0');
        char* einZeiger = const_cast<char*>(ein.data());
        std::size_t einRest = ein.size();
        char* ausZeiger = aus.data();
        std::size_t ausRest = aus.size();
        if (iconv(wandler_, &einZeiger, &einRest, &ausZeiger, &ausRest) ==
            static_cast<std::size_t>(-1)) {
            return false;
        }
        // Cuts the buffer down to the bytes iconv wrote.
        aus.resize(aus.size() - ausRest);
        if (!IstGueltigesUtf8(aus)) return false;
        ziel = std::move(aus);
        return true;
    }

private:
    static inline const iconv_t kKeiner = reinterpret_cast<iconv_t>(-1);
    iconv_t wandler_ = kKeiner;
    bool istUtf8_ = false;
};

// Frees the locale when the scope ends; a zero locale is the failure value of newlocale and is not
// freed.
class LocaleHalter {
public:
    explicit LocaleHalter(locale_t loc) : loc_(loc) {}
    ~LocaleHalter() {
        if (loc_ != static_cast<locale_t>(0)) freelocale(loc_);
    }
    LocaleHalter(const LocaleHalter&) = delete;
    LocaleHalter& operator=(const LocaleHalter&) = delete;
    locale_t Get() const { return loc_; }

private:
    locale_t loc_;
};

}  // namespace

TDatumseinstellungen TDatumseinstellungen::Rueckfall() { return Rueckfallwerte(); }

// Every field starts at its fallback and is replaced only by a value that is read, converted and
// not empty, so a locale that lacks one name keeps the German fallback for just that name.
TDatumseinstellungen DatumseinstellungenAusLocale(const char* localeName) {
    TDatumseinstellungen e = Rueckfallwerte();
    const LocaleHalter loc(
        newlocale(LC_TIME_MASK, localeName != nullptr ? localeName : "", static_cast<locale_t>(0)));
    if (loc.Get() == static_cast<locale_t>(0)) return e;

#ifdef __GLIBC__
    // The code set of the time category itself, which may differ from LC_CTYPE's.
    const NachUtf8 wandler(nl_langinfo_l(_NL_TIME_CODESET, loc.Get()));
#else
    // The code set comes from LC_CTYPE of the same name; if that category cannot be opened, the
    // null code set makes NachUtf8 treat the texts as UTF-8.
    const LocaleHalter ctype(newlocale(LC_CTYPE_MASK, localeName != nullptr ? localeName : "",
                                       static_cast<locale_t>(0)));
    const NachUtf8 wandler(
        ctype.Get() != static_cast<locale_t>(0) ? nl_langinfo_l(CODESET, ctype.Get()) : nullptr);
#endif
    auto lesen = [&](nl_item item, std::string& ziel) {
        const char* roh = nl_langinfo_l(item, loc.Get());
        // An empty item counts as missing, just like a failed conversion.
        if (roh == nullptr || *roh == '\0') return false;
        std::string text;
        if (!wandler.Umwandeln(roh, text) || text.empty()) return false;
        ziel = std::move(text);
        return true;
    };

    std::string format;
    if (lesen(D_FMT, format)) {
        std::string muster = datumintern::MusterAusStrftime(format);
        // A format made only of conversions with no field gives an empty pattern and keeps
        // "m/d/yy"; a format with no literal keeps the separator "/".
        if (!muster.empty()) e.KurzesDatumsmuster = std::move(muster);
        std::string trenner = datumintern::TrennerAusStrftime(format);
        if (!trenner.empty()) e.Datumstrenner = std::move(trenner);
    }
    static constexpr nl_item Tage[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static constexpr nl_item KurzeTage[] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                            ABDAY_5, ABDAY_6, ABDAY_7};
    static constexpr nl_item Monate[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                         MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static constexpr nl_item KurzeMonate[] = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                              ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                              ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    // DAY_1 is Sunday, as the weekday number 1.
    for (int k = 1; k <= 7; ++k) {
        // The result is not checked: a name that cannot be read leaves its fallback in place.
        lesen(Tage[k - 1], e.LangeTagesnamen[k]);
        lesen(KurzeTage[k - 1], e.KurzeTagesnamen[k]);
    }
    for (int k = 1; k <= 12; ++k) {
        lesen(Monate[k - 1], e.LangeMonatsnamen[k]);
        lesen(KurzeMonate[k - 1], e.KurzeMonatsnamen[k]);
    }
    return e;
}
