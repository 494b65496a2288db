// Colours chosen against the palette: the contrast measure, a colour kept
// where it stands out and moved just far enough where it does not, the
// calendars' derived colours on light and dark palettes, filled areas and
// marks against every ground they stand on, and the same answer however often
// and in whatever order it is asked for.
#include "ui/widgets/Farbwahl.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>

namespace {

TEST(FarbwahlTest, KontrastZaehltVonEinsBisEinundzwanzigInBeideRichtungen) {
    EXPECT_DOUBLE_EQ(Kontrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Kontrast(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(Kontrast(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0);
    // The light palette's highlight under white text, as measured elsewhere.
    EXPECT_NEAR(Kontrast(QColor(0x30, 0x8c, 0xc6), Qt::white), 3.69, 0.01);
}

TEST(FarbwahlTest, AbgesetztBehaeltDenWunschOderMischtGeradeGenugZumErsatz) {
    struct TFall {
        const char* was;
        QColor wunsch, grund, ersatz;
        double mindest;
    };
    const TFall faelle[] = {
        {"red on white stands out as a mark", Qt::red, Qt::white, Qt::black, MarkenKontrast},
        {"red on dark grey does not", Qt::red, QColor(60, 60, 60), Qt::white, MarkenKontrast},
        {"cyan on white toward black", Qt::cyan, Qt::white, Qt::black, MarkenKontrast},
        {"grey text on white toward black", QColor(160, 160, 160), Qt::white, Qt::black,
         AbgeleiteterTextKontrast},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QColor farbe = Abgesetzt(f.wunsch, f.grund, f.mindest, f.ersatz);
        EXPECT_GE(Kontrast(farbe, f.grund), f.mindest);
        if (Kontrast(f.wunsch, f.grund) >= f.mindest) {
            EXPECT_EQ(farbe, f.wunsch);
        } else {
            // Just far enough: not much beyond what is needed.
            EXPECT_NE(farbe, f.wunsch);
            EXPECT_LT(Kontrast(farbe, f.grund), f.mindest + 1.0);
        }
    }
    // Where even the stand-in fails, black or white, whichever stands out more.
    EXPECT_EQ(Abgesetzt(QColor(200, 200, 200), Qt::white, TextKontrast, QColor(220, 220, 220)),
              QColor(Qt::black));
    EXPECT_EQ(Abgesetzt(QColor(40, 40, 40), Qt::black, TextKontrast, QColor(20, 20, 20)),
              QColor(Qt::white));
}

TEST(FarbwahlTest, GrundFuerDunkeltUnterHellemTextUndHelltUnterDunklem) {
    const QColor hellblau(0x30, 0x8c, 0xc6);
    const QColor unterWeiss = GrundFuer(hellblau, Qt::white, AbgeleiteterTextKontrast);
    EXPECT_GE(Kontrast(unterWeiss, Qt::white), AbgeleiteterTextKontrast);
    EXPECT_LT(unterWeiss.lightness(), hellblau.lightness());
    const QColor dunkelblau(0, 40, 90);
    const QColor unterSchwarz = GrundFuer(dunkelblau, Qt::black, AbgeleiteterTextKontrast);
    EXPECT_GE(Kontrast(unterSchwarz, Qt::black), AbgeleiteterTextKontrast);
    EXPECT_GT(unterSchwarz.lightness(), dunkelblau.lightness());
    EXPECT_EQ(GrundFuer(QColor(0, 70, 140), Qt::white, TextKontrast), QColor(0, 70, 140));
}

TEST(FarbwahlTest, AuswahlgrundUndGrauerTextSindAufJederPaletteLesbar) {
    QPalette hell;
    hell.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    hell.setColor(QPalette::HighlightedText, Qt::white);
    hell.setColor(QPalette::Base, Qt::white);
    hell.setColor(QPalette::Text, Qt::black);
    hell.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
    QPalette dunkel;
    dunkel.setColor(QPalette::Highlight, QColor(0x80, 0xc0, 0xff));
    dunkel.setColor(QPalette::HighlightedText, Qt::white);
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::Text, Qt::white);
    dunkel.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 70, 70));
    for (const QPalette& p : {hell, dunkel}) {
        EXPECT_GE(Kontrast(AuswahlGrund(p), p.color(QPalette::HighlightedText)), TextKontrast);
        EXPECT_GE(Kontrast(GrauText(p), p.color(QPalette::Base)), TextKontrast);
        // Still grey: not the full text colour.
        EXPECT_NE(GrauText(p), p.color(QPalette::Text));
    }
    // A highlight deep enough already is kept.
    QPalette tief = hell;
    tief.setColor(QPalette::Highlight, QColor(0, 70, 140));
    EXPECT_EQ(AuswahlGrund(tief), QColor(0, 70, 140));
}

// The answers are kept for the next paint; a kept answer must be exactly the
// one asked for: by value, by the kind of colour given, by the bound, also
// after many other questions have pushed it out.
TEST(FarbwahlTest, GemerkteAntwortenGleichenDenErstenAuchNachVielenAnderen) {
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
    // (QColor's == compares the kind too.)
    EXPECT_EQ(Abgesetzt(rgb, Qt::white, MarkenKontrast, Qt::black), rgb);
    EXPECT_EQ(Abgesetzt(hsv, Qt::white, MarkenKontrast, Qt::black), hsv);
}

// A filled area with text on another ground: the palette's colours where
// they reach (fill 3:1 from the ground, text 4.5:1 on the fill), otherwise
// the fill moved, and the text changed only where no fill carries it.
TEST(FarbwahlTest, HervorgehobenStehtVomGrundAbUndTraegtSeinenText) {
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

TEST(FarbwahlTest, AbgesetztVonBeidenOderKeine) {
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
