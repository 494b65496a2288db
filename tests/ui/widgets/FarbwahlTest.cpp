// Colours chosen against their ground: the contrast measure, a colour moved
// only as far as needed, and the same answer however often and in whatever
// order it is asked for.
#include "ui/widgets/Farbwahl.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

TEST(Farbwahl, KontrastWieDieRichtlinienIhnZaehlen) {
    struct Fall {
        QColor a, b;
        double kontrast;
    };
    const Fall faelle[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x30, 0x8c, 0xc6), Qt::white, 3.69},  // Qt's light highlight
        {QColor(0xd9, 0x64, 0x64), QColor(0x12, 0x60, 0x8a), 1.94},
        {QColor(0xe0, 0x00, 0x00), QColor(0xdd, 0x00, 0x00), 1.02},
        {QColor(120, 120, 120), QColor(120, 120, 120), 1.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Kontrast(f.a, f.b), f.kontrast, 0.01) << f.a.name().toStdString();
    }
}

TEST(Farbwahl, AbgesetztBleibtWoEsReichtUndWandertSonstZumErsatz) {
    const QColor rot(192, 0, 0);
    // On white red reaches 3:1 and stays.
    EXPECT_EQ(Abgesetzt(rot, Qt::white, MarkenKontrast, Qt::black), rot);
    // On a dark ground it is lightened toward the light text just far enough.
    const QColor dunkel(42, 42, 42);
    const QColor hell = Abgesetzt(rot, dunkel, MarkenKontrast, QColor(238, 238, 238));
    EXPECT_GE(Kontrast(hell, dunkel), MarkenKontrast);
    EXPECT_LT(Kontrast(hell, dunkel), MarkenKontrast + 0.5);
    EXPECT_GT(hell.red(), rot.red());
    // Where the substitute does not reach it either: black or white.
    EXPECT_EQ(Abgesetzt(rot, QColor(128, 128, 128), 10.0, QColor(130, 130, 130)),
              QColor(Qt::black));
}

// The answers are kept for the next paint; a kept answer must be exactly the
// one asked for: by value, by the kind of colour given, by the bound, also
// after many other questions have pushed it out.
TEST(Farbwahl, GemerkteAntwortenGleichenDenErstenAuchNachVielenAnderen) {
    const QColor grund(42, 42, 42);
    const QColor text(238, 238, 238);
    const QColor erste = Abgesetzt(QColor(192, 0, 0), grund, MarkenKontrast, text);
    const QColor ersteGrund = GrundFuer(QColor(0x30, 0x8c, 0xc6), Qt::white, TextKontrast);
    for (int i = 0; i < 40; ++i) {
        const QColor anders(i * 6, 255 - i * 6, 100);
        Abgesetzt(anders, grund, MarkenKontrast, text);
        GrundFuer(anders, Qt::white, TextKontrast);
        Kontrast(anders, grund);
    }
    EXPECT_EQ(Abgesetzt(QColor(192, 0, 0), grund, MarkenKontrast, text), erste);
    EXPECT_EQ(GrundFuer(QColor(0x30, 0x8c, 0xc6), Qt::white, TextKontrast), ersteGrund);
    // Another bound, another answer.
    EXPECT_NE(Abgesetzt(QColor(192, 0, 0), grund, TextKontrast, text), erste);

    // The same colour given in another kind comes back in that kind.
    const QColor rgb(192, 0, 0);
    const QColor hsv = rgb.toHsv();
    EXPECT_EQ(Abgesetzt(rgb, Qt::white, MarkenKontrast, Qt::black).spec(), QColor::Rgb);
    EXPECT_EQ(Abgesetzt(hsv, Qt::white, MarkenKontrast, Qt::black).spec(), QColor::Hsv);
    EXPECT_EQ(Abgesetzt(hsv, Qt::white, MarkenKontrast, Qt::black), hsv);
}

// A filled area with text on another ground: the palette's colours where
// they reach (fill 3:1 from the ground, text 4.5:1 on the fill), otherwise
// the fill moved, and the text changed only where no fill carries it.
TEST(Farbwahl, HervorgehobenStehtVomGrundAbUndTraegtSeinenText) {
    struct Fall {
        const char* name;
        QColor grund, text, umgebung;
        bool grundBleibt, textBleibt;
    };
    const Fall faelle[] = {
        {"reicht", QColor(0, 0, 0xaa), Qt::white, Qt::white, true, true},
        {"Qt hell", QColor(0x30, 0x8c, 0xc6), Qt::white, Qt::white, false, true},
        {"nahe am Grund", QColor(0xe0, 0, 0), Qt::white, QColor(0xdd, 0, 0), false, true},
        {"qt6ct darker", QColor(0x12, 0x60, 0x8a), QColor(0xf9, 0xf9, 0xf9),
         QColor(0x3d, 0x3d, 0x3d), false, false},
        // Grey on grey on grey: a fill near black carries the grey text.
        {"gleich", QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128), false,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TFlaeche e = Hervorgehoben(f.grund, f.text, f.umgebung);
        EXPECT_GE(Kontrast(e.Grund, f.umgebung), MarkenKontrast);
        EXPECT_GE(Kontrast(e.Text, e.Grund), TextKontrast);
        EXPECT_EQ(e.Grund == f.grund, f.grundBleibt);
        EXPECT_EQ(e.Text == f.text, f.textBleibt);
        if (!f.textBleibt) {
            EXPECT_TRUE(e.Text == QColor(Qt::black) || e.Text == QColor(Qt::white));
        }
    }
    // Where the text is kept the fill is the one made for the text alone, if
    // that one stands out already.
    EXPECT_EQ(Hervorgehoben(QColor(0x30, 0x8c, 0xc6), Qt::white, Qt::white).Grund,
              TextGrund(QColor(0x30, 0x8c, 0xc6), Qt::white));
    // qt6ct's "darker": a lighter blue under black text, moved no further than needed.
    const TFlaeche darker =
        Hervorgehoben(QColor(0x12, 0x60, 0x8a), QColor(0xf9, 0xf9, 0xf9), QColor(0x3d, 0x3d, 0x3d));
    EXPECT_EQ(darker.Text, QColor(Qt::black));
    EXPECT_GT(darker.Grund.blue(), darker.Grund.red());
    EXPECT_LT(Kontrast(darker.Grund, QColor(0x3d, 0x3d, 0x3d)), MarkenKontrast + 0.3);
}

TEST(Farbwahl, AbgesetztVonBeidenOderKeine) {
    const QColor rot(192, 0, 0);
    EXPECT_EQ(AbgesetztVonBeiden(rot, Qt::white, QColor(240, 240, 240), MarkenKontrast, Qt::black),
              rot);
    // Against white and a deep blue: a red dark enough for both.
    const QColor blau = TextGrund(QColor(0x30, 0x8c, 0xc6), Qt::white);
    const QColor dunkel = AbgesetztVonBeiden(rot, Qt::white, blau, MarkenKontrast, Qt::black);
    ASSERT_TRUE(dunkel.isValid());
    EXPECT_GE(Kontrast(dunkel, Qt::white), MarkenKontrast);
    EXPECT_GE(Kontrast(dunkel, blau), MarkenKontrast);
    EXPECT_LT(dunkel.red(), rot.red());
    // White and a blue of about a tenth of white's luminance leave no colour
    // 3:1 from both.
    EXPECT_FALSE(
        AbgesetztVonBeiden(rot, Qt::white, QColor(0x20, 0x50, 0xa0), MarkenKontrast, Qt::black)
            .isValid());
}

}  // namespace
