// The week number inside the date's own year.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "TestHilfen.h"
#include "dates/Kalenderwoche.h"

using namespace testhilfen;
namespace chr = std::chrono;

namespace {

// One day with the week number that Kalenderwoche must give for it.
struct Wochenfall {
    int jahr;
    unsigned monat, tag;
    int woche;
};

// Kalenderwoche keeps the ISO week only inside the date's own year and below 53, else 1: 30
// December 2024 (ISO 2025-W01), 31 December 2020 and 1 January 2021 (both ISO 2020-W53) all give
// 1.
TEST(Kalenderwoche, Beispiele) {
    const Wochenfall faelle[] = {
        {2024, 1, 1, 1},    {2024, 1, 7, 1},   {2024, 1, 8, 2},    {2024, 12, 29, 52},
        {2024, 12, 30, 1},  {2024, 12, 31, 1}, {2020, 12, 27, 52}, {2020, 12, 28, 1},
        {2020, 12, 31, 1},  {2021, 1, 1, 1},   {2021, 1, 3, 1},    {2021, 1, 4, 1},
        {2022, 1, 1, 1},    {2022, 1, 2, 1},   {2022, 1, 3, 1},    {2023, 1, 1, 1},
        {2023, 1, 2, 1},    {2025, 12, 31, 1}, {2004, 12, 27, 1},  {2004, 12, 31, 1},
        {2026, 12, 27, 52}, {2026, 12, 28, 1}, {2027, 1, 1, 1},    {1972, 1, 15, 2},
        {1945, 5, 30, 22},  {1953, 8, 27, 35}, {2023, 10, 20, 42},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Kalenderwoche(Wert(f.jahr, f.monat, f.tag)), f.woche)
            << f.tag << "." << f.monat << "." << f.jahr;
    }
}

// ISO 8601 week of a day, computed with std::chrono: the week belongs to the
// year of its Thursday.
struct IsoWoche {
    int jahr;
    int woche;
};

// Worked example: 1 January 2021 is a Friday (5), its Thursday is 31 December 2020, 365 days after
// 1 January 2020, so week 365 / 7 + 1 = 53 of 2020.
IsoWoche IsoWocheVon(chr::sys_days d) {
    const unsigned isoTag = chr::weekday{d}.iso_encoding();  // Monday 1 .. Sunday 7
    // 4 - isoTag runs from 3 on Monday to -3 on Sunday, keeping the Thursday inside the same
    // Monday-based week.
    const chr::sys_days donnerstag = d + chr::days{4 - static_cast<int>(isoTag)};
    const chr::year jahr = chr::year_month_day{donnerstag}.year();
    const chr::sys_days neujahr = jahr / chr::January / 1;
    return {static_cast<int>(jahr), static_cast<int>((donnerstag - neujahr).count() / 7 + 1)};
}

// Every day of the range: the ISO week, except that days ISO gives to another
// year and every week 53 are shown as 1.
TEST(Kalenderwoche, GanzerBereichWieIso8601) {
    constexpr chr::sys_days erster = chr::year{1} / chr::January / 1;
    constexpr chr::sys_days letzter = chr::year{9999} / chr::December / 31;
    int fehler = 0;
    // Stops after ten failing days so one fault does not report millions.
    for (chr::sys_days d = erster; d <= letzter && fehler < 10; d += chr::days{1}) {
        const int jahr = static_cast<int>(chr::year_month_day{d}.year());
        const IsoWoche iso = IsoWocheVon(d);
        // Maps the ISO week onto Kalenderwoche's rule: a week of another ISO year or week 53
        // becomes 1.
        const int erwartet = (iso.jahr != jahr || iso.woche == 53) ? 1 : iso.woche;
        const TDate wert = Wert(chr::year_month_day{d});
        const int woche = Kalenderwoche(wert);
        // Only the date part matters.
        const int mitZeit = Kalenderwoche(wert < 0 ? wert - 0.5 : wert + 0.5);
        if (woche != erwartet || mitZeit != erwartet) {
            ++fehler;
            ADD_FAILURE() << wert << " (" << jahr << "): " << woche << "/" << mitZeit
                          << ", erwartet " << erwartet << " (ISO " << iso.jahr << "-W" << iso.woche
                          << ")";
        }
    }
}

// Values outside 1 January 0001 .. 31 December 9999, the double limits, infinities and NaN all
// give 1.
TEST(Kalenderwoche, AusserhalbDesBereichsEins) {
    for (const double wert :
         {-693594.0, 2958466.0, -1e9, 1e9, 1e300, -1e300, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::lowest(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(Kalenderwoche(wert), 1) << wert;
    }
}

TEST(Kalenderwoche, RanderDesBereichs) {
    EXPECT_EQ(Kalenderwoche(MinDatum), 1);  // Monday 1 January 0001: ISO week 1
    // One week after Monday 1 January 0001 begins week 2.
    EXPECT_EQ(Kalenderwoche(MinDatum + 7), 2);
    EXPECT_EQ(Kalenderwoche(MaxDatum), 52);  // Friday 31 December 9999
}

}  // namespace
