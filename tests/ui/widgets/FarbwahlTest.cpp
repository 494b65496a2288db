// Colours chosen against the palette: the contrast measure, a colour kept
// where it stands out and moved just far enough where it does not, and the
// calendars' derived colours on light and dark palettes.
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

}  // namespace
