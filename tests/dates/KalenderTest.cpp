// Calendar arithmetic and the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "TestHilfen.h"
#include "dates/Datum.h"

using namespace testhilfen;
namespace chr = std::chrono;

namespace {

// One calendar day with its expected date value, the count of days from 30 December 1899; the
// fields are uint16_t, so the impossible cases below can also pass year 10000 and 65535.
struct Kalendertag {
    std::uint16_t jahr, monat, tag;
    TDate wert;
};

// Worked check of the count: 1 January 1900 is two days after the zero point, and January's 31
// days plus February 1900's 28 put 1 March at 2 + 31 + 28 = 61, so 1900 is no leap year; days
// before the zero point go negative.
TEST(DatumCodieren, FesteTage) {
    const Kalendertag faelle[] = {
        {1899, 12, 30, 0},    {1899, 12, 31, 1},      {1900, 1, 1, 2},
        {1900, 3, 1, 61},     {1, 1, 1, -693593},     {9999, 12, 31, 2958465},
        {2000, 2, 29, 36585}, {1945, 5, 30, 16587},   {2023, 10, 20, 45219},
        {1899, 12, 29, -1},   {400, 12, 31, -547497}, {2024, 12, 31, 45657},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DatumCodieren(f.jahr, f.monat, f.tag), f.wert)
            << f.tag << "." << f.monat << "." << f.jahr;
    }
}

// Each impossible day must throw EConvertError with this message: no 29 February in 2023 or in
// 1900 (a century year not divisible by 400), no year 0 or 10000, no month 0 or 13, no day 0, 32
// or 31 April.
TEST(DatumCodieren, UnmoeglicheDatenScheitern) {
    const Kalendertag faelle[] = {
        {2023, 2, 29, 0}, {1900, 2, 29, 0},         {10000, 1, 1, 0}, {0, 1, 1, 0},
        {2024, 0, 1, 0},  {2024, 13, 1, 0},         {2024, 1, 0, 0},  {2024, 1, 32, 0},
        {2024, 4, 31, 0}, {65535, 65535, 65535, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Fehlermeldung([&] { DatumCodieren(f.jahr, f.monat, f.tag); }),
                  "Ungültiges Argument zum Codieren des Datums")
            << f.tag << "." << f.monat << "." << f.jahr;
    }
}

// Every day of the range against std::chrono: encoding, decoding (also with a
// time of day) and the weekday.
TEST(Kalender, GanzerBereichWieChrono) {
    constexpr chr::sys_days erster = chr::year{1} / chr::January / 1;
    constexpr chr::sys_days letzter = chr::year{9999} / chr::December / 31;
    constexpr chr::sys_days nullpunkt = chr::year{1899} / chr::December / 30;
    // Counts failing days; the loop stops after ten so that a broken encoder does not report
    // millions of days.
    int fehler = 0;
    for (chr::sys_days d = erster; d <= letzter && fehler < 10; d += chr::days{1}) {
        const chr::year_month_day ymd{d};
        // chrono::year converts only to int, so the year goes through int before it is narrowed to
        // uint16_t.
        const auto j = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
        const auto m = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
        const auto t = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
        const auto erwartet = static_cast<TDate>((d - nullpunkt).count());

        const TDate wert = DatumCodieren(j, m, t);
        std::uint16_t dj = 0, dm = 0, dt = 0;
        DatumDecodieren(wert, dj, dm, dt);
        // The time of day lies away from zero for negative values.
        const TDate mitZeit = wert < 0 ? wert - 0.75 : wert + 0.75;
        std::uint16_t zj = 0, zm = 0, zt = 0;
        DatumDecodieren(mitZeit, zj, zm, zt);
        // c_encoding counts Sunday 0 to Saturday 6, so adding 1 gives Wochentag's Sunday 1 to
        // Saturday 7; the zero point, a Saturday, gives 7.
        const int wochentag = static_cast<int>(chr::weekday{d}.c_encoding()) + 1;

        // All nine checks feed one flag, so each bad day gives a single failure that shows every
        // value.
        const bool ok = wert == erwartet && dj == j && dm == m && dt == t && zj == j && zm == m &&
                        zt == t && Wochentag(wert) == wochentag && Wochentag(mitZeit) == wochentag;
        if (!ok) {
            ++fehler;
            ADD_FAILURE() << t << "." << m << "." << j << ": Wert " << wert << " (erwartet "
                          << erwartet << "), zurück " << dt << "." << dm << "." << dj
                          << ", mit Zeit " << zt << "." << zm << "." << zj << ", Wochentag "
                          << Wochentag(wert) << " (erwartet " << wochentag << ")";
        }
    }
}

// Compares every year 1..9999 with std::chrono; year_month_day_last yields each month's last day,
// which is its length, and ASSERT stops at the first mismatch.
TEST(Kalender, SchaltjahreUndMonatslaengenWieChrono) {
    for (int j = 1; j <= 9999; ++j) {
        const chr::year jahr{j};
        ASSERT_EQ(IstSchaltjahr(j), jahr.is_leap()) << j;
        for (unsigned m = 1; m <= 12; ++m) {
            const chr::year_month_day_last letzter{jahr / chr::month{m} / chr::last};
            ASSERT_EQ(TageImMonat(j, static_cast<int>(m)),
                      static_cast<int>(static_cast<unsigned>(letzter.day())))
                << m << "/" << j;
        }
    }
}

// A month outside 1..12, negative included, gives 0 days instead of throwing.
TEST(Kalender, MonatAusserhalbHatKeineTage) {
    EXPECT_EQ(TageImMonat(2024, 0), 0);
    EXPECT_EQ(TageImMonat(2024, 13), 0);
    EXPECT_EQ(TageImMonat(2024, -1), 0);
}

// A date value and its expected parts; 0/0/0 stands for a value outside 1 January 0001 .. 31
// December 9999.
struct Zerlegung {
    TDate wert;
    std::uint16_t jahr, monat, tag;
};

TEST(DatumDecodieren, ZeitUndRandwerte) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In milliseconds 0.9999999999 × 86400000 ≈ 86399999.99 rounds to a whole day, so it is 31
    // December, while 0.99999 gives 86399136 and stays on 30 December; -1.25 is day -1 at 6:00,
    // since the time part runs away from zero.
    const Zerlegung faelle[] = {
        {-1.25, 1899, 12, 29},
        {0.25, 1899, 12, 30},
        // The date part is found in rounded milliseconds.
        {0.9999999999, 1899, 12, 31},
        {-0.9999999999, 1899, 12, 29},
        {0.99999, 1899, 12, 30},
        {-693593.5, 1, 1, 1},
        {2958465.5, 9999, 12, 31},
        {-693594, 0, 0, 0},
        {-693594.25, 0, 0, 0},
        {2958466, 0, 0, 0},
        {2958465.9999999999, 0, 0, 0},
        {1e300, 0, 0, 0},
        {-1e300, 0, 0, 0},
        {nan, 0, 0, 0},
        {inf, 0, 0, 0},
        {-inf, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        // Outputs start at 1, not 0, so the zero cases prove the decoder writes zeros rather than
        // leaving its outputs alone.
        std::uint16_t j = 1, m = 1, t = 1;
        DatumDecodieren(f.wert, j, m, t);
        EXPECT_EQ(j, f.jahr) << f.wert;
        EXPECT_EQ(m, f.monat) << f.wert;
        EXPECT_EQ(t, f.tag) << f.wert;
    }
}

// The zero point 30 December 1899 is a Saturday (7), 1 January 1900 and 1 January 0001 are Mondays
// (2), 30 May 1945 a Wednesday (4); -1.25 falls on 29 December 1899, a Friday (6).
TEST(Wochentag, FesteTage) {
    EXPECT_EQ(Wochentag(0), 7);
    EXPECT_EQ(Wochentag(2), 2);
    EXPECT_EQ(Wochentag(-693593), 2);
    EXPECT_EQ(Wochentag(16587), 4);
    EXPECT_EQ(Wochentag(-1.25), 6);
}

TEST(Wochentag, AusserhalbDesBereichs) {
    // The week cycle continues: 31 December 0000 is a Sunday, 1 January 10000 a Saturday.
    EXPECT_EQ(Wochentag(-693594), 1);
    EXPECT_EQ(Wochentag(2958466), 7);
    // Seven million days is a whole number of weeks, so the day is still a Sunday.
    EXPECT_EQ(Wochentag(-693594 - 7 * 1000000.0), 1);
    // Non-finite and huge values give 1 instead of failing.
    for (const double wert : {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        EXPECT_EQ(Wochentag(wert), 1) << wert;
    }
}

class Uhr : public ::testing::Test {
protected:
    // Sets the empty function back after each test so a fixed clock never reaches other tests.
    void TearDown() override { UhrSetzen({}); }
};

TEST_F(Uhr, HeuteUndJetztAusDerUhr) {
    // 6:00 is a quarter of a day, so Jetzt is the date value plus 0.25.
    FesteUhr(Zeitpunkt(2024, 3, 5, 6, 0, 0, 0));
    EXPECT_EQ(HeutigesDatum(), Wert(2024, 3, 5));
    EXPECT_EQ(Jetzt(), Wert(2024, 3, 5) + 0.25);

    FesteUhr(Zeitpunkt(1945, 5, 30, 23, 59, 59, 999));
    EXPECT_EQ(HeutigesDatum(), 16587);
    // 23:59:59.999 is 86399999 of the day's 86400000 milliseconds.
    EXPECT_DOUBLE_EQ(Jetzt(), 16587 + 86399999.0 / 86400000.0);
    std::uint16_t j = 0, m = 0, t = 0;
    DatumDecodieren(Jetzt(), j, m, t);
    EXPECT_EQ(t, 30) << "the last millisecond still belongs to the day";
}

TEST_F(Uhr, JederAufrufLiestDieUhrNeu) {
    int aufrufe = 0;
    // The clock function runs on every read, so the counter makes the three reads return 1, 2 and
    // 3 January.
    UhrSetzen([&aufrufe] {
        ++aufrufe;
        return Zeitpunkt(2000, 1, aufrufe);
    });
    EXPECT_EQ(HeutigesDatum(), Wert(2000, 1, 1));
    EXPECT_EQ(HeutigesDatum(), Wert(2000, 1, 2));
    // floor drops the 12:00 default time of Zeitpunkt.
    EXPECT_EQ(std::floor(Jetzt()), Wert(2000, 1, 3));
    EXPECT_EQ(aufrufe, 3);
}

TEST_F(Uhr, LeereFunktionGibtDieSystemuhr) {
    FesteUhr(Zeitpunkt(1900, 1, 1));
    // The empty function goes back to the system clock even after a fixed one was set.
    UhrSetzen({});
    // Read the system's local date before and after, so midnight cannot break the check.
    const auto lokal = [] {
        const std::time_t jetzt = std::time(nullptr);
        std::tm t{};
        localtime_r(&jetzt, &t);
        return Wert(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1),
                    static_cast<unsigned>(t.tm_mday));
    };
    const TDate vorher = lokal();
    const TDate heute = HeutigesDatum();
    const TDate jetzt = Jetzt();
    const TDate nachher = lokal();
    EXPECT_TRUE(heute == vorher || heute == nachher) << heute;
    EXPECT_GE(jetzt, vorher);
    // Jetzt has a time part, so it may lie anywhere in the later day but not beyond it.
    EXPECT_LT(jetzt, nachher + 1);
    const TLokaleZeit z = UhrLesen();
    EXPECT_TRUE(z.Monat >= 1 && z.Monat <= 12 && z.Millisekunde >= 0 && z.Millisekunde < 1000);
}

}  // namespace
