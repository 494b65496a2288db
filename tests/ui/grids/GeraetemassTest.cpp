// Logical against device pixels: where lengths, edges and points land at the
// ratios a desktop uses, worked out by hand.
#include <gtest/gtest.h>

#include <ostream>

#include "ui/grids/Geraetemass.h"
#include "ui/grids/Rechteck.h"

namespace {

struct Umrechnung {
    double verhaeltnis;
    int logisch;
    int geraet;  // the nearest edge
    int strich;  // a line of `logisch` pixels, at least one
    int ganz;    // the whole device pixels within `logisch`
};

void PrintTo(const Umrechnung& u, std::ostream* os) { *os << u.logisch << "@" << u.verhaeltnis; }

class GeraetemassUmrechnung : public ::testing::TestWithParam<Umrechnung> {};

TEST_P(GeraetemassUmrechnung, KantenRundenStricheNieUnterEinemPixelFlaechenNurGanze) {
    const Umrechnung& u = GetParam();
    const TGeraetemass mass(u.verhaeltnis);
    EXPECT_EQ(mass.Geraet(u.logisch), u.geraet);
    EXPECT_EQ(mass.Strich(u.logisch), u.strich);
    EXPECT_EQ(mass.Ganz(u.logisch), u.ganz);
}

INSTANTIATE_TEST_SUITE_P(
    Geraetemass, GeraetemassUmrechnung,
    ::testing::Values(Umrechnung{1.0, 7, 7, 7, 7}, Umrechnung{1.25, 1, 1, 1, 1},
                      Umrechnung{1.25, 2, 3, 3, 2},  // 2.5: rounded up at the edge, cut in area
                      Umrechnung{1.25, 190, 238, 238, 237},                      // 237.5
                      Umrechnung{1.5, 1, 2, 2, 1}, Umrechnung{1.5, 3, 5, 5, 4},  // 4.5
                      Umrechnung{1.75, 1, 2, 2, 1}, Umrechnung{2.0, 5, 10, 10, 10},
                      Umrechnung{0.5, 1, 1, 1, 0},   // 0.5: half a device pixel is none
                      Umrechnung{0.5, 0, 0, 1, 0},   // no line vanishes
                      Umrechnung{1.5, -3, -5, 1, 0}  // left of the origin; no negative area
                      ));

TEST(Geraetemass, EinVerhaeltnisVonNullOderDarunterGiltAlsEins) {
    for (const double v : {0.0, -2.0}) {
        const TGeraetemass mass(v);
        EXPECT_EQ(mass.Verhaeltnis(), 1.0);
        EXPECT_EQ(mass.Geraet(17), 17);
    }
}

// A point on a device pixel's edge lies on that pixel, also where the
// product falls a hair short of it in floating point (0.57 * 100 < 57).
TEST(Geraetemass, EinPunktLiegtAufDemGeraetepixelUnterIhm) {
    const TGeraetemass mass(1.25);
    EXPECT_EQ(mass.Pixel(0.0), 0);
    EXPECT_EQ(mass.Pixel(0.79), 0);
    EXPECT_EQ(mass.Pixel(0.8), 1);  // 1.0 exactly
    EXPECT_EQ(mass.Pixel(26.4), 33);
    EXPECT_EQ(TGeraetemass(100.0).Pixel(0.57), 57);
    EXPECT_EQ(TGeraetemass(100.0).Pixel(0.5699), 56);
}

// Rectangles that touch in logical pixels touch in device pixels, and from a
// ratio of 1 up rounding back gives the logical rectangle again.
TEST(Geraetemass, RechteckeBleibenNachbarnUndKommenZurueck) {
    for (const double v : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const TGeraetemass mass(v);
        for (int links = 0; links < 40; ++links) {
            for (int breite = 1; breite < 30; ++breite) {
                const TRechteck a{links, links / 2, breite, 15};
                const TRechteck b{a.Rechts(), a.Oben, 22, 15};
                const TRechteck ga = mass.Geraet(a);
                const TRechteck gb = mass.Geraet(b);
                ASSERT_EQ(ga.Rechts(), gb.Links) << v << " " << links << " " << breite;
                ASSERT_EQ(ga.Oben, gb.Oben);
                ASSERT_EQ(mass.Logisch(ga), a) << v << " " << links << " " << breite;
            }
        }
    }
}

TEST(Geraetemass, TextMittigWieInGanzenPixeln) {
    const TRechteck zelle{33, 29, 33, 29};
    // At 1: (33 - 20) div 2 = 6 to the right, (29 - 15) div 2 = 7 down.
    EXPECT_EQ(TGeraetemass(1.0).MittigLinks(zelle, 20), 39);
    EXPECT_EQ(TGeraetemass(1.0).MittigOben(zelle, 15), 36);
    // At 1.5 the text is 30 x 23 (22.5 rounded) device pixels.
    EXPECT_EQ(TGeraetemass(1.5).MittigLinks(zelle, 20), 34);
    EXPECT_EQ(TGeraetemass(1.5).MittigOben(zelle, 15), 32);
}

}  // namespace
