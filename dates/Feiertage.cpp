#include "Feiertage.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "DatumIntern.h"

using namespace datumintern;

namespace {

// ---------------------------------------------------------------------------
// The choices, in menu order. A variant names its Land: it holds every day of
// the Land and the days given to the variant itself.

struct Wahl {
    TFeiertagsWahl Oeffentlich;
    std::string_view Land;  // the Land a variant belongs to; empty for the others
};

constexpr std::array<Wahl, 21> Wahlen{{
    {{"DE", "Bundesweit"}, {}},
    {{"BW", "Baden-Württemberg"}, {}},
    {{"BY", "Bayern"}, {}},
    {{"BY-KATH", "Bayern (katholische Gemeinden)"}, "BY"},
    {{"BY-AUGSBURG", "Augsburg"}, "BY"},
    {{"BE", "Berlin"}, {}},
    {{"BB", "Brandenburg"}, {}},
    {{"HB", "Bremen"}, {}},
    {{"HH", "Hamburg"}, {}},
    {{"HE", "Hessen"}, {}},
    {{"MV", "Mecklenburg-Vorpommern"}, {}},
    {{"NI", "Niedersachsen"}, {}},
    {{"NW", "Nordrhein-Westfalen"}, {}},
    {{"RP", "Rheinland-Pfalz"}, {}},
    {{"SL", "Saarland"}, {}},
    {{"SN", "Sachsen"}, {}},
    {{"SN-FRONLEICHNAM", "Sachsen (Gemeinden mit Fronleichnam)"}, "SN"},
    {{"ST", "Sachsen-Anhalt"}, {}},
    {{"SH", "Schleswig-Holstein"}, {}},
    {{"TH", "Thüringen"}, {}},
    {{"TH-FRONLEICHNAM", "Thüringen (Gemeinden mit Fronleichnam)"}, "TH"},
}};

constexpr std::array<TFeiertagsWahl, Wahlen.size()> OeffentlicheWahlen = [] {
    std::array<TFeiertagsWahl, Wahlen.size()> a{};
    for (std::size_t i = 0; i < Wahlen.size(); ++i) a[i] = Wahlen[i].Oeffentlich;
    return a;
}();

constexpr int WahlIndex(std::string_view code) {
    if (code.empty()) return -1;
    for (std::size_t i = 0; i < Wahlen.size(); ++i) {
        if (Wahlen[i].Oeffentlich.Code == code) return static_cast<int>(i);
    }
    return -1;
}

using Maske = std::uint32_t;
static_assert(Wahlen.size() <= 32);

// The choices a row names, written as codes separated by blanks; an unknown
// code stops the compilation.
constexpr Maske Gebiete(std::string_view codes) {
    Maske m = 0;
    while (!codes.empty()) {
        const auto ende = codes.find(' ');
        const std::string_view code = codes.substr(0, ende);
        if (!code.empty()) {
            const int i = WahlIndex(code);
            if (i < 0) throw "unknown code in the holiday table";
            m |= Maske{1} << i;
        }
        codes = ende == std::string_view::npos ? std::string_view{} : codes.substr(ende + 1);
    }
    return m;
}

// The rows a choice takes: its own, its Land's and the nationwide ones.
constexpr std::array<Maske, Wahlen.size()> WahlMasken = [] {
    std::array<Maske, Wahlen.size()> a{};
    for (std::size_t i = 0; i < Wahlen.size(); ++i) {
        a[i] = (Maske{1} << i) | Maske{1};  // bit 0 is "DE"
        if (!Wahlen[i].Land.empty()) a[i] |= Maske{1} << WahlIndex(Wahlen[i].Land);
    }
    return a;
}();

// ---------------------------------------------------------------------------
// The rules. Each row is one day as one law held it from one year to another.

enum class Art : std::uint8_t {
    Datum,        // Monat, Tag
    Ostern,       // Tag = days from Easter Sunday
    MittwochVor,  // the Wednesday before Monat, Tag
};

struct Regel {
    Art Form;
    std::int8_t Monat;
    std::int16_t Tag;
    std::string_view Name;
    Maske Wo;
    std::int16_t Von;
    std::int16_t Bis;
};

constexpr std::int16_t Immer = 9999;

constexpr Regel R(Art art, int monat, int tag, std::string_view name, std::string_view wo,
                  int von = ErstesFeiertagsjahr, int bis = Immer) {
    return {art,         static_cast<std::int8_t>(monat), static_cast<std::int16_t>(tag), name,
            Gebiete(wo), static_cast<std::int16_t>(von),  static_cast<std::int16_t>(bis)};
}
constexpr Regel Am(int tag, int monat, std::string_view name, std::string_view wo,
                   int von = ErstesFeiertagsjahr, int bis = Immer) {
    return R(Art::Datum, monat, tag, name, wo, von, bis);
}
constexpr Regel Ostern(int tage, std::string_view name, std::string_view wo,
                       int von = ErstesFeiertagsjahr, int bis = Immer) {
    return R(Art::Ostern, 0, tage, name, wo, von, bis);
}

// Where a row needs a word: Sachsen-Anhalt's law of 1992 added Epiphany, first
// held in 1993. Brandenburg's law names Easter and Whit Sunday (Hessen's makes
// every Sunday a holiday and names none). Berlin's law made 8 May a holiday in
// 2020 and in 2025 only. Fronleichnam in parts of Sachsen and Thüringen is
// given to communities by ordinance (from 1990 under the GDR's ordinance for
// Catholic areas, later under the Länder's own). Repentance Day ended in 1995
// everywhere but Sachsen; 2017 had Reformation Day in every Land.
// clang-format off
constexpr Regel Regeln[] = {
    Am(1, 1,    "Neujahr",                       "DE"),
    Am(6, 1,    "Heilige Drei Könige",           "BW BY"),
    Am(6, 1,    "Heilige Drei Könige",           "ST", 1993),
    Am(8, 3,    "Internationaler Frauentag",     "BE", 2019),
    Am(8, 3,    "Internationaler Frauentag",     "MV", 2023),
    Ostern(-2,  "Karfreitag",                    "DE"),
    Ostern(0,   "Ostersonntag",                  "BB"),
    Ostern(1,   "Ostermontag",                   "DE"),
    Am(1, 5,    "Tag der Arbeit",                "DE"),
    Am(8, 5,    "Tag der Befreiung",             "BE", 2020, 2020),
    Am(8, 5,    "Tag der Befreiung",             "BE", 2025, 2025),
    Ostern(39,  "Christi Himmelfahrt",           "DE"),
    Ostern(49,  "Pfingstsonntag",                "BB"),
    Ostern(50,  "Pfingstmontag",                 "DE"),
    Ostern(60,  "Fronleichnam",                  "BW BY HE NW RP SL SN-FRONLEICHNAM TH-FRONLEICHNAM"),
    Am(8, 8,    "Augsburger Hohes Friedensfest", "BY-AUGSBURG"),
    Am(15, 8,   "Mariä Himmelfahrt",             "SL BY-KATH BY-AUGSBURG"),
    Am(20, 9,   "Weltkindertag",                 "TH", 2019),
    Am(3, 10,   "Tag der Deutschen Einheit",     "DE"),
    Am(31, 10,  "Reformationstag",               "BB MV SN ST TH"),
    Am(31, 10,  "Reformationstag",               "DE", 2017, 2017),
    Am(31, 10,  "Reformationstag",               "HB HH NI SH", 2018),
    Am(1, 11,   "Allerheiligen",                 "BW BY NW RP SL"),
    R(Art::MittwochVor, 11, 23, "Buß- und Bettag", "DE", ErstesFeiertagsjahr, 1994),
    R(Art::MittwochVor, 11, 23, "Buß- und Bettag", "SN", 1995),
    Am(25, 12,  "1. Weihnachtstag",              "DE"),
    Am(26, 12,  "2. Weihnachtstag",              "DE"),
};
// clang-format on

constexpr std::size_t MaxFeiertage = TFeiertagskalender::MaxJeJahr;

// No choice takes more rows than a year can keep, whatever the years.
static_assert([] {
    for (const Maske m : WahlMasken) {
        std::size_t n = 0;
        for (const Regel& r : Regeln) n += (r.Wo & m) != 0 ? 1 : 0;
        if (n > MaxFeiertage) return false;
    }
    return true;
}());

// Easter Sunday as a day number (the anonymous Gregorian computus of 1876,
// in the form Meeus gives it).
constexpr std::int64_t OsternTag(int jahr) {
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return Tagesnummer(jahr, monat, tag);
}

struct Tag {
    std::int64_t Nummer;
    std::string_view Name;
};

// The holidays of a year for a choice, in date order, each rule once per date.
// Returns how many were written.
std::size_t Berechnen(int jahr, int wahl, std::array<Tag, MaxFeiertage>& aus) {
    if (wahl < 0 || jahr < ErstesFeiertagsjahr || jahr > 9999) return 0;
    const Maske maske = WahlMasken[static_cast<std::size_t>(wahl)];
    std::size_t n = 0;
    std::int64_t ostern = 0;
    bool osternBerechnet = false;
    for (const Regel& r : Regeln) {
        if ((r.Wo & maske) == 0 || jahr < r.Von || jahr > r.Bis) continue;
        std::int64_t tag = 0;
        switch (r.Form) {
            case Art::Datum:
                tag = Tagesnummer(jahr, r.Monat, r.Tag);
                break;
            case Art::Ostern:
                if (!osternBerechnet) {
                    ostern = OsternTag(jahr);
                    osternBerechnet = true;
                }
                tag = ostern + r.Tag;
                break;
            case Art::MittwochVor: {
                const std::int64_t grenze = Tagesnummer(jahr, r.Monat, r.Tag);
                // Wednesday is 4 (1 = Sunday); the day before the limit is the latest.
                const int w = WochentagVonTag(grenze - 1);
                tag = grenze - 1 - ((w - 4 + 7) % 7);
                break;
            }
        }
        // The same day from two rows (a Land's and the nationwide one) counts once.
        bool doppelt = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (aus[i].Nummer == tag && aus[i].Name == r.Name) doppelt = true;
        }
        if (!doppelt && n < aus.size()) aus[n++] = {tag, r.Name};
    }
    std::stable_sort(aus.begin(), aus.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const Tag& a, const Tag& b) { return a.Nummer < b.Nummer; });
    return n;
}

// Two names on one date joined, kept for the life of the program (there are
// only a few such pairs).
std::string_view Verbunden(std::string_view a, std::string_view b) {
    static std::mutex sperre;
    static std::map<std::string, int, std::less<>> namen;
    std::string beide;
    beide.reserve(a.size() + b.size() + 2);
    beide.append(a).append(", ").append(b);
    const std::lock_guard<std::mutex> halten(sperre);
    return namen.try_emplace(std::move(beide), 0).first->first;
}

std::int64_t Tagesteil(TDate datum) {
    std::int64_t tag = 0;
    if (!Datumsteil(datum, tag)) throw EConvertError("Ungültiges Datum");
    return tag;
}

// Working days from 1 January 0001 (a Monday) up to the day number, not included.
std::int64_t WochentageBis(std::int64_t tag) {
    const std::int64_t n = tag - ErsterTag;
    const std::int64_t wochen = n / 7;
    const std::int64_t rest = n % 7;  // days Monday .. of the last week begun
    return wochen * 5 + std::min<std::int64_t>(rest, 5);
}

// Holidays on Monday to Friday of a year, with the day numbers (within from..bis).
std::int64_t FreieWerktage(int jahr, int wahl, std::int64_t von, std::int64_t bis) {
    std::array<Tag, MaxFeiertage> tage{};
    const std::size_t n = Berechnen(jahr, wahl, tage);
    std::int64_t zahl = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && tage[i].Nummer == tage[i - 1].Nummer) continue;
        const std::int64_t t = tage[i].Nummer;
        const int w = WochentagVonTag(t);
        if (t >= von && t < bis && w >= 2 && w <= 6) ++zahl;
    }
    return zahl;
}

}  // namespace

std::span<const TFeiertagsWahl> FeiertagsWahlen() { return OeffentlicheWahlen; }

const TFeiertagsWahl* FeiertagsWahlZuCode(std::string_view code) {
    const int i = WahlIndex(code);
    return i < 0 ? nullptr : &OeffentlicheWahlen[static_cast<std::size_t>(i)];
}

std::vector<TFeiertag> FeiertageImJahr(int jahr, std::string_view code) {
    std::array<Tag, MaxFeiertage> tage{};
    const std::size_t n = Berechnen(jahr, WahlIndex(code), tage);
    std::vector<TFeiertag> ergebnis;
    ergebnis.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ergebnis.push_back({static_cast<TDate>(tage[i].Nummer), tage[i].Name});
    }
    return ergebnis;
}

TFeiertagskalender::TFeiertagskalender(std::string_view code) : m_wahl(WahlIndex(code)) {
    if (m_wahl >= 0) m_code = Wahlen[static_cast<std::size_t>(m_wahl)].Oeffentlich.Code;
}

std::string_view TFeiertagskalender::Code() const { return m_code; }

const TFeiertagskalender::Jahr& TFeiertagskalender::JahrHolen(int jahr) const {
    for (const Jahr& j : m_jahre) {
        if (j.Nummer == jahr) return j;
    }
    Jahr& neu = m_jahre[m_naechster];
    m_naechster = (m_naechster + 1) % m_jahre.size();
    std::array<Tag, MaxFeiertage> tage{};
    const std::size_t n = Berechnen(jahr, m_wahl, tage);
    const std::int64_t anfang = Jahresanfang(jahr);
    neu.Nummer = jahr;
    neu.Anzahl = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(neu.Anzahl);
        if (k > 0 && neu.Tage[k - 1] == tage[i].Nummer - anfang) {
            neu.Namen[k - 1] = Verbunden(neu.Namen[k - 1], tage[i].Name);
            continue;
        }
        neu.Tage[k] = static_cast<std::uint16_t>(tage[i].Nummer - anfang);
        neu.Namen[k] = tage[i].Name;
        ++neu.Anzahl;
    }
    return neu;
}

std::string_view TFeiertagskalender::Name(TDate datum) const {
    std::int64_t tag = 0;
    if (m_wahl < 0 || !Datumsteil(datum, tag)) return {};
    std::int32_t jahr = 0, jahrestag = 0;
    JahrUndJahrestag(tag, jahr, jahrestag);
    if (jahr < ErstesFeiertagsjahr) return {};
    const Jahr& j = JahrHolen(jahr);
    for (int i = 0; i < j.Anzahl; ++i) {
        if (j.Tage[static_cast<std::size_t>(i)] == jahrestag) {
            return j.Namen[static_cast<std::size_t>(i)];
        }
    }
    return {};
}

std::int64_t Arbeitstage(TDate von, TDate bis, std::string_view code) {
    std::int64_t a = Tagesteil(von);
    std::int64_t b = Tagesteil(bis);
    if (a == b) return 0;
    const bool umgekehrt = b < a;
    if (umgekehrt) std::swap(a, b);
    std::int64_t zahl = WochentageBis(b) - WochentageBis(a);
    const int wahl = WahlIndex(code);
    if (wahl >= 0) {
        std::int32_t jahrA = 0, jahrB = 0, rest = 0;
        JahrUndJahrestag(a, jahrA, rest);
        // b is not counted: the year of its day before is the last one.
        JahrUndJahrestag(b - 1, jahrB, rest);
        for (int j = std::max(jahrA, static_cast<std::int32_t>(ErstesFeiertagsjahr)); j <= jahrB;
             ++j) {
            zahl -= FreieWerktage(j, wahl, a, b);
        }
    }
    return umgekehrt ? -zahl : zahl;
}

TDate Ostersonntag(int jahr) {
    if (jahr < 1 || jahr > 9999) throw EConvertError("Ungültiges Jahr");
    return static_cast<TDate>(OsternTag(jahr));
}
