/*
 * Measures the distance between two dates in whole years, months, weeks or days. The span
 * functions take the absolute difference of two TDate values and divide it by a mean unit length,
 * truncating toward zero. The Diff functions first read two texts with TextZuDatum. DiffJahre
 * alone counts calendar years from the decoded year, month and day.
 */
#include "DiffDat.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double TageProJahr = 365.25;
// The mean month, 365.25 / 12.
constexpr double TageProMonat = 30.4375;
constexpr float TageProWoche = 7.0f;

// Truncates toward zero. Values from dates always fit; NaN gives 0 and
// anything beyond 64 bits the nearest end, so no cast is ever undefined.
std::int64_t Abschneiden(double wert) {
    if (std::isnan(wert)) return 0;
    if (wert >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (wert <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(wert);
}

// Two separate statements, so a is read first and its error is the one thrown when both texts are
// invalid.
std::pair<TDate, TDate> BeideLesen(std::string_view a, std::string_view b) {
    const TDate erstes = TextZuDatum(a);
    const TDate zweites = TextZuDatum(b);
    return {erstes, zweites};
}

}  // namespace

// The absolute value makes the order of a and b irrelevant; callers truncate any fraction.
double TagesSpanne(TDate a, TDate b) { return std::fabs(a - b); }

std::int64_t JahreZwischen(TDate a, TDate b) {
    return Abschneiden(TagesSpanne(a, b) / TageProJahr);
}

std::int64_t MonateZwischen(TDate a, TDate b) {
    return Abschneiden(TagesSpanne(a, b) / TageProMonat);
}

std::int64_t WochenZwischen(TDate a, TDate b) {
    return Abschneiden(TagesSpanne(a, b) / TageProWoche);
}

std::int64_t TageZwischen(TDate a, TDate b) { return Abschneiden(TagesSpanne(a, b)); }

std::string DiffJahre(std::string_view a, std::string_view b) {
    auto [frueher, spaeter] = BeideLesen(a, b);
    if (frueher > spaeter) std::swap(frueher, spaeter);
    std::uint16_t jahrFrueh = 0, monatFrueh = 0, tagFrueh = 0;
    std::uint16_t jahrSpaet = 0, monatSpaet = 0, tagSpaet = 0;
    DatumDecodieren(frueher, jahrFrueh, monatFrueh, tagFrueh);
    DatumDecodieren(spaeter, jahrSpaet, monatSpaet, tagSpaet);
    int jahre = jahrSpaet - jahrFrueh;
    int monate = monatSpaet - monatFrueh;
    const int tage = tagSpaet - tagFrueh;
    // A day not yet reached takes back a month, and a month not yet reached takes back a year:
    // 15.03.2000 to 14.03.2010 gives 10, 0 and -1, so the month becomes -1 and the result is 9.
    if (tage < 0) --monate;
    if (monate < 0) --jahre;
    return std::to_string(jahre);
}

std::int32_t DiffMonate(std::string_view a, std::string_view b) {
    const auto [x, y] = BeideLesen(a, b);
    // Example: 40 days give 0 years and 1 month (40 / 30.4375 ≈ 1.31), so the result is 2.
    const std::int64_t jahre = JahreZwischen(x, y);
    const std::int64_t monate = MonateZwischen(x, y);
    // Only both 0 are equal; every other span counts the month begun.
    return static_cast<std::int32_t>(jahre == monate ? monate : monate + 1);
}

std::int32_t DiffWochen(std::string_view a, std::string_view b) {
    const auto [x, y] = BeideLesen(a, b);
    return static_cast<std::int32_t>(WochenZwischen(x, y));
}

std::int32_t DiffTage(std::string_view a, std::string_view b) {
    const auto [x, y] = BeideLesen(a, b);
    return static_cast<std::int32_t>(TageZwischen(x, y));
}
