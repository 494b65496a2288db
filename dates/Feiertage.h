// Public holidays of the German Länder by law, and working days.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dates/Datum.h"

// One choice of holidays: nationwide, a Land, or a Land with the days of some
// of its communities. Code as kept in data1.ini ([Feiertage] Land=...).
struct TFeiertagsWahl {
    std::string_view Code;  // "DE", "BY", "BY-KATH" …
    std::string_view Name;  // "Bundesweit", "Bayern", "Bayern (katholische Gemeinden)" …
};

// Every choice in menu order ("Keine Feiertage" is not among them): "DE" first,
// then the Länder by name, each followed by its variants.
std::span<const TFeiertagsWahl> FeiertagsWahlen();
// The choice of a code; nullptr for "" and for every unknown code.
const TFeiertagsWahl* FeiertagsWahlZuCode(std::string_view code);

struct TFeiertag {
    TDate Datum;            // whole day
    std::string_view Name;  // "Neujahr", "1. Weihnachtstag" … (static storage)
};

// The first year with holidays: the laws of the united Germany.
inline constexpr int ErstesFeiertagsjahr = 1991;

// The holidays of one year (1..9999) for a choice, in date order. None before
// 1991, none for "" or an unknown code, none for a year outside 1..9999. Two
// holidays on one date (1 May and Ascension) are two entries.
std::vector<TFeiertag> FeiertageImJahr(int jahr, std::string_view code);

// Asks for the holiday of any day, cheaply: each year is computed once and kept
// (a calendar asks for every cell at every paint). Not for use from several
// threads at once.
class TFeiertagskalender {
public:
    // The most holidays one year of one choice can have.
    static constexpr std::size_t MaxJeJahr = 24;

    explicit TFeiertagskalender(std::string_view code = {});
    std::string_view Code() const;
    // The holiday's name on that date, empty when it is none. Two holidays on
    // one date give both names joined by ", " (static storage as well).
    std::string_view Name(TDate datum) const;

private:
    struct Jahr {
        int Nummer = 0;  // 0: unused
        // Day of the year (0-based) and name, in date order; one per date.
        std::array<std::uint16_t, MaxJeJahr> Tage{};
        std::array<std::string_view, MaxJeJahr> Namen{};
        int Anzahl = 0;
    };
    const Jahr& JahrHolen(int jahr) const;

    int m_wahl = -1;  // index into FeiertagsWahlen(); -1: none
    std::string_view m_code;
    mutable std::array<Jahr, 4> m_jahre{};
    mutable std::size_t m_naechster = 0;  // the entry replaced next
};

// Working days (Monday to Friday that are no holiday of the choice) from von
// (included) to bis (not included); negative when bis comes before von. Only
// the date part counts; "" and an unknown code count Monday to Friday. Throws EConvertError for a
// value outside 1 January 0001 .. 31 December 9999.
std::int64_t Arbeitstage(TDate von, TDate bis, std::string_view code);

// Easter Sunday of a Gregorian year 1..9999; throws EConvertError for any other year.
TDate Ostersonntag(int jahr);
