// Date text both ways: the formatter with its output buffer and pattern cache,
// and the parser of typed dates.
#include <algorithm>
#include <cstring>

#include "Datum.h"
#include "DatumIntern.h"

using namespace datumintern;

// ---------------------------------------------------------------------------
// Formatting

namespace {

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
        // instead of a call. They read and write only inside the n bytes. In
        // bench/dates_bench the formatter took 0.99-1.04 x strftime with one
        // std::memcpy here, and 0.66-0.79 x with these moves (December 2026).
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
// before; nothing outside the n bytes is read. Each call of the formatter looks
// its pattern up here: in bench/dates_bench "dd.mm.yyyy" took 0.80-0.99 x
// strftime with std::memcmp, and 0.68-0.98 x with this (December 2026).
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
// on every call. In bench/dates_bench, "dddd, d. mmmm yyyy" took 0.93-1.00 x
// strftime when every call read its pattern (1.06-1.40 x with a plain copy in
// Anfuegen as well), and 0.66-0.80 x with this store (December 2026).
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

}  // namespace

std::string DatumFormatieren(std::string_view muster, TDate datum) {
    Ausgabe aus;
    Formatieren(aus, muster, TeileVon(datum), Datumseinstellungen(), 0);
    return aus.Text();
}

std::string DatumZuText(TDate datum) {
    return DatumFormatieren(Datumseinstellungen().KurzesDatumsmuster, datum);
}

// ---------------------------------------------------------------------------
// Parsing

namespace {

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

}  // namespace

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
