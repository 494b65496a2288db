// The year window rendered under a light, a dark and a high-contrast palette,
// one whose highlight is hardly apart from its base and qt6ct's "darker":
// contrast ratios computed from the rendered pixels, one row per palette and
// element. Texts that carry information need 4.5:1 against what they stand
// on, marks (today's frame, the focus frame) and filled areas (the selected
// day, the title bands) 3:1, today's frame against every ground it stands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "dates/Datumskern.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/Farbmessung.h"
#include "tests/ui/year/BeideFenster.h"
#include "ui/widgets/Geraetepixel.h"

namespace {

using farbmessung::Gerendert;
using farbmessung::TextVerhaeltnis;
using farbmessung::Verhaeltnis;
using testhilfen::D;
using TRaster = TMonatsKalenderRaster;

struct Unit2KontrastTest : ::testing::TestWithParam<int>, TBeideFenster {
    farbmessung::Palette Palette() const { return farbmessung::PaletteNr(GetParam()); }
};

// Today selected, without the focus frame: along the middle pixel row of its
// cell from the left edge inward, the frame's pixels until the fill begins.
// Its outermost pixel against the cell ground around it (the next cell's),
// its innermost against the fill.
struct THeuteMessung {
    double Aussen = 0;
    double Innen = 0;
};
THeuteMessung HeuteAufAuswahl(TMonthCalendar& k) {
    const TDate vorher = k.Date();
    k.SetDate(D(2024, 4, 19));
    k.clearFocus();
    const QImage bild = Gerendert(k);
    const TRaster& r = k.Raster();
    k.SetDate(vorher);
    int i = 0, zeile = 0, spalte = 0;
    if (!r.ZelleVon(D(2024, 4, 19), i, zeile, spalte)) return {};
    const QRect heute = AlsQRect(r.ZellRechteck(i, zeile, spalte));
    const QRect nachbar = AlsQRect(r.ZellRechteck(i, zeile, spalte + 1));  // Saturday the 20th
    const QRgb grund = farbmessung::Grund(bild, nachbar);
    const QRgb fuellung = farbmessung::Grund(bild, heute.adjusted(3, 3, -3, -3));
    const int y = heute.center().y();
    int x = heute.left();
    while (x < heute.center().x() && bild.pixel(x + 1, y) != fuellung) ++x;
    return {Verhaeltnis(bild.pixel(heute.left(), y), grund),
            Verhaeltnis(bild.pixel(x, y), fuellung)};
}

TEST_P(Unit2KontrastTest, TexteUndMarkenStehenVonIhremGrundAb) {
    const farbmessung::Palette p = Palette();
    form->setPalette(p.Farben);
    form->SpinEdit1->SetValue(726);
    form->SpinEdit2->SetValue(510);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TMonthCalendar* k = form->MonthCalendar1;
    // Another day than today selected, so that frame and fill are apart.
    k->SetDate(D(2024, 4, 10));
    k->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->hasFocus(); }));
    const QImage bild = Gerendert(*k);
    const TRaster& r = k->Raster();

    int i = 0, zeile = 0, spalte = 0;
    ASSERT_TRUE(r.ZelleVon(D(2024, 4, 10), i, zeile, spalte));
    const QRect auswahl = AlsQRect(r.ZellRechteck(i, zeile, spalte));
    ASSERT_TRUE(r.ZelleVon(D(2024, 4, 19), i, zeile, spalte));
    const QRect heute = AlsQRect(r.ZellRechteck(i, zeile, spalte));
    ASSERT_TRUE(r.ZelleVon(D(2024, 4, 2), i, zeile, spalte));
    const QRect tag = AlsQRect(r.ZellRechteck(i, zeile, spalte));
    // A day of a neighbouring month: before the first shown month's day 1.
    QRect grau;
    for (int s = 0; s < 7 && grau.isEmpty(); ++s) {
        const TRaster::TTagZelle z = r.Zelle(0, 0, s);
        if (z.Belegt && z.Grau) grau = AlsQRect(r.ZellRechteck(0, 0, s));
    }
    ASSERT_FALSE(grau.isEmpty());
    const QRgb fenster = farbmessung::Grund(bild, AlsQRect(r.MonatsRechteck(0)));
    const QRgb fuellung = farbmessung::Grund(bild, auswahl);
    double fokus = 1.0;
    for (int x = auswahl.left(); x <= auswahl.right(); ++x) {
        fokus = std::max(fokus, Verhaeltnis(bild.pixel(x, auswahl.top() + 1), fuellung));
    }
    const QRgb titelband = farbmessung::Grund(bild, AlsQRect(r.TitelRechteck(1)));
    const QRgb zelle = farbmessung::Grund(bild, tag);
    const QRect heuteZeile = AlsQRect(r.HeuteRechteck());
    const int textLinks = heuteZeile.left() + r.Masse().ZellBreite + 8;
    const std::vector<std::pair<std::string, std::pair<double, double>>> messungen = {
        {"Tageszahl", {TextVerhaeltnis(bild, tag), 4.5}},
        {"Nachbarmonatstag", {TextVerhaeltnis(bild, grau), 4.5}},
        {"Wochennummer", {TextVerhaeltnis(bild, AlsQRect(r.WochenRechteck(0, 1))), 4.5}},
        {"Wochentag", {TextVerhaeltnis(bild, AlsQRect(r.KopfRechteck(0, 1))), 4.5}},
        {"Titel", {TextVerhaeltnis(bild, AlsQRect(r.TitelRechteck(1))), 4.5}},
        {"Heutezeile",
         {TextVerhaeltnis(bild, QRect(textLinks, heuteZeile.top(), heuteZeile.right() - textLinks,
                                      heuteZeile.height())),
          4.5}},
        {"gewählter Tag", {TextVerhaeltnis(bild, auswahl.adjusted(2, 2, -2, -2)), 4.5}},
        {"Heuterahmen", {Verhaeltnis(bild.pixel(heute.left(), heute.center().y()), fenster), 3.0}},
        {"Fokusrahmen", {fokus, 3.0}},
        {"Auswahl / Zelle", {Verhaeltnis(fuellung, zelle), 3.0}},
        {"Titelband / Grund", {Verhaeltnis(titelband, fenster), 3.0}},
        {"Heute gewählt: außen", {HeuteAufAuswahl(*k).Aussen, 3.0}},
        {"Heute gewählt: innen", {HeuteAufAuswahl(*k).Innen, 3.0}},
    };
    for (const auto& [element, wert] : messungen) {
        std::cout << std::left << std::setw(10) << p.Name << std::setw(20) << element << std::fixed
                  << std::setprecision(2) << wert.first << " (>= " << wert.second << ")\n";
        EXPECT_GE(wert.first, wert.second) << p.Name << " " << element;
    }
}

INSTANTIATE_TEST_SUITE_P(Paletten, Unit2KontrastTest,
                         ::testing::Range(0, farbmessung::PalettenAnzahl),
                         [](const ::testing::TestParamInfo<int>& fall) {
                             return farbmessung::PalettenName(fall.param);
                         });

}  // namespace
