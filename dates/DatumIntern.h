// What the files of the date core share. Not part of the public interface: the
// week number needs the day-number arithmetic without the checks of the public
// functions, the parser the clock's year, and the tests reach the locale
// pattern conversion here.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Datum.h"

namespace datumintern {

// A day number is the whole part of a TDate: 0 is 30 December 1899.
inline constexpr std::int64_t ErsterTag = -693593;   // 1 January 0001
inline constexpr std::int64_t LetzterTag = 2958465;  // 31 December 9999
// Days from 1 January 0001 (counted from 1) to day number 0.
inline constexpr std::int64_t Nullpunkt = 693594;

inline constexpr std::int64_t MsProTag = 86400000;

inline constexpr bool Schaltjahr(std::int64_t jahr) {
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

// Days before the first of each month, for common and leap years.
inline constexpr std::int32_t Monatsbeginn[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// The date part of a value that lies within [-1e11, 1e11], so that its count of
// milliseconds fits 64 bits. False for NaN, infinities and anything larger.
inline bool DatumsteilRoh(TDate datum, std::int64_t& tag) {
    if (!(datum >= -1e11 && datum <= 1e11)) return false;
    const auto ganz = static_cast<std::int64_t>(datum);
    // Whole numbers are by far the most common; they need no rounding.
    if (static_cast<double>(ganz) == datum) {
        tag = ganz;
        return true;
    }
    // Milliseconds, rounded to the nearest (ties to even), then whole days
    // toward zero: 0.9999999999 is already the next day.
    const auto ms =
        static_cast<std::int64_t>(std::nearbyint(datum * static_cast<double>(MsProTag)));
    tag = ms / MsProTag;
    return true;
}

// The date part of a value within 1 January 0001 .. 31 December 9999.
inline bool Datumsteil(TDate datum, std::int64_t& tag) {
    // Anything outside one day beyond the range has its date part outside too.
    if (!(datum >= static_cast<double>(ErsterTag - 1) &&
          datum <= static_cast<double>(LetzterTag + 1))) {
        return false;
    }
    return DatumsteilRoh(datum, tag) && tag >= ErsterTag && tag <= LetzterTag;
}

// Day number of 1 January of a year 1..9999.
inline constexpr std::int64_t Jahresanfang(std::int64_t jahr) {
    const std::int64_t v = jahr - 1;
    return v * 365 + v / 4 - v / 100 + v / 400 + 1 - Nullpunkt;
}

inline constexpr std::int64_t Tagesnummer(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
    return Jahresanfang(jahr) + Monatsbeginn[Schaltjahr(jahr) ? 1 : 0][monat - 1] + tag - 1;
}

inline constexpr bool SchaltjahrKurz(std::uint32_t jahr) {
    // A year divisible by 100 is a leap year when divisible by 400, that is by 16.
    return jahr % 100 != 0 ? jahr % 4 == 0 : jahr % 16 == 0;
}

// A day number in range taken apart into the year counted from 1 March (so
// that the leap day is its last day) and the day within it. Centuries come
// from the 400-year cycle of 146097 days (4 * 36524.25), the year within the
// century from the 4-year cycle of 1461 days (4 * 365.25), both as one
// multiplication instead of a loop over years (Neri and Schneider's
// multiply-shift form of these divisions).
struct Maerzjahr {
    std::uint32_t jahr;  // 0 for January and February of the year 1
    std::uint32_t tag;   // 0 = 1 March .. 365
};

inline constexpr Maerzjahr MaerzjahrVon(std::int64_t tag) {
    // 306 days lie from 1 March of the year 0 to 1 January 0001.
    const auto n = static_cast<std::uint32_t>(tag - ErsterTag + 306);
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t jahrhundert = n1 / 146097;
    const std::uint32_t imJahrhundert = n1 % 146097 / 4;
    // 2939745 / 2^32 is 4 / 1461 close enough for every day of a century.
    const std::uint64_t p = std::uint64_t{2939745} * (4 * imJahrhundert + 3);
    const auto jahrImJahrhundert = static_cast<std::uint32_t>(p >> 32);
    const std::uint32_t tagImJahr = static_cast<std::uint32_t>(p) / 2939745 / 4;
    return {100 * jahrhundert + jahrImJahrhundert, tagImJahr};
}

// Year of a day number in range and the 0-based day within that calendar year.
inline constexpr void JahrUndJahrestag(std::int64_t tag, std::int32_t& jahr,
                                       std::int32_t& jahrestag) {
    const Maerzjahr m = MaerzjahrVon(tag);
    // 306 days from 1 March to 1 January: those days belong to the next year.
    if (m.tag >= 306) {
        jahr = static_cast<std::int32_t>(m.jahr + 1);
        jahrestag = static_cast<std::int32_t>(m.tag - 306);
    } else {
        jahr = static_cast<std::int32_t>(m.jahr);
        jahrestag = static_cast<std::int32_t>(m.tag + 59 + (SchaltjahrKurz(m.jahr) ? 1 : 0));
    }
}

inline constexpr void Zerlegen(std::int64_t tag, std::int32_t& jahr, std::int32_t& monat,
                               std::int32_t& tagImMonat) {
    const Maerzjahr m = MaerzjahrVon(tag);
    // Months from March run 153 days per five (31 30 31 30 31); 2141 / 2^16 is
    // 5 / 153 close enough, and 197913 puts March at 3.
    const std::uint32_t n = 2141 * m.tag + 197913;
    const std::uint32_t mz = n >> 16;  // 3 = March .. 14 = February
    const bool naechstesJahr = m.tag >= 306;
    jahr = static_cast<std::int32_t>(m.jahr + (naechstesJahr ? 1 : 0));
    monat = static_cast<std::int32_t>(naechstesJahr ? mz - 12 : mz);
    tagImMonat = static_cast<std::int32_t>((n & 0xFFFF) / 2141 + 1);
}

// 1 = Sunday .. 7 = Saturday, for any day number (the week cycle continues
// beyond the supported range).
inline constexpr int WochentagVonTag(std::int64_t tag) {
    std::int64_t r = (tag + Nullpunkt) % 7;
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

// A date 1..9999 that the calendar has.
inline constexpr bool GueltigesDatum(std::int64_t jahr, std::int64_t monat, std::int64_t tag) {
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    return tag <= Monatsbeginn[Schaltjahr(jahr) ? 1 : 0][monat] -
                      Monatsbeginn[Schaltjahr(jahr) ? 1 : 0][monat - 1];
}

// Bytes of the UTF-8 sequence that a lead byte announces; 1 for any other byte.
inline constexpr std::size_t Utf8Laenge(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// The current year for reading typed dates: the year UhrLesen() gives (clock).
std::int64_t AktuellesJahr();

// The system's pattern for a strftime date format (D_FMT of the C library).
std::string MusterAusStrftime(std::string_view format);
// The first literal character of a strftime date format, "" when it has none.
std::string TrennerAusStrftime(std::string_view format);

}  // namespace datumintern
