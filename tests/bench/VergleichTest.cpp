// The arithmetic behind every benchmark figure: medians, minima, both ratios,
// and the order in which the two sides run.
#include "bench/Vergleich.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

TEST(Vergleich, MedianUndMinimumUngeordneterZeiten) {
    struct Fall {
        std::vector<double> zeiten;
        double median;
        double minimum;
    };
    const Fall faelle[] = {
        {{}, 0, 0},        {{7.5}, 7.5, 7.5},           {{3, 1, 2}, 2, 1},
        {{9, 1, 1}, 1, 1}, {{4, 1, 3, 2}, 2.5, 1},      {{10, 0.5, 2, 2}, 2, 0.5},
        {{8, 6}, 7, 6},    {{5, 9, 1, 7, 3, 11}, 6, 1},
    };
    for (const Fall& f : faelle) {
        const vergleich::TWerte w = vergleich::Werte(f.zeiten);
        EXPECT_DOUBLE_EQ(w.Median, f.median) << ::testing::PrintToString(f.zeiten);
        EXPECT_DOUBLE_EQ(w.Minimum, f.minimum) << ::testing::PrintToString(f.zeiten);
        EXPECT_DOUBLE_EQ(vergleich::Median(f.zeiten), f.median);
    }
}

// A side that answers its rounds from a list and notes its name in the order
// in which the rounds ran.
vergleich::TSeite Seite(const std::string& name, std::vector<double> zeiten, std::string& ablauf) {
    return {name, [name, zeiten, &ablauf, i = std::size_t{0}]() mutable {
                ablauf += name;
                return i < zeiten.size() ? zeiten[i++] : 1000.0;
            }};
}

TEST(Vergleich, VerhaeltnisseAusDenMedianenUndDenMinimaBeiderSeiten) {
    // The first time of each side is the uncounted round: A's would be its
    // minimum, B's would move its median.
    std::string ablauf;
    const vergleich::TSeite a =
        Seite("A", {1, 4, 10, 2, 5, 4, 3, 9, 4, 6, 4, 8, 3, 7, 4, 5}, ablauf);  // median 4, min 2
    const vergleich::TSeite b =
        Seite("B", {100, 8, 12, 5, 9, 8, 6, 11, 8, 10, 8, 7, 8, 13, 8, 9}, ablauf);  // 8, 5
    const vergleich::TErgebnis e = vergleich::Vergleichen("Test", "ms", 15, a, b);
    EXPECT_DOUBLE_EQ(e.A.Median, 4);
    EXPECT_DOUBLE_EQ(e.A.Minimum, 2);
    EXPECT_DOUBLE_EQ(e.B.Median, 8);
    EXPECT_DOUBLE_EQ(e.B.Minimum, 5);
    // Any mix of the two (a median against a minimum) gives another number.
    EXPECT_DOUBLE_EQ(e.VerhaeltnisMedian, 0.5);
    EXPECT_DOUBLE_EQ(e.VerhaeltnisMinimum, 0.4);
    // The uncounted round of each, then 15 rounds of A B and B A in turn.
    EXPECT_EQ(ablauf,
              "AB"
              "ABBAABBAABBAABBAABBAABBAABBAAB");
}

TEST(Vergleich, EineGeradeRundenzahlMitteltDieBeidenMittlerenZeiten) {
    std::string ablauf;
    // 16 counted rounds after the uncounted one.
    const vergleich::TSeite a =
        Seite("A", {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 15, 14, 13, 12, 11, 10, 9}, ablauf);
    const vergleich::TSeite b =
        Seite("B", {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, ablauf);
    const vergleich::TErgebnis e = vergleich::Vergleichen("Test", "ms", 16, a, b);
    EXPECT_DOUBLE_EQ(e.A.Median, 8.5);
    EXPECT_DOUBLE_EQ(e.A.Minimum, 1);
    EXPECT_DOUBLE_EQ(e.VerhaeltnisMedian, 4.25);
    EXPECT_DOUBLE_EQ(e.VerhaeltnisMinimum, 0.5);
    EXPECT_EQ(ablauf.size(), 2u * 17u);
    EXPECT_EQ(ablauf.substr(ablauf.size() - 4), "ABBA");
}

TEST(Vergleich, WenigerRundenAlsDasMindestmassLaufenDasMindestmass) {
    std::string ablauf;
    const vergleich::TErgebnis e =
        vergleich::Vergleichen("Test", "ms", 3, Seite("A", {}, ablauf), Seite("B", {}, ablauf));
    EXPECT_EQ(ablauf.size(), 2u * (vergleich::MindestRunden + 1));
    EXPECT_DOUBLE_EQ(e.VerhaeltnisMedian, 1);
}

TEST(Vergleich, EinNullmassDerGegenseiteGibtKeinVerhaeltnis) {
    std::string ablauf;
    const vergleich::TErgebnis e =
        vergleich::Vergleichen("Test", "ms", 15, Seite("A", std::vector<double>(16, 3), ablauf),
                               Seite("B", std::vector<double>(16, 0), ablauf));
    EXPECT_DOUBLE_EQ(e.A.Median, 3);
    EXPECT_EQ(e.VerhaeltnisMedian, 0);
    EXPECT_EQ(e.VerhaeltnisMinimum, 0);
}

}  // namespace
