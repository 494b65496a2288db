// The parser's current year comes from the clock that HeutigesDatum reads. This
// program replaces the C library's time() with one that runs a year behind, as
// a second clock may for a moment at New Year: a parser that read time() would
// then take last year.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>

#include "TestHilfen.h"

namespace {
bool einJahrZurueck = false;
}  // namespace

extern "C" time_t time(time_t* t) noexcept {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t sekunden = ts.tv_sec;
    if (einJahrZurueck) sekunden -= 366 * 24 * 3600;
    if (t != nullptr) *t = sekunden;
    return sekunden;
}

namespace {

using namespace testhilfen;

int JahrVon(TDate datum) {
    std::uint16_t jahr = 0, monat = 0, tag = 0;
    DatumDecodieren(datum, jahr, monat, tag);
    return jahr;
}

struct UhrTest : ::testing::Test {
    void SetUp() override {
        DatumseinstellungenSetzen(DeutscheEinstellungen());
        UhrSetzen({});
    }
    void TearDown() override {
        einJahrZurueck = false;
        UhrSetzen({});
    }
};

TEST_F(UhrTest, DasJahrDerSystemuhrIstDasVonHeutigesDatum) {
    const time_t echt = time(nullptr);
    einJahrZurueck = true;
    ASSERT_LT(time(nullptr), echt - 300 * 24 * 3600) << "the replaced time() is in use";
    // Around a real New Year the two reads of today may differ; either is right.
    const int vorher = JahrVon(HeutigesDatum());
    const TDate tagMonat = TextZuDatum("5.3");
    const TDate zweistellig = TextZuDatum("1.7.00");
    const int nachher = JahrVon(HeutigesDatum());
    EXPECT_TRUE(tagMonat == Wert(vorher, 3, 5) || tagMonat == Wert(nachher, 3, 5))
        << "5.3 gave the year " << JahrVon(tagMonat) << ", today is in " << vorher;
    // The hundred years of two-digit years begin 50 years before the current one.
    const auto fenster = [](int jahr) {
        const int basis = jahr - 50;
        return Wert(basis / 100 * 100 + (basis % 100 > 0 ? 100 : 0), 7, 1);
    };
    EXPECT_TRUE(zweistellig == fenster(vorher) || zweistellig == fenster(nachher));
}

// Right at New Year the settable clock gives the new year to both.
TEST_F(UhrTest, EineGesetzteUhrGibtParserUndHeuteDasGleicheJahr) {
    struct Fall {
        TLokaleZeit uhr;
        TDate heute;
        TDate fuenfterMaerz;
    };
    const Fall faelle[] = {
        {Zeitpunkt(2025, 1, 1, 0, 0, 0, 0), Wert(2025, 1, 1), Wert(2025, 3, 5)},
        {Zeitpunkt(2024, 12, 31, 23, 59, 59, 999), Wert(2024, 12, 31), Wert(2024, 3, 5)},
    };
    for (const Fall& f : faelle) {
        FesteUhr(f.uhr);
        EXPECT_EQ(HeutigesDatum(), f.heute);
        EXPECT_EQ(TextZuDatum("5.3"), f.fuenfterMaerz);
    }
}

}  // namespace
