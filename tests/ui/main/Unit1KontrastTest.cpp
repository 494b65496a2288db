// The main window rendered under a light, a dark and a high-contrast palette,
// one whose highlight is hardly apart from its base and qt6ct's "darker":
// contrast ratios computed from the rendered pixels, one row per palette and
// element. Texts that carry information need 4.5:1 against what they stand
// on, marks (focus frame, the buttons' pictures) and the selected day's fill
// against its cell 3:1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/Farbmessung.h"
#include "tests/ui/main/Form1Fixture.h"
#include "ui/main/Bilder.h"
#include "ui/widgets/Farbwahl.h"

namespace {

using farbmessung::Gerendert;
using farbmessung::TextVerhaeltnis;
using farbmessung::Verhaeltnis;

struct Messung {
    std::string Element;
    double Wert;
    double Mindest;
};

void Tabelle(const std::string& palette, const std::vector<Messung>& messungen) {
    for (const Messung& m : messungen) {
        std::cout << std::left << std::setw(10) << palette << std::setw(22) << m.Element
                  << std::fixed << std::setprecision(2) << m.Wert << " (>= " << m.Mindest << ")\n";
        EXPECT_GE(m.Wert, m.Mindest) << palette << " " << m.Element;
    }
}

// A button's picture against its face: the button rendered with and without
// it; every edge pixel of the picture against the face pixel under it.
double BildVerhaeltnis(TSpeedButton& knopf, double verhaeltnis = 1.0) {
    const QImage mit = Gerendert(knopf, verhaeltnis);
    const TGlyph glyph = knopf.Glyph();
    knopf.SetGlyph(TGlyph());
    const QImage ohne = Gerendert(knopf, verhaeltnis);
    knopf.SetGlyph(glyph);
    const auto bild = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mit.width() && y < mit.height() &&
               mit.pixel(x, y) != ohne.pixel(x, y);
    };
    double kleinster = 21.0;
    int rand = 0;
    for (int y = 0; y < mit.height(); ++y) {
        for (int x = 0; x < mit.width(); ++x) {
            if (!bild(x, y)) continue;
            if (bild(x - 1, y) && bild(x + 1, y) && bild(x, y - 1) && bild(x, y + 1)) continue;
            ++rand;
            kleinster = std::min(kleinster, Verhaeltnis(mit.pixel(x, y), ohne.pixel(x, y)));
        }
    }
    return rand > 0 ? kleinster : 0.0;
}

struct Unit1KontrastTest : Form1Fixture, ::testing::WithParamInterface<int> {
    farbmessung::Palette Palette() const { return farbmessung::PaletteNr(GetParam()); }
    QRect In(QWidget* w, QRect r) const { return r.translated(w->mapTo(form.get(), QPoint())); }
    QRect Von(QWidget* w) const { return In(w, w->rect()); }
};

TEST_P(Unit1KontrastTest, TexteUndMarkenStehenVonIhremGrundAb) {
    const farbmessung::Palette p = Palette();
    form->setPalette(p.Farben);
    Zeigen();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Calendar1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Calendar1->hasFocus(); }));
    const QImage bild = Gerendert(*form);
    TCalendar* k = form->Calendar1;
    // 5 February 2024 is selected: column 0, week row 2.
    const QRect auswahl = In(k, k->ZellRechteck(0, 2));
    const QRgb fuellung = farbmessung::Grund(bild, auswahl);
    double fokus = 1.0;
    for (int x = auswahl.left(); x <= auswahl.right(); ++x) {
        fokus = std::max(fokus, Verhaeltnis(bild.pixel(x, auswahl.top()), fuellung));
    }
    Tabelle(
        p.Name,
        {
            {"Tageszahl", TextVerhaeltnis(bild, In(k, k->ZellRechteck(4, 2))), 4.5},
            {"Wochentag", TextVerhaeltnis(bild, In(k, k->ZellRechteck(1, 0))), 4.5},
            {"gewählter Tag", TextVerhaeltnis(bild, auswahl.adjusted(2, 2, -2, -2)), 4.5},
            {"Fokusrahmen", fokus, 3.0},
            {"Auswahl / Zelle",
             Verhaeltnis(fuellung, farbmessung::Grund(bild, In(k, k->ZellRechteck(4, 2)))), 3.0},
            {"Woche (Label3)", TextVerhaeltnis(bild, Von(form->Label3)), 4.5},
            {"Monat (Label1)", TextVerhaeltnis(bild, Von(form->Label1)), 4.5},
            {"Datum (Label2)", TextVerhaeltnis(bild, Von(form->Label2)), 4.5},
            {"Bild SpeedButton1", BildVerhaeltnis(*form->SpeedButton1), 3.0},
            {"Bild SpeedButton2", BildVerhaeltnis(*form->SpeedButton2), 3.0},
            {"Bild SpeedButton3", BildVerhaeltnis(*form->SpeedButton3), 3.0},
            {"Bild SpeedButton9", BildVerhaeltnis(*form->SpeedButton9), 3.0},
        });
}

// The ink of a text in an area: the pixel that stands out most from the
// ground, and how many pixels differ from the ground.
struct Tinte {
    QRgb Farbe = 0;
    int Pixel = 0;
};
Tinte TinteIn(const QImage& bild, QRect bereich) {
    const QRgb grund = farbmessung::Grund(bild, bereich);
    Tinte t;
    double best = 1.0;
    bereich &= bild.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xff000000u;
            if (p == grund) continue;
            ++t.Pixel;
            if (Verhaeltnis(p, grund) > best) {
                best = Verhaeltnis(p, grund);
                t.Farbe = p;
            }
        }
    }
    return t;
}

// The longest run of one colour along a pixel row of an area that stands
// `mindest` out from the area's ground.
int LaengsteLinie(const QImage& bild, QRect bereich, double mindest) {
    const QRgb grund = farbmessung::Grund(bild, bereich);
    bereich &= bild.rect();
    int laengste = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        int lauf = 0;
        QRgb vorige = grund;
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xff000000u;
            const bool tinte = p != grund && Verhaeltnis(p, grund) >= mindest;
            lauf = tinte ? (p == vorige ? lauf + 1 : 1) : 0;
            vorige = p;
            laengste = std::max(laengste, lauf);
        }
    }
    return laengste;
}

// A holiday's day number reads 4.5:1 on its cell and on the selected day's
// fill, and is marked there too: another colour than an ordinary number and
// bolder (more ink) than the same number without a choice. The holiday's name
// under the month buttons reads 4.5:1 on the window.
TEST_P(Unit1KontrastTest, FeiertageStehenAbUndBleibenAufDerAuswahlErkennbar) {
    const farbmessung::Palette p = Palette();
    form->setPalette(p.Farben);
    Zeigen();
    form->SpeedButton3Click();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Calendar1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Calendar1->hasFocus(); }));
    form->DatumZeigen(QStringLiteral("25.12.2024"));
    const QImage ohne = Gerendert(*form);
    form->FeiertageWaehlen("BY");
    const QImage mit = Gerendert(*form);
    TCalendar* k = form->Calendar1;
    // December 2024: the 25th (selected) and 26th in columns 2 and 3 of week
    // row 5; the 27th beside them is no holiday.
    const QRect gewaehlt = In(k, k->ZellRechteck(2, 5)).adjusted(2, 2, -2, -2);
    const QRect zweiter = In(k, k->ZellRechteck(3, 5));
    const QRect gewoehnlich = In(k, k->ZellRechteck(4, 5));
    Tabelle(p.Name, {
                        {"Feiertag", TextVerhaeltnis(mit, zweiter), 4.5},
                        {"Feiertag gewählt", TextVerhaeltnis(mit, gewaehlt), 4.5},
                        {"Feiertagsname", TextVerhaeltnis(mit, Von(form->Feiertagsname)), 4.5},
                    });
    for (const QRect& r : {zweiter, gewaehlt}) {
        EXPECT_GT(TinteIn(mit, r).Pixel, TinteIn(ohne, r).Pixel) << p.Name << ": bold";
    }
    EXPECT_NE(TinteIn(mit, zweiter).Farbe, TinteIn(ohne, zweiter).Farbe)
        << p.Name << ": the holiday's colour";
    // On the fill: the number in a colour of its own, or a line under it that
    // stands 3:1 out from the fill.
    const Tinte aufFuellung = TinteIn(mit, gewaehlt);
    const int linie = LaengsteLinie(mit, gewaehlt, 3.0);
    EXPECT_TRUE(aufFuellung.Farbe != TinteIn(ohne, gewaehlt).Farbe ||
                linie > LaengsteLinie(ohne, gewaehlt, 3.0) + 4)
        << p.Name << ": marked on the selected day (line " << linie << ")";
    EXPECT_EQ(TinteIn(mit, gewoehnlich).Farbe, TinteIn(ohne, gewoehnlich).Farbe);
    EXPECT_EQ(form->Feiertagsname->text(), QStringLiteral("1. Weihnachtstag"));
}

INSTANTIATE_TEST_SUITE_P(Paletten, Unit1KontrastTest,
                         ::testing::Range(0, farbmessung::PalettenAnzahl),
                         [](const ::testing::TestParamInfo<int>& fall) {
                             return farbmessung::PalettenName(fall.param);
                         });

// A new palette while the window is open (the desktop switched to dark):
// the next paint uses it everywhere, pictures included.
TEST_F(Form1Fixture, PalettenwechselZurLaufzeitMaltInDenNeuenFarben) {
    Zeigen();
    const QPalette vorher = QApplication::palette();
    const farbmessung::Palette dunkel = farbmessung::Dunkel();
    QApplication::setPalette(dunkel.Farben);
    // The toolkit hands the new palette on to every widget.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->Calendar1->palette().color(QPalette::Base) == QColor(42, 42, 42); }));
    const QImage bild = Gerendert(*form);
    const QImage knopf = Gerendert(*form->SpeedButton1);
    QApplication::setPalette(vorher);
    TCalendar* k = form->Calendar1;
    const QRect tag = k->ZellRechteck(4, 2).translated(k->mapTo(form.get(), QPoint()));
    EXPECT_EQ(farbmessung::Grund(bild, tag), QColor(42, 42, 42).rgb());
    // The black triangle turned light on the dark face.
    bool hell = false;
    for (int y = 0; y < knopf.height(); ++y) {
        for (int x = 0; x < knopf.width(); ++x) hell |= qGray(knopf.pixel(x, y)) > 150;
    }
    EXPECT_TRUE(hell);
}

// The pictures at the scale factors of a desktop: made for the device pixels
// (an edge that is straight in the shape is one straight pixel edge), with no
// pixel blended between picture and face, as the buttons paint them.
class BilderSkala : public Form1Fixture, public ::testing::WithParamInterface<double> {};

TEST_P(BilderSkala, KnopfbilderSindScharfOhneMischpixel) {
    const double s = GetParam();
    Zeigen();
    for (TSpeedButton* knopf :
         {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton9}) {
        const QImage allein = knopf->Glyph().Bild(s, knopf->palette());
        std::vector<QRgb> farben;
        int gemalt = 0;
        for (int y = 0; y < allein.height(); ++y) {
            for (int x = 0; x < allein.width(); ++x) {
                const QRgb p = allein.pixel(x, y);
                EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y;
                if (qAlpha(p) == 0) continue;
                ++gemalt;
                if (std::find(farben.begin(), farben.end(), p) == farben.end()) farben.push_back(p);
            }
        }
        EXPECT_LE(farben.size(), 2u) << "more colours than the shape has";
        // About s*s times the pixels of the picture at 1: drawn, not scaled up.
        const QImage eins = knopf->Glyph().Bild(1.0, knopf->palette());
        int gemaltEins = 0;
        for (int y = 0; y < eins.height(); ++y) {
            for (int x = 0; x < eins.width(); ++x) gemaltEins += qAlpha(eins.pixel(x, y)) != 0;
        }
        EXPECT_GT(gemalt, gemaltEins * s * s * 0.7);
        EXPECT_LT(gemalt, gemaltEins * s * s * 1.35);

        // On the button: every pixel the picture changes has one of its colours.
        const QImage mit = Gerendert(*knopf, s);
        const TGlyph glyph = knopf->Glyph();
        knopf->SetGlyph(TGlyph());
        const QImage ohne = Gerendert(*knopf, s);
        knopf->SetGlyph(glyph);
        int anders = 0, fremd = 0;
        for (int y = 0; y < mit.height(); ++y) {
            for (int x = 0; x < mit.width(); ++x) {
                if (mit.pixel(x, y) == ohne.pixel(x, y)) continue;
                ++anders;
                fremd += std::find(farben.begin(), farben.end(), mit.pixel(x, y) | 0xff000000u) ==
                         farben.end();
            }
        }
        EXPECT_GT(anders, 0);
        EXPECT_EQ(fremd, 0) << "blended pixels";
    }
    // The month buttons' triangles: the straight back edge is one pixel column.
    for (const auto& [bild, links] :
         {std::pair{TBild::DreieckRechts, true}, std::pair{TBild::DreieckLinks, false}}) {
        const QImage b = BildZeichnen(bild).Bild(s);
        std::vector<int> kanten;
        for (int y = 0; y < b.height(); ++y) {
            int kante = -1;
            for (int x = 0; x < b.width(); ++x) {
                if (qAlpha(b.pixel(x, y)) == 0) continue;
                if (links && kante < 0) kante = x;
                if (!links) kante = x;
            }
            if (kante >= 0) kanten.push_back(kante);
        }
        ASSERT_FALSE(kanten.empty());
        EXPECT_EQ(std::count(kanten.begin(), kanten.end(), kanten.front()),
                  static_cast<long>(kanten.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Skalen, BilderSkala, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

}  // namespace
