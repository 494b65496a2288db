// Date difference: the span operations and the four functions of DiffDat.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "TestHilfen.h"
#include "dates/DiffDat.h"

using namespace testhilfen;

namespace {

struct Differenzfall {
    const char* a;
    const char* b;
    std::int64_t tage;
    const char* diffJahre;
    std::int64_t jahreZwischen;
    std::int64_t monateZwischen;
    std::int32_t diffMonate;
    std::int32_t diffWochen;
    std::int32_t diffTage;
};

using DiffDatTest = DeutschIm2024;

TEST_F(DiffDatTest, Beispiele) {
    const Differenzfall faelle[] = {
        {"20.10.2023", "20.10.2023", 0, "0", 0, 0, 0, 0, 0},
        {"30.05.1945", "20.10.2023", 28632, "78", 78, 940, 941, 4090, 28632},
        {"20.10.2023", "30.05.1945", 28632, "78", 78, 940, 941, 4090, 28632},
        {"29.02.2000", "28.02.2001", 365, "0", 0, 11, 12, 52, 365},
        {"28.02.2001", "29.02.2000", 365, "0", 0, 11, 12, 52, 365},
        {"29.02.2000", "01.03.2001", 366, "1", 1, 12, 13, 52, 366},
        {"01.03.2024", "11.03.2024", 10, "0", 0, 0, 0, 1, 10},
        {"01.03.2024", "31.03.2024", 30, "0", 0, 0, 0, 4, 30},
        {"01.03.2024", "01.04.2024", 31, "0", 0, 1, 2, 4, 31},
        {"01.03.2024", "10.04.2024", 40, "0", 0, 1, 2, 5, 40},
        {"01.01.2023", "01.01.2024", 365, "1", 0, 11, 12, 52, 365},
        {"01.01.2023", "05.02.2024", 400, "1", 1, 13, 14, 57, 400},
        {"15.01.1972", "27.08.1953", 6715, "18", 18, 220, 221, 959, 6715},
        // The whole range, and the two-digit year window.
        {"01.01.0001", "31.12.9999", 3652058, "9998", 9998, 119985, 119986, 521722, 3652058},
        {"1.1.45", "1.1.2045", 0, "0", 0, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        const TDate a = TextZuDatum(f.a);
        const TDate b = TextZuDatum(f.b);
        EXPECT_EQ(TagesSpanne(a, b), static_cast<double>(f.tage));
        EXPECT_EQ(JahreZwischen(a, b), f.jahreZwischen);
        EXPECT_EQ(MonateZwischen(a, b), f.monateZwischen);
        // Both orders give the same.
        for (const auto& [x, y] : {std::pair{f.a, f.b}, std::pair{f.b, f.a}}) {
            EXPECT_EQ(DiffJahre(x, y), f.diffJahre);
            EXPECT_EQ(DiffMonate(x, y), f.diffMonate);
            EXPECT_EQ(DiffWochen(x, y), f.diffWochen);
            EXPECT_EQ(DiffTage(x, y), f.diffTage);
        }
    }
}

// For whole days d apart the floating-point quotients must match the exact
// integer forms over every distance the range allows.
TEST(Spanne, GanzeTageWieGanzzahlformeln) {
    const auto maxTage = static_cast<std::int64_t>(MaxDatum - MinDatum);
    for (std::int64_t d = 0; d <= maxTage; ++d) {
        const TDate a = MinDatum + static_cast<double>(d);
        const TDate b = MinDatum;
        ASSERT_EQ(JahreZwischen(a, b), 4 * d / 1461) << d;
        ASSERT_EQ(MonateZwischen(a, b), 16 * d / 487) << d;
        ASSERT_EQ(WochenZwischen(a, b), d / 7) << d;
        ASSERT_EQ(TageZwischen(b, a), d) << d;
    }
}

TEST(Spanne, BruchteileWerdenAbgeschnitten) {
    EXPECT_EQ(TagesSpanne(0.25, -1.5), 1.75);
    EXPECT_EQ(TageZwischen(0.25, -1.5), 1);
    EXPECT_EQ(WochenZwischen(0, 6.99), 0);
    EXPECT_EQ(JahreZwischen(0, 365.2499), 0);
    EXPECT_EQ(JahreZwischen(0, 365.25), 1);
}

TEST(Spanne, UngueltigeWerteOhneUndefiniertesVerhalten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TageZwischen(nan, 0), 0);
    EXPECT_EQ(JahreZwischen(0, nan), 0);
    EXPECT_EQ(TageZwischen(inf, 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(MonateZwischen(-1e300, 1e300), std::numeric_limits<std::int64_t>::max());
}

// Completed years against an independent rule: the later date's (month, day)
// has reached the earlier date's.
TEST_F(DiffDatTest, VollendeteJahreWieImAlter) {
    std::mt19937 zufall(20240615);
    std::uniform_int_distribution<std::int64_t> tag(static_cast<std::int64_t>(MinDatum),
                                                    static_cast<std::int64_t>(MaxDatum));
    for (int i = 0; i < 20000; ++i) {
        const auto a = static_cast<TDate>(tag(zufall));
        // Half of the pairs lie close together, where the month and day matter most.
        const auto b = i % 2 == 0 ? static_cast<TDate>(tag(zufall))
                                  : std::min(MaxDatum, a + static_cast<double>(i % 800));
        const TDate frueher = std::min(a, b);
        const TDate spaeter = std::max(a, b);
        std::uint16_t ye = 0, me = 0, de = 0, yl = 0, ml = 0, dl = 0;
        DatumDecodieren(frueher, ye, me, de);
        DatumDecodieren(spaeter, yl, ml, dl);
        const bool erreicht = ml > me || (ml == me && dl >= de);
        const int erwartet = yl - ye - (erreicht ? 0 : 1);
        const std::string ta = DatumFormatieren("dd.mm.yyyy", a);
        const std::string tb = DatumFormatieren("dd.mm.yyyy", b);
        ASSERT_EQ(DiffJahre(ta, tb), std::to_string(erwartet)) << ta << " / " << tb;
    }
}

TEST_F(DiffDatTest, MonateBis30TageNullSonstBegonnenerMonat) {
    const TDate basis = Wert(2024, 1, 31);
    for (int d = 0; d <= 800; ++d) {
        const std::string a = DatumFormatieren("dd.mm.yyyy", basis);
        const std::string b = DatumFormatieren("dd.mm.yyyy", basis + d);
        const std::int32_t erwartet = d <= 30 ? 0 : static_cast<std::int32_t>(16 * d / 487 + 1);
        ASSERT_EQ(DiffMonate(a, b), erwartet) << d;
    }
}

// Each function reads A first, then B, and lets the error through.
TEST_F(DiffDatTest, FehlerNenntDenZuerstGelesenenText) {
    using Funktion = std::function<void(std::string_view, std::string_view)>;
    const std::pair<const char*, Funktion> funktionen[] = {
        {"DiffJahre", [](auto a, auto b) { DiffJahre(a, b); }},
        {"DiffMonate", [](auto a, auto b) { DiffMonate(a, b); }},
        {"DiffWochen", [](auto a, auto b) { DiffWochen(a, b); }},
        {"DiffTage", [](auto a, auto b) { DiffTage(a, b); }},
    };
    for (const auto& eintrag : funktionen) {
        SCOPED_TRACE(eintrag.first);
        const Funktion& f = eintrag.second;
        EXPECT_EQ(Fehlermeldung([&] { f("31.02.2023", ""); }),
                  "'31.02.2023' ist kein gültiges Datum");
        EXPECT_EQ(Fehlermeldung([&] { f("31.02.2023", "01.01.2024"); }),
                  "'31.02.2023' ist kein gültiges Datum");
        EXPECT_EQ(Fehlermeldung([&] { f("01.01.2024", ""); }), "'' ist kein gültiges Datum");
        EXPECT_EQ(Fehlermeldung([&] { f("01.01.2024", "5.3."); }),
                  "'5.3.' ist kein gültiges Datum");
    }
}

}  // namespace
