#include "datum.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "datum_intern.h"

using namespace datum_intern;

namespace {

constexpr const char* CodierFehler = "Ungültiges Argument zum Codieren des Datums";

// ---------------------------------------------------------------------------
// Settings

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

struct Ablage {
    TDatumseinstellungen werte;
    bool gefuellt = false;
};

// The whole date core runs on the one user-interface thread, so a plain flag
// is enough for the first fill.
Ablage& DieAblage() {
    static Ablage ablage;
    return ablage;
}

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

bool IstUtf8Name(const char* codeset) {
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

// Turns the locale's texts into UTF-8. A text that cannot be turned counts as
// a value that cannot be had.
class NachUtf8 {
public:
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
        iconv(wandler_, nullptr, nullptr, nullptr, nullptr);
        std::string aus(ein.size() * 4 + 4, '\0');
        char* einZeiger = const_cast<char*>(ein.data());
        std::size_t einRest = ein.size();
        char* ausZeiger = aus.data();
        std::size_t ausRest = aus.size();
        if (iconv(wandler_, &einZeiger, &einRest, &ausZeiger, &ausRest) ==
            static_cast<std::size_t>(-1)) {
            return false;
        }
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

// ---------------------------------------------------------------------------
// strftime date format to pattern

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
            aus.append(f.substr(i, k + 1 - i));
        }
        i = k + 1;
    }
    return aus;
}

struct Umwandlung {
    char flagge = 0;  // the last of the flags _-0^#
    char zeichen = 0;
};

// Reads one conversion after '%' at f[i]; i ends behind it. False at the end.
bool UmwandlungLesen(std::string_view f, std::size_t& i, Umwandlung& u) {
    std::size_t k = i + 1;
    u.flagge = 0;
    while (k < f.size() && f[k] != '\0' && std::strchr("_-0^#", f[k]) != nullptr) u.flagge = f[k++];
    while (k < f.size() && f[k] >= '0' && f[k] <= '9') ++k;
    if (k < f.size() && (f[k] == 'E' || f[k] == 'O')) ++k;  // era and alternative digits: ignored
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

std::size_t Utf8Laenge(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

bool IstAsciiBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ---------------------------------------------------------------------------
// Formatting

// Collects the result. The limit of 256 characters is applied once at the
// end; 256 characters take at most 1024 bytes (four per UTF-8 sequence, one
// per stray byte), so nothing beyond 1024 bytes can ever be kept.
class Ausgabe {
public:
    static constexpr std::size_t MaxZeichen = 256;
    static constexpr std::size_t Kapazitaet = MaxZeichen * 4;

    void Anfuegen(std::string_view s) {
        const std::size_t laenge = laenge_;
        const std::size_t n = std::min(s.size(), Kapazitaet - laenge);
        char* ziel = puffer_ + laenge;
        // Pieces are short (separators, names): two overlapping fixed-size moves
        // instead of a call. They read and write only inside the n bytes.
        const char* quelle = s.data();
        if (n >= 8 && n <= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, quelle, 8);
            std::memcpy(&b, quelle + n - 8, 8);
            std::memcpy(ziel, &a, 8);
            std::memcpy(ziel + n - 8, &b, 8);
        } else if (n >= 4 && n < 8) {
            std::uint32_t a, b;
            std::memcpy(&a, quelle, 4);
            std::memcpy(&b, quelle + n - 4, 4);
            std::memcpy(ziel, &a, 4);
            std::memcpy(ziel + n - 4, &b, 4);
        } else if (n > 0 && n < 4) {
            ziel[0] = quelle[0];
            ziel[n / 2] = quelle[n / 2];
            ziel[n - 1] = quelle[n - 1];
        } else if (n > 16) {
            std::memcpy(ziel, quelle, n);
        }
        laenge_ = laenge + n;
    }

    // Day or month (below 100): one digit where it has only one, unless two are wanted.
    void ZweiStellen(std::uint32_t wert, bool fuehrendeNull) {
        if (wert < 10 && !fuehrendeNull) {
            if (laenge_ < Kapazitaet) puffer_[laenge_++] = static_cast<char>('0' + wert);
            return;
        }
        const std::size_t laenge = laenge_;
        if (Kapazitaet - laenge >= 2) {
            Paar(wert % 100, puffer_ + laenge);
            laenge_ = laenge + 2;
            return;
        }
        char paar[2];
        Paar(wert % 100, paar);
        Einzeln(paar, 2);
    }

    // A year below 10000 as four digits.
    void VierStellen(std::uint32_t wert) {
        const std::size_t laenge = laenge_;
        if (Kapazitaet - laenge < 4) {
            char ziffern[4];
            Paar(wert / 100 % 100, ziffern);
            Paar(wert % 100, ziffern + 2);
            Einzeln(ziffern, 4);
            return;
        }
        Paar(wert / 100 % 100, puffer_ + laenge);
        Paar(wert % 100, puffer_ + laenge + 2);
        laenge_ = laenge + 4;
    }

    bool Voll() const { return laenge_ == Kapazitaet; }

    std::string Text() const {
        // Up to 256 bytes are at most 256 characters.
        if (laenge_ <= MaxZeichen) return std::string(puffer_, laenge_);
        return std::string(puffer_, Schnitt());
    }

private:
    // Near the end of the buffer: byte by byte, as far as there is room.
    void Einzeln(const char* z, std::size_t n) {
        for (std::size_t k = 0; k < n && laenge_ < Kapazitaet; ++k) puffer_[laenge_++] = z[k];
    }

    static void Paar(std::uint32_t wert, char* ziel) {
        static constexpr char Paare[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        ziel[0] = Paare[wert * 2];
        ziel[1] = Paare[wert * 2 + 1];
    }

    // Where the 257th character begins. A character is a lead byte with the
    // continuation bytes it announces; any other byte counts on its own.
    std::size_t Schnitt() const {
        std::size_t zeichen = 0;
        std::size_t rest = 0;
        for (std::size_t i = 0; i < laenge_; ++i) {
            const auto b = static_cast<unsigned char>(puffer_[i]);
            if (rest > 0 && (b & 0xC0) == 0x80) {
                --rest;
                continue;
            }
            if (zeichen == MaxZeichen) return i;
            ++zeichen;
            rest = (b & 0xC0) == 0xC0 ? Utf8Laenge(b) - 1 : 0;
        }
        return laenge_;
    }

    char puffer_[Kapazitaet];
    std::size_t laenge_ = 0;
};

// Eight bytes, so that it travels in one register.
struct Datumsteile {
    std::int32_t jahr = 0;
    std::uint8_t monat = 0;
    std::uint8_t tag = 0;
    std::uint8_t wochentag = 0;
    bool gueltig = false;
};

Datumsteile TeileVon(TDate datum) {
    Datumsteile t;
    std::int64_t nummer = 0;
    if (Datumsteil(datum, nummer)) {
        std::int32_t jahr = 0, monat = 0, tag = 0;
        Zerlegen(nummer, jahr, monat, tag);
        t.jahr = jahr;
        t.monat = static_cast<std::uint8_t>(monat);
        t.tag = static_cast<std::uint8_t>(tag);
        // In range the day count from 1 January 0001 is positive: an unsigned remainder.
        t.wochentag =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(nummer + Nullpunkt) % 7 + 1);
        t.gueltig = true;
    }
    return t;
}

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A pattern character that stands for itself.
bool IstGewoehnlich(char c) {
    const char k = Klein(c);
    return k != 'd' && k != 'm' && k != 'y' && c != '"' && c != '\'' && c != '/';
}

// The elements of a pattern. Text is a piece of the pattern itself.
enum class Element : std::uint8_t {
    Text,
    Trenner,
    Tag,
    Tag2,
    TagKurz,
    TagLang,
    KurzesMuster,
    Monat,
    Monat2,
    MonatKurz,
    MonatLang,
    Jahr2,
    Jahr4,
};

// No member initializers: arrays of steps are filled, never cleared.
struct Schritt {
    Element art;
    std::uint32_t anfang;  // Text: its bytes in the pattern
    std::uint32_t laenge;
};

Element ElementVon(char klein, std::size_t lauf) {
    switch (klein) {
        case 'd': {
            static constexpr Element Tage[] = {Element::Tag, Element::Tag2, Element::TagKurz,
                                               Element::TagLang};
            return lauf <= 4 ? Tage[lauf - 1] : Element::KurzesMuster;
        }
        case 'm': {
            static constexpr Element Monate[] = {Element::Monat, Element::Monat2,
                                                 Element::MonatKurz};
            return lauf <= 3 ? Monate[lauf - 1] : Element::MonatLang;
        }
        default:
            return lauf <= 2 ? Element::Jahr2 : Element::Jahr4;
    }
}

// Reads a pattern from left to right into its elements; `weiter` takes each
// and returns false when no more is wanted.
template <class F>
void MusterLesen(std::string_view muster, F&& weiter) {
    const auto text = [](std::size_t anfang, std::size_t laenge) {
        return Schritt{Element::Text, static_cast<std::uint32_t>(anfang),
                       static_cast<std::uint32_t>(laenge)};
    };
    std::size_t i = 0;
    while (i < muster.size()) {
        const char c = muster[i];
        switch (c) {
            case '"':
            case '\'': {
                // A quote without its partner takes the rest of the pattern.
                std::size_t ende = muster.find(c, i + 1);
                if (ende == std::string_view::npos) ende = muster.size();
                if (ende > i + 1 && !weiter(text(i + 1, ende - i - 1))) return;
                i = ende + 1;
                continue;
            }
            case '/':
                if (!weiter(Schritt{Element::Trenner, 0, 0})) return;
                ++i;
                continue;
            case 'd':
            case 'D':
            case 'm':
            case 'M':
            case 'y':
            case 'Y': {
                // A run of the very same character, so "dD" is two elements.
                std::size_t lauf = 1;
                while (i + lauf < muster.size() && muster[i + lauf] == c) ++lauf;
                i += lauf;
                if (!weiter(Schritt{ElementVon(Klein(c), lauf), 0, 0})) return;
                continue;
            }
            default: {
                std::size_t ende = i + 1;
                while (ende < muster.size() && IstGewoehnlich(muster[ende])) ++ende;
                if (!weiter(text(i, ende - i))) return;
                i = ende;
                continue;
            }
        }
    }
}

// Compares short byte runs in words of eight, the last one overlapping the one
// before; nothing outside the n bytes is read.
bool GleicheBytes(const char* a, const char* b, std::size_t n) {
    if (n == 0) return true;  // an empty view may have no data at all
    if (n < 8) return std::memcmp(a, b, n) == 0;
    std::uint64_t x, y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
}

// Patterns read before, with their elements, so that a pattern used again is
// not read again. A few places, replaced in turn; longer patterns are read
// on every call.
struct Musterspeicher {
    static constexpr std::size_t MaxLaenge = 64;
    static constexpr std::size_t Plaetze = 4;
    struct Platz {
        std::size_t laenge = MaxLaenge + 1;  // no pattern yet
        char muster[MaxLaenge] = {};
        std::size_t anzahl = 0;
        bool mitKurzemMuster = false;
        Schritt schritte[MaxLaenge];
    };
    Platz plaetze[Plaetze];
    std::size_t naechster = 0;

    const Platz* Finden(std::string_view muster) {
        if (muster.size() > MaxLaenge) return nullptr;
        for (const Platz& p : plaetze) {
            if (p.laenge == muster.size() && GleicheBytes(p.muster, muster.data(), p.laenge)) {
                return &p;
            }
        }
        Platz& p = plaetze[naechster];
        naechster = (naechster + 1) % Plaetze;
        if (!muster.empty()) std::memcpy(p.muster, muster.data(), muster.size());
        p.laenge = muster.size();
        p.anzahl = 0;
        p.mitKurzemMuster = false;
        // A pattern of n bytes has at most n elements.
        MusterLesen(muster, [&p](const Schritt& s) {
            p.schritte[p.anzahl++] = s;
            p.mitKurzemMuster = p.mitKurzemMuster || s.art == Element::KurzesMuster;
            return true;
        });
        return &p;
    }
};

void Formatieren(Ausgabe& aus, std::string_view muster, Datumsteile t,
                 const TDatumseinstellungen& e, int tiefe);

// The parts come by value: the many single-byte stores into the result could
// otherwise alias them and force them to be read again each time.
[[gnu::always_inline]] inline void Ausfuehren(Ausgabe& aus, const Schritt& s, const char* muster,
                                              const Datumsteile t, const TDatumseinstellungen& e,
                                              int tiefe) {
    const bool tagOk = t.gueltig && t.wochentag >= 1 && t.wochentag <= 7;
    const bool monatOk = t.monat >= 1 && t.monat <= 12;
    switch (s.art) {
        case Element::Text:
            aus.Anfuegen(std::string_view(muster + s.anfang, s.laenge));
            break;
        case Element::Trenner:
            aus.Anfuegen(e.Datumstrenner);
            break;
        case Element::Tag:
        case Element::Tag2:
            aus.ZweiStellen(static_cast<std::uint32_t>(t.tag), s.art == Element::Tag2);
            break;
        case Element::TagKurz:
            if (tagOk) aus.Anfuegen(e.KurzeTagesnamen[t.wochentag]);
            break;
        case Element::TagLang:
            if (tagOk) aus.Anfuegen(e.LangeTagesnamen[t.wochentag]);
            break;
        case Element::KurzesMuster:
            // The short pattern may itself hold this element; one level only.
            if (tiefe == 0) Formatieren(aus, e.KurzesDatumsmuster, t, e, tiefe + 1);
            break;
        case Element::Monat:
        case Element::Monat2:
            aus.ZweiStellen(static_cast<std::uint32_t>(t.monat), s.art == Element::Monat2);
            break;
        case Element::MonatKurz:
            if (monatOk) aus.Anfuegen(e.KurzeMonatsnamen[t.monat]);
            break;
        case Element::MonatLang:
            if (monatOk) aus.Anfuegen(e.LangeMonatsnamen[t.monat]);
            break;
        case Element::Jahr2:
            aus.ZweiStellen(static_cast<std::uint32_t>(t.jahr % 100), true);
            break;
        case Element::Jahr4:
            aus.VierStellen(static_cast<std::uint32_t>(t.jahr));
            break;
    }
}

void Formatieren(Ausgabe& aus, std::string_view muster, const Datumsteile t,
                 const TDatumseinstellungen& e, int tiefe) {
    thread_local Musterspeicher speicher;
    if (const Musterspeicher::Platz* p = speicher.Finden(muster)) {
        const std::size_t anzahl = p->anzahl;
        const Schritt* schritte = p->schritte;
        // The short pattern may take this place over while the elements are
        // still being written: then they are copied first. Texts point into
        // the caller's pattern, which is equal.
        Schritt kopie[Musterspeicher::MaxLaenge];
        if (p->mitKurzemMuster) {
            std::memcpy(kopie, p->schritte, anzahl * sizeof(Schritt));
            schritte = kopie;
        }
        for (std::size_t k = 0; k < anzahl && !aus.Voll(); ++k) {
            Ausfuehren(aus, schritte[k], muster.data(), t, e, tiefe);
        }
        return;
    }
    MusterLesen(muster, [&](const Schritt& s) {
        Ausfuehren(aus, s, muster.data(), t, e, tiefe);
        return !aus.Voll();
    });
}

// ---------------------------------------------------------------------------
// Parsing

enum class Reihenfolge { TagMonatJahr, JahrMonatTag, MonatTagJahr };

Reihenfolge ReihenfolgeAus(std::string_view muster) {
    for (const char c : muster) {
        switch (Klein(c)) {
            case 'd':
                return Reihenfolge::TagMonatJahr;
            case 'y':
                return Reihenfolge::JahrMonatTag;
            case 'm':
                return Reihenfolge::MonatTagJahr;
            default:
                break;
        }
    }
    return Reihenfolge::MonatTagJahr;
}

class Leser {
public:
    Leser(std::string_view text, std::string_view trenner) : text_(text), trenner_(trenner) {}

    void LeerzeichenUeberspringen() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    bool TrennerNehmen() {
        if (trenner_.size() == 1) {
            if (pos_ == text_.size() || text_[pos_] != trenner_[0]) return false;
            ++pos_;
            return true;
        }
        if (trenner_.empty() || text_.size() - pos_ < trenner_.size() ||
            text_.compare(pos_, trenner_.size(), trenner_) != 0) {
            return false;
        }
        pos_ += trenner_.size();
        return true;
    }
    // Digits while the value is below 1000, so a fifth significant digit stays.
    bool ZahlLesen(std::int32_t& wert, std::size_t& ziffern) {
        const std::size_t anfang = pos_;
        wert = 0;
        while (pos_ < text_.size() && wert < 1000 && text_[pos_] >= '0' && text_[pos_] <= '9') {
            wert = wert * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        ziffern = pos_ - anfang;
        return ziffern > 0;
    }
    bool AmEnde() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::string_view trenner_;
    std::size_t pos_ = 0;
};

bool GueltigesDatum(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    return tag <= Monatsbeginn[Schaltjahr(jahr) ? 1 : 0][monat] -
                      Monatsbeginn[Schaltjahr(jahr) ? 1 : 0][monat - 1];
}

std::int64_t AktuellesJahr();

bool TextLesen(std::string_view text, const TDatumseinstellungen& e, std::int64_t& ergebnis) {
    Leser l(text, e.Datumstrenner);
    std::int32_t z1 = 0, z2 = 0, z3 = 0;
    std::size_t ziffern1 = 0, ziffern2 = 0, ziffern3 = 0;

    l.LeerzeichenUeberspringen();
    if (!l.ZahlLesen(z1, ziffern1)) return false;
    l.LeerzeichenUeberspringen();
    if (!l.TrennerNehmen()) return false;
    l.LeerzeichenUeberspringen();
    if (!l.ZahlLesen(z2, ziffern2)) return false;
    l.LeerzeichenUeberspringen();

    const Reihenfolge folge = ReihenfolgeAus(e.KurzesDatumsmuster);
    std::int64_t jahr = 0, monat = 0, tag = 0;
    if (l.TrennerNehmen()) {
        l.LeerzeichenUeberspringen();
        if (!l.ZahlLesen(z3, ziffern3)) return false;
        std::size_t jahresziffern = 0;
        switch (folge) {
            case Reihenfolge::TagMonatJahr:
                tag = z1, monat = z2, jahr = z3, jahresziffern = ziffern3;
                break;
            case Reihenfolge::JahrMonatTag:
                jahr = z1, monat = z2, tag = z3, jahresziffern = ziffern1;
                break;
            case Reihenfolge::MonatTagJahr:
                monat = z1, tag = z2, jahr = z3, jahresziffern = ziffern3;
                break;
        }
        if (jahresziffern <= 2) {
            // Two-digit years fall into the hundred years starting 50 years ago.
            const std::int64_t basis = AktuellesJahr() - e.Jahrhundertfenster;
            jahr += basis / 100 * 100;
            if (jahr < basis) jahr += 100;
        }
    } else {
        jahr = AktuellesJahr();
        if (folge == Reihenfolge::TagMonatJahr) {
            tag = z1, monat = z2;
        } else {
            monat = z1, tag = z2;
        }
    }
    l.LeerzeichenUeberspringen();
    l.TrennerNehmen();
    l.LeerzeichenUeberspringen();
    if (!l.AmEnde() || !GueltigesDatum(jahr, monat, tag)) return false;
    ergebnis = Tagesnummer(jahr, monat, tag);
    return true;
}

// ---------------------------------------------------------------------------
// Clock

std::function<TLokaleZeit()>& DieUhr() {
    static std::function<TLokaleZeit()> uhr;
    return uhr;
}

// localtime_r costs more than reading the clock itself, so its result is kept
// for the second it belongs to. glibc's localtime_r does not look at TZ again
// after the first call either, so this changes nothing that could be seen.
const tm* LokaleZeitVon(time_t sekunde) {
    struct Zuletzt {
        time_t sekunde = 0;
        tm lokal{};
        bool gueltig = false;
    };
    thread_local Zuletzt zuletzt;
    if (!zuletzt.gueltig || zuletzt.sekunde != sekunde) {
        zuletzt.gueltig = localtime_r(&sekunde, &zuletzt.lokal) != nullptr;
        zuletzt.sekunde = sekunde;
    }
    return zuletzt.gueltig ? &zuletzt.lokal : nullptr;
}

TLokaleZeit Systemuhr() {
    TLokaleZeit z;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const tm* lokal = LokaleZeitVon(ts.tv_sec);
    if (lokal == nullptr) return z;
    z.Jahr = lokal->tm_year + 1900;
    z.Monat = lokal->tm_mon + 1;
    z.Tag = lokal->tm_mday;
    z.Stunde = lokal->tm_hour;
    z.Minute = lokal->tm_min;
    // A leap second (60) belongs to the last second of the day.
    z.Sekunde = lokal->tm_sec > 59 ? 59 : lokal->tm_sec;
    z.Millisekunde = static_cast<int>(ts.tv_nsec / 1000000);
    return z;
}

// The time_t of midnight on 1 January of a year, local time; -1 when there is none.
time_t Neujahr(int jahr) {
    tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    return mktime(&t);
}

// The current year for reading typed dates: the year that UhrLesen() gives, so
// that right after midnight on New Year "5.3" and "H" agree on it.
//
// A precise read of the system clock costs more than the whole parse. time()
// reads the kernel's coarse clock, which trails the precise one by less than a
// timer tick; where its second lies two seconds or more inside the year last
// read, the precise clock lies in that year too. Only near a New Year, or when
// the clock has been set to another year, is the precise clock read.
std::int64_t AktuellesJahr() {
    if (DieUhr()) return UhrLesen().Jahr;
    struct Jahr {
        int jahr = 0;  // 0: nothing read yet
        time_t anfang = 0;
        time_t ende = 0;
    };
    thread_local Jahr zuletzt;
    const time_t grob = time(nullptr);
    if (zuletzt.jahr != 0 && grob >= zuletzt.anfang + 2 && grob < zuletzt.ende - 2) {
        return zuletzt.jahr;
    }
    const int jahr = Systemuhr().Jahr;
    zuletzt = Jahr{jahr, Neujahr(jahr), Neujahr(jahr + 1)};
    if (jahr == 0 || zuletzt.anfang == -1 || zuletzt.ende == -1) zuletzt.jahr = 0;
    return jahr;
}

}  // namespace

// ---------------------------------------------------------------------------
// strftime date format to pattern

std::string datum_intern::MusterAusStrftime(std::string_view format) {
    const std::string f = ZusammengesetzteAufloesen(format);
    const std::string trenner = TrennerAusStrftime(format);
    std::string aus;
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
        if (teil != nullptr) {
            buchstabenAbschliessen();
            aus += teil;
        }
    }
    buchstabenAbschliessen();
    return aus;
}

std::string datum_intern::TrennerAusStrftime(std::string_view format) {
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
// Settings

TDatumseinstellungen TDatumseinstellungen::Rueckfall() { return Rueckfallwerte(); }

TDatumseinstellungen DatumseinstellungenAusLocale(const char* localeName) {
    TDatumseinstellungen e = Rueckfallwerte();
    const LocaleHalter loc(
        newlocale(LC_TIME_MASK, localeName != nullptr ? localeName : "", static_cast<locale_t>(0)));
    if (loc.Get() == static_cast<locale_t>(0)) return e;

#ifdef __GLIBC__
    // The code set of the time category itself, which may differ from LC_CTYPE's.
    const NachUtf8 wandler(nl_langinfo_l(_NL_TIME_CODESET, loc.Get()));
#else
    const LocaleHalter ctype(newlocale(LC_CTYPE_MASK, localeName != nullptr ? localeName : "",
                                       static_cast<locale_t>(0)));
    const NachUtf8 wandler(
        ctype.Get() != static_cast<locale_t>(0) ? nl_langinfo_l(CODESET, ctype.Get()) : nullptr);
#endif
    auto lesen = [&](nl_item item, std::string& ziel) {
        const char* roh = nl_langinfo_l(item, loc.Get());
        if (roh == nullptr || *roh == '\0') return false;
        std::string text;
        if (!wandler.Umwandeln(roh, text) || text.empty()) return false;
        ziel = std::move(text);
        return true;
    };

    std::string format;
    if (lesen(D_FMT, format)) {
        std::string muster = datum_intern::MusterAusStrftime(format);
        if (!muster.empty()) e.KurzesDatumsmuster = std::move(muster);
        std::string trenner = datum_intern::TrennerAusStrftime(format);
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
        lesen(Tage[k - 1], e.LangeTagesnamen[k]);
        lesen(KurzeTage[k - 1], e.KurzeTagesnamen[k]);
    }
    for (int k = 1; k <= 12; ++k) {
        lesen(Monate[k - 1], e.LangeMonatsnamen[k]);
        lesen(KurzeMonate[k - 1], e.KurzeMonatsnamen[k]);
    }
    return e;
}

namespace {
// Kept out of line so that the common path of Datumseinstellungen stays small.
[[gnu::noinline]] void ErstesFuellen(Ablage& a) {
    a.werte = DatumseinstellungenAusLocale("");
    a.gefuellt = true;
}
}  // namespace

const TDatumseinstellungen& Datumseinstellungen() {
    Ablage& a = DieAblage();
    if (!a.gefuellt) [[unlikely]] {
        ErstesFuellen(a);
    }
    return a.werte;
}

void DatumseinstellungenLesen() {
    Ablage& a = DieAblage();
    a.werte = DatumseinstellungenAusLocale("");
    a.gefuellt = true;
}

void DatumseinstellungenSetzen(TDatumseinstellungen einstellungen) {
    Ablage& a = DieAblage();
    a.werte = std::move(einstellungen);
    a.gefuellt = true;
}

// ---------------------------------------------------------------------------
// Clock

void UhrSetzen(std::function<TLokaleZeit()> uhr) { DieUhr() = std::move(uhr); }

TLokaleZeit UhrLesen() {
    const auto& uhr = DieUhr();
    return uhr ? uhr() : Systemuhr();
}

// ---------------------------------------------------------------------------
// Calendar arithmetic

TDate DatumCodieren(std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag) {
    if (!GueltigesDatum(jahr, monat, tag)) throw EConvertError(CodierFehler);
    return static_cast<TDate>(Tagesnummer(jahr, monat, tag));
}

void DatumDecodieren(TDate datum, std::uint16_t& jahr, std::uint16_t& monat, std::uint16_t& tag) {
    std::int64_t nummer = 0;
    if (!Datumsteil(datum, nummer)) {
        jahr = monat = tag = 0;
        return;
    }
    std::int32_t j = 0, m = 0, t = 0;
    Zerlegen(nummer, j, m, t);
    jahr = static_cast<std::uint16_t>(j);
    monat = static_cast<std::uint16_t>(m);
    tag = static_cast<std::uint16_t>(t);
}

int Wochentag(TDate datum) {
    std::int64_t nummer = 0;
    // The week cycle goes on beyond the range; values without a date part give 1.
    if (!DatumsteilRoh(datum, nummer)) return 1;
    return WochentagVonTag(nummer);
}

bool IstSchaltjahr(int jahr) { return Schaltjahr(jahr); }

int TageImMonat(int jahr, int monat) {
    if (monat < 1 || monat > 12) return 0;
    const auto& beginn = Monatsbeginn[Schaltjahr(jahr) ? 1 : 0];
    return beginn[monat] - beginn[monat - 1];
}

TDate HeutigesDatum() {
    const TLokaleZeit z = UhrLesen();
    if (!GueltigesDatum(z.Jahr, z.Monat, z.Tag)) throw EConvertError(CodierFehler);
    return static_cast<TDate>(Tagesnummer(z.Jahr, z.Monat, z.Tag));
}

TDate Jetzt() {
    const TLokaleZeit z = UhrLesen();
    if (!GueltigesDatum(z.Jahr, z.Monat, z.Tag)) throw EConvertError(CodierFehler);
    const double ms = static_cast<double>(z.Stunde) * 3600000.0 + z.Minute * 60000.0 +
                      z.Sekunde * 1000.0 + z.Millisekunde;
    return static_cast<TDate>(Tagesnummer(z.Jahr, z.Monat, z.Tag)) + ms / 86400000.0;
}

// ---------------------------------------------------------------------------
// Date text

std::string DatumFormatieren(std::string_view muster, TDate datum) {
    Ausgabe aus;
    Formatieren(aus, muster, TeileVon(datum), Datumseinstellungen(), 0);
    return aus.Text();
}

std::string DatumZuText(TDate datum) {
    return DatumFormatieren(Datumseinstellungen().KurzesDatumsmuster, datum);
}

TDate TextZuDatum(std::string_view text) {
    std::int64_t nummer = 0;
    if (!TextLesen(text, Datumseinstellungen(), nummer)) {
        std::string meldung;
        meldung.reserve(text.size() + 32);
        meldung += '\'';
        meldung.append(text);
        meldung += "' ist kein gültiges Datum";
        throw EConvertError(meldung);
    }
    return static_cast<TDate>(nummer);
}
