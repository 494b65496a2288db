// The layout of the multi-month calendar without a window: how many months
// fit, what the cells show, what a point hits, and how arrows and keys move
// the view and the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <set>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "dates/Kalenderwoche.h"
#include "dates/Wochenregel.h"
#include "tests/dates/TestHilfen.h"
#include "tests/ui/grids/MonatsKalenderDruck.h"
#include "ui/grids/MonatsKalenderRaster.h"

namespace {

using TRaster = TMonatsKalenderRaster;
using TArt = TRaster::TArt;
using TTaste = TRaster::TTaste;
using TMonat = TRaster::TMonat;

// Date value of a calendar day, by std::chrono rather than by the code under test.
TDate Wert(int jahr, unsigned monat, unsigned tag) {
    using namespace std::chrono;
    constexpr sys_days nullpunkt = year{1899} / December / 30;
    return static_cast<TDate>((sys_days{year{jahr} / month{monat} / day{tag}} - nullpunkt).count());
}

const TWochenregel Deutsch{2, 4};
const TWochenregel Usa{1, 1};

// Fixed sizes, so that the arithmetic can be followed by hand: a month is
// 8 * 22 = 176 wide with week numbers (154 without) and 22 + 17 + 6 * 15 = 129
// high; months are 10 apart, 4 from the edge, the today line 18 high.
TRaster::TMasse Masse() { return TRaster::TMasse{22, 15, 22, 17, 18, 10, 4}; }

TRaster Raster(TDate auswahl, int breite, int hoehe, TWochenregel regel = Deutsch,
               bool wochennummern = true) {
    TRaster r(auswahl, Wert(2024, 2, 5), regel);
    r.SetMasse(Masse());
    r.SetWochennummern(wochennummern);
    r.SetGroesse(breite, hoehe);
    return r;
}

struct Anordnung {
    int breite, hoehe;
    bool wochennummern;
    int zeilen, spalten;
    int links, oben;  // of the first month
};

TEST(MonatsKalenderRaster, SovieleGanzeMonateWiePassenMittig) {
    const Anordnung faelle[] = {
        {0, 0, true, 1, 1, 0, 0},  // at least one month, cut
        {100, 100, true, 1, 1, 0, 0},
        {184, 155, true, 1, 1, 4, 4},    // exactly one month with its edges
        {369, 293, true, 1, 1, 96, 73},  // one pixel short of two each way
        {370, 294, true, 2, 2, 4, 4},    // exactly two by two
        {326, 155, false, 1, 2, 4, 4},   // two narrower months without week numbers
        {326, 155, true, 1, 1, 75, 4},
        {726, 510, true, 3, 3, 89, 42},  // 3 * 176 + 20 = 548 wide, 3 * 129 + 20 + 18 high
        {300, 350, true, 2, 1, 62, 32},
        {1920, 1080, true, 7, 10, 35, 49},
    };
    for (const Anordnung& f : faelle) {
        const TRaster r = Raster(Wert(2024, 2, 5), f.breite, f.hoehe, Deutsch, f.wochennummern);
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe);
        EXPECT_EQ(r.Zeilen(), f.zeilen);
        EXPECT_EQ(r.Spalten(), f.spalten);
        EXPECT_EQ(r.MonatsRechteck(0).Links, f.links);
        EXPECT_EQ(r.MonatsRechteck(0).Oben, f.oben);
        // The last month and the today line end inside the area when they fit.
        const TRaster::TRechteck letzter = r.MonatsRechteck(r.Anzahl() - 1);
        const TRaster::TRechteck heute = r.HeuteRechteck();
        if (f.zeilen * f.spalten > 1 || f.breite >= 184) {
            EXPECT_LE(letzter.Links + letzter.Breite, f.breite - 4);
            EXPECT_LE(heute.Oben + heute.Hoehe, f.hoehe - 4);
        }
        EXPECT_EQ(heute.Oben, letzter.Oben + letzter.Hoehe);
    }
}

TEST(MonatsKalenderRaster, MonateZeilenweiseUeberDenJahreswechsel) {
    const TRaster r = Raster(Wert(2024, 11, 20), 370, 294);
    ASSERT_EQ(r.Anzahl(), 4);
    const TMonat erwartet[] = {{2024, 11}, {2024, 12}, {2025, 1}, {2025, 2}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Monat(i), erwartet[i]);
    EXPECT_EQ(r.MonatsRechteck(1), (TRaster::TRechteck{190, 4, 176, 129}));
    EXPECT_EQ(r.MonatsRechteck(2), (TRaster::TRechteck{4, 143, 176, 129}));
    EXPECT_EQ(r.MonatsRechteck(4), TRaster::TRechteck{});
    // Day columns start after the week-number column, below title and header.
    EXPECT_EQ(r.ZellRechteck(1, 0, 0), (TRaster::TRechteck{212, 43, 22, 15}));
    EXPECT_EQ(r.ZellRechteck(1, 5, 6), (TRaster::TRechteck{344, 118, 22, 15}));
    EXPECT_EQ(r.WochenRechteck(1, 5), (TRaster::TRechteck{190, 118, 22, 15}));
    EXPECT_EQ(r.KopfRechteck(1, 3), (TRaster::TRechteck{278, 26, 22, 17}));
    EXPECT_EQ(r.PfeilRechteck(false), (TRaster::TRechteck{4, 4, 22, 22}));
    EXPECT_EQ(r.PfeilRechteck(true), (TRaster::TRechteck{344, 4, 22, 22}));
    EXPECT_EQ(r.HeuteRechteck(), (TRaster::TRechteck{4, 272, 362, 18}));
}

struct Zellfall {
    int monat;  // index of the shown month
    int zeile, spalte;
    bool belegt;
    TDate datum;
    bool grau;
};

// February and March 2024 side by side: February begins on a Thursday and
// has 29 days, March begins on a Friday and ends on a Sunday.
TEST(MonatsKalenderRaster, NachbartageNurVorDemErstenUndNachDemLetztenMonat) {
    struct Regelfall {
        TWochenregel regel;
        std::vector<Zellfall> faelle;
    };
    const Regelfall regeln[] = {
        {Deutsch,
         {
             {0, 0, 0, true, Wert(2024, 1, 29), true},
             {0, 0, 2, true, Wert(2024, 1, 31), true},
             {0, 0, 3, true, Wert(2024, 2, 1), false},
             {0, 4, 3, true, Wert(2024, 2, 29), false},
             {0, 4, 4, false, 0, false},  // after February: March is shown beside it
             {0, 5, 6, false, 0, false},
             {1, 0, 3, false, 0, false},  // before March: February is shown
             {1, 0, 4, true, Wert(2024, 3, 1), false},
             {1, 4, 6, true, Wert(2024, 3, 31), false},
             {1, 5, 0, true, Wert(2024, 4, 1), true},
             {1, 5, 6, true, Wert(2024, 4, 7), true},
         }},
        {Usa,
         {
             {0, 0, 0, true, Wert(2024, 1, 28), true},
             {0, 0, 4, true, Wert(2024, 2, 1), false},
             {0, 4, 4, true, Wert(2024, 2, 29), false},
             {0, 4, 5, false, 0, false},
             {1, 0, 4, false, 0, false},
             {1, 0, 5, true, Wert(2024, 3, 1), false},
             {1, 5, 0, true, Wert(2024, 3, 31), false},
             {1, 5, 1, true, Wert(2024, 4, 1), true},
         }},
    };
    for (const Regelfall& rf : regeln) {
        const TRaster r = Raster(Wert(2024, 2, 5), 370, 155, rf.regel);
        ASSERT_EQ(r.Anzahl(), 2);
        for (const Zellfall& f : rf.faelle) {
            const TRaster::TTagZelle z = r.Zelle(f.monat, f.zeile, f.spalte);
            SCOPED_TRACE(testing::Message() << "Regel " << rf.regel.ErsterWochentag << " Monat "
                                            << f.monat << " Zelle " << f.zeile << "," << f.spalte);
            EXPECT_EQ(z.Belegt, f.belegt);
            if (!f.belegt) continue;
            EXPECT_EQ(z.Datum, f.datum);
            EXPECT_EQ(z.Grau, f.grau);
            std::uint16_t j = 0, m = 0, t = 0;
            DatumDecodieren(f.datum, j, m, t);
            EXPECT_EQ(z.Tag, t);
        }
    }
}

TEST(MonatsKalenderRaster, KeineTageVorDemErstenJahrUndNachDemLetzten) {
    const TRaster anfang = Raster(MinDatum, 184, 155, Usa);  // 1.1.0001 is a Monday
    EXPECT_EQ(anfang.ErsterMonat(), (TMonat{1, 1}));
    EXPECT_FALSE(anfang.Zelle(0, 0, 0).Belegt);
    EXPECT_EQ(anfang.Zelle(0, 0, 1).Datum, MinDatum);
    EXPECT_EQ(anfang.Woche(0, 0), 1);
    const TRaster ende = Raster(MaxDatum, 184, 155);  // 31.12.9999 is a Friday
    EXPECT_EQ(ende.ErsterMonat(), (TMonat{9999, 12}));
    int zeile = -1, spalte = -1, i = -1;
    ASSERT_TRUE(ende.ZelleVon(MaxDatum, i, zeile, spalte));
    EXPECT_EQ(spalte, 4);
    EXPECT_FALSE(ende.Zelle(0, zeile, spalte + 1).Belegt);
}

TEST(MonatsKalenderRaster,
     RiesigeFlaecheZeigtNurMonateDerJahreEinsBisNeuntausendneunhundertneunundneunzig) {
    constexpr int Gross = 2147483647;
    struct Fall {
        int breite, hoehe;
        int spalten;  // expected
    };
    const Fall faelle[] = {
        {Gross, 300, TRaster::MonateImBereich},  // one row with room for all months
        {Gross, Gross, TRaster::MonateImBereich},
        {300, Gross, 1},
        {32767, Gross, 176},  // (32767 - 8 + 10) / 186
        {16777215, 16777215, 90200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe);
        const TRaster r = Raster(Wert(2024, 2, 5), f.breite, f.hoehe);
        EXPECT_EQ(r.Spalten(), f.spalten);
        EXPECT_LE(r.Anzahl(), TRaster::MonateImBereich);
        // Every place holds a month of the range, the first at least January 1,
        // the last at most December 9999, and every rectangle lies in the area.
        const TMonat erster = r.ErsterMonat();
        const TMonat letzter = r.Monat(r.Anzahl() - 1);
        EXPECT_GE(erster.Jahr * 12 + erster.Monat, 1 * 12 + 1);
        EXPECT_LE(letzter.Jahr * 12 + letzter.Monat, 9999 * 12 + 12);
        EXPECT_GE(letzter.Jahr, 1);
        EXPECT_LE(letzter.Monat, 12);
        const TRaster::TRechteck m = r.MonatsRechteck(r.Anzahl() - 1);
        EXPECT_GE(m.Links, 0);
        EXPECT_GE(m.Oben, 0);
        EXPECT_LE(static_cast<long long>(m.Links) + m.Breite, f.breite);
        EXPECT_LE(static_cast<long long>(m.Oben) + m.Hoehe, f.hoehe);
        EXPECT_EQ(r.MonatsRechteck(r.Anzahl()), TRaster::TRechteck{}) << "no place after it";
        // The selected day is shown and hit where it is shown.
        int i = -1, zeile = -1, spalte = -1;
        ASSERT_TRUE(r.ZelleVon(Wert(2024, 2, 5), i, zeile, spalte));
        const TRaster::TRechteck z = r.ZellRechteck(i, zeile, spalte);
        const TRaster::TTreffer t = r.Treffer(z.Links + 1, z.Oben + 1);
        EXPECT_EQ(t.Art, TArt::Tag);
        EXPECT_EQ(t.Datum, Wert(2024, 2, 5));
    }
}

TEST(MonatsKalenderRaster, WochennummernDerZeilen) {
    // December 2020 and January 2021: ISO week 53 runs over the new year.
    const TRaster iso = Raster(Wert(2020, 12, 1), 370, 155);
    const int dezember[] = {49, 50, 51, 52, 53, 0};  // row 5 holds nothing: January is beside
    const int januar[] = {53, 1, 2, 3, 4, 5};        // rows 0 and 5 hold January days
    for (int zeile = 0; zeile < 6; ++zeile) {
        EXPECT_EQ(iso.Woche(0, zeile), dezember[zeile]) << zeile;
        EXPECT_EQ(iso.Woche(1, zeile), januar[zeile]) << zeile;
    }
    // Sunday first: the week of 1 January is week 1, also in December.
    const TRaster usa = Raster(Wert(2021, 12, 1), 370, 155, Usa);
    EXPECT_EQ(usa.Woche(0, 4), 1);  // 26.12.2021 .. 1.1.2022
    EXPECT_EQ(usa.Woche(1, 0), 1);
    EXPECT_EQ(usa.Woche(1, 1), 2);
    EXPECT_EQ(usa.Woche(1, 5), 6);  // 30 and 31 January, then February grey
}

TEST(MonatsKalenderRaster, Treffer) {
    const TRaster r = Raster(Wert(2024, 2, 5), 370, 294);  // February to May 2024
    struct Fall {
        int x, y;
        TArt art;
        TDate datum;
        int monat;
    };
    const TRaster::TRechteck zelle = r.ZellRechteck(3, 2, 1);  // Tuesday 14 May
    const TRaster::TRechteck pfeil = r.PfeilRechteck(true);
    const Fall faelle[] = {
        {5, 5, TArt::Zurueck, 0, -1},
        {pfeil.Links, pfeil.Oben + pfeil.Hoehe - 1, TArt::Vor, 0, -1},
        {pfeil.Links - 1, pfeil.Oben, TArt::Titel, 0, 1},
        {100, 10, TArt::Titel, 0, 0},
        {zelle.Links, zelle.Oben, TArt::Tag, Wert(2024, 5, 14), 3},
        {zelle.Links + 21, zelle.Oben + 14, TArt::Tag, Wert(2024, 5, 14), 3},
        {zelle.Links - 1, zelle.Oben, TArt::Tag, Wert(2024, 5, 13), 3},
        {26, 43, TArt::Tag, Wert(2024, 1, 29), 0},        // grey, before February
        {26 + 5 * 22, 43 + 5 * 15, TArt::Nichts, 0, -1},  // blank after February
        {5, 50, TArt::Nichts, 0, -1},                     // week-number column
        {26, 30, TArt::Nichts, 0, -1},                    // weekday header
        {182, 50, TArt::Nichts, 0, -1},                   // between two months
        {10, 280, TArt::Heute, 0, -1},
        {369, 293, TArt::Nichts, 0, -1},
        {-1, 10, TArt::Nichts, 0, -1},
    };
    for (const Fall& f : faelle) {
        const TRaster::TTreffer t = r.Treffer(f.x, f.y);
        EXPECT_EQ(t.Art, f.art) << f.x << "," << f.y;
        if (f.art == TArt::Tag) {
            EXPECT_EQ(t.Datum, f.datum) << f.x << "," << f.y;
        }
        if (f.monat >= 0) {
            EXPECT_EQ(t.Monat, f.monat) << f.x << "," << f.y;
        }
    }
}

TEST(MonatsKalenderRaster, BlaetternLaesstDieAuswahlUndHaeltAnDenEnden) {
    TRaster r = Raster(Wert(2024, 2, 5), 370, 155);
    EXPECT_TRUE(r.Blaettern(1));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2024, 3}));
    EXPECT_EQ(r.Auswahl(), Wert(2024, 2, 5));  // out of view now
    EXPECT_TRUE(r.Blaettern(-13));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2023, 2}));

    TRaster anfang = Raster(Wert(1, 2, 3), 370, 155);
    EXPECT_TRUE(anfang.Blaettern(-1));
    EXPECT_EQ(anfang.ErsterMonat(), (TMonat{1, 1}));
    EXPECT_FALSE(anfang.Blaettern(-1));
    TRaster ende = Raster(Wert(9999, 12, 3), 370, 155);
    EXPECT_EQ(ende.ErsterMonat(), (TMonat{9999, 11}));  // two months: December is the last
    EXPECT_FALSE(ende.Blaettern(1));
}

// A month's index stays the same while the months scroll: screen readers
// keep one table per month by it.
TEST(MonatsKalenderRaster, MonatsindexFolgtDemMonatUndNichtDerSicht) {
    EXPECT_EQ(TRaster::IndexVon(Wert(2024, 2, 29)), 2024 * 12 + 1);
    EXPECT_EQ(TRaster::IndexVon(Wert(1, 1, 1)), 12);
    for (const TDate datum : {Wert(1, 1, 1), Wert(2024, 2, 5), Wert(9999, 12, 31)}) {
        const TMonat m = TRaster::MonatVon(TRaster::IndexVon(datum));
        EXPECT_EQ(TRaster::IndexVon(Wert(m.Jahr, static_cast<unsigned>(m.Monat), 1)),
                  TRaster::IndexVon(datum));
    }
    TRaster r = Raster(Wert(2024, 2, 5), 370, 155);
    EXPECT_EQ(TRaster::MonatVon(r.ErsterMonatsIndex()), r.ErsterMonat());
    ASSERT_TRUE(r.Blaettern(3));
    EXPECT_EQ(r.ErsterMonatsIndex(), TRaster::IndexVon(Wert(2024, 5, 1)));
    EXPECT_EQ(TRaster::MonatVon(r.ErsterMonatsIndex() + 1), r.Monat(1));
}

struct Tastenfall {
    TDate von;
    TTaste taste;
    TDate nach;
    TMonat erster;  // first shown month afterwards (three shown, from the start's month)
};

TEST(MonatsKalenderRaster, TastenBewegenDieAuswahlUndDieSichtFolgt) {
    const Tastenfall faelle[] = {
        {Wert(2024, 2, 1), TTaste::Links, Wert(2024, 1, 31), {2024, 1}},
        {Wert(2024, 2, 29), TTaste::Rechts, Wert(2024, 3, 1), {2024, 2}},
        {Wert(2024, 2, 5), TTaste::Hoch, Wert(2024, 1, 29), {2024, 1}},
        {Wert(2024, 2, 5), TTaste::Runter, Wert(2024, 2, 12), {2024, 2}},
        {Wert(2024, 2, 29), TTaste::SeiteRunter, Wert(2024, 3, 29), {2024, 2}},
        {Wert(2024, 1, 31), TTaste::SeiteRunter, Wert(2024, 2, 29), {2024, 1}},
        {Wert(2024, 3, 31), TTaste::SeiteHoch, Wert(2024, 2, 29), {2024, 2}},
        {Wert(2024, 2, 29), TTaste::JahrVor, Wert(2025, 2, 28), {2024, 12}},
        {Wert(2024, 2, 29), TTaste::JahrZurueck, Wert(2023, 2, 28), {2023, 2}},
        {Wert(2024, 2, 17), TTaste::Monatsanfang, Wert(2024, 2, 1), {2024, 2}},
        {Wert(2024, 2, 17), TTaste::Monatsende, Wert(2024, 2, 29), {2024, 2}},
        {Wert(2024, 2, 17), TTaste::Anzeigeanfang, Wert(2024, 2, 1), {2024, 2}},
        {Wert(2024, 2, 17), TTaste::Anzeigeende, Wert(2024, 4, 30), {2024, 2}},
        // The range's ends stop the keys.
        {MinDatum, TTaste::Links, MinDatum, {1, 1}},
        {MinDatum, TTaste::Hoch, MinDatum, {1, 1}},
        {Wert(1, 1, 15), TTaste::SeiteHoch, Wert(1, 1, 15), {1, 1}},
        {MaxDatum, TTaste::Rechts, MaxDatum, {9999, 10}},
        {Wert(9999, 12, 30), TTaste::Runter, MaxDatum, {9999, 10}},
        {Wert(9999, 3, 31), TTaste::JahrVor, Wert(9999, 3, 31), {9999, 3}},
    };
    for (const Tastenfall& f : faelle) {
        TRaster r = Raster(f.von, 556, 155);
        ASSERT_EQ(r.Anzahl(), 3);
        r.Taste(f.taste);
        EXPECT_EQ(r.Auswahl(), f.nach) << static_cast<int>(f.taste) << " von " << f.von;
        EXPECT_EQ(r.ErsterMonat(), f.erster) << static_cast<int>(f.taste) << " von " << f.von;
    }
}

TEST(MonatsKalenderRaster, AuswahlRolltSoWenigWieNoetig) {
    TRaster r = Raster(Wert(2024, 5, 10), 556, 155);  // May to July
    r.Auswaehlen(Wert(2024, 7, 31) + 0.5);
    EXPECT_EQ(r.Auswahl(), Wert(2024, 7, 31));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2024, 5}));
    r.Auswaehlen(Wert(2024, 9, 1));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2024, 7}));  // September the last
    r.Auswaehlen(Wert(2023, 12, 24));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2023, 12}));  // December the first
    // A smaller area keeps the selection in view.
    r.Auswaehlen(Wert(2024, 2, 2));
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2023, 12}));
    r.SetGroesse(184, 155);
    EXPECT_EQ(r.ErsterMonat(), (TMonat{2024, 2}));
}

// The control's week numbers (the locale's ISO weeks) and the main window's
// Kalenderwoche agree on every day of 1900..2100, except where the main
// window's rule shows 1 for a week 53 or for the previous year's last week.
TEST(MonatsKalenderRaster, WochennummernStimmenMitKalenderwocheUeberein) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    const TWochenregel deutsch = WochenregelAusLocale("de_DE.UTF-8");
    ASSERT_EQ(deutsch, Deutsch);

    TRaster r = Raster(Wert(1900, 1, 1), 184, 155, deutsch);
    ASSERT_EQ(r.Anzahl(), 1);
    int gleich = 0, woche53 = 0, vorjahr = 0;
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        for (int monat = 1; monat <= 12; ++monat) {
            ASSERT_EQ(r.ErsterMonat(), (TMonat{jahr, monat}));
            for (int zeile = 0; zeile < 6; ++zeile) {
                const int woche = r.Woche(0, zeile);
                for (int spalte = 0; spalte < 7; ++spalte) {
                    const TRaster::TTagZelle z = r.Zelle(0, zeile, spalte);
                    if (!z.Belegt || z.Grau) continue;
                    const int kw = Kalenderwoche(z.Datum);
                    if (woche == 53) {
                        EXPECT_EQ(kw, 1) << z.Datum;
                        ++woche53;
                    } else if (monat == 1 && woche >= 52) {
                        EXPECT_EQ(kw, 1) << z.Datum;  // the previous year's last week
                        ++vorjahr;
                    } else {
                        ASSERT_EQ(kw, woche) << z.Datum;
                        ++gleich;
                    }
                }
            }
            r.Blaettern(1);
        }
    }
    // Every day of the 201 years was compared, and both exceptions occurred.
    EXPECT_EQ(gleich + woche53 + vorjahr, static_cast<int>(Wert(2101, 1, 1) - Wert(1900, 1, 1)));
    EXPECT_GT(woche53, 0);
    EXPECT_GT(vorjahr, 0);
}

// At a desktop's scale factor the rectangles come in device pixels: the
// logical layout's edges rounded (worked out here from the layout at a ratio
// of 1), so that a month's cells touch without gap or overlap; the lines under
// the weekday names and beside the week numbers are as wide as a logical pixel
// rounded and span the day cells; points still hit in logical pixels.
TEST(MonatsKalenderRaster, BeiEinemSkalenfaktorRechteckeInGeraetepixelnTrefferLogisch) {
    const TRaster logisch = Raster(Wert(2024, 11, 20), 726, 510);
    for (const double v : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << v);
        TRaster r = logisch;
        r.SetPixelVerhaeltnis(v);
        const auto geraet = [v](int x) { return static_cast<int>(std::lround(x * v)); };
        const auto gerundet = [&](const TRaster::TRechteck& l) {
            return TRaster::TRechteck{geraet(l.Links), geraet(l.Oben),
                                      geraet(l.Links + l.Breite) - geraet(l.Links),
                                      geraet(l.Oben + l.Hoehe) - geraet(l.Oben)};
        };
        const int strich = std::max(1, geraet(1));
        ASSERT_EQ(r.Anzahl(), logisch.Anzahl());  // the layout does not change
        EXPECT_EQ(r.HeuteRechteck(), gerundet(logisch.HeuteRechteck()));
        EXPECT_EQ(r.PfeilRechteck(true), gerundet(logisch.PfeilRechteck(true)));
        for (int i = 0; i < r.Anzahl(); ++i) {
            EXPECT_EQ(r.MonatsRechteck(i), gerundet(logisch.MonatsRechteck(i)));
            EXPECT_EQ(r.TitelRechteck(i), gerundet(logisch.TitelRechteck(i)));
            for (int zeile = 0; zeile < 6; ++zeile) {
                EXPECT_EQ(r.WochenRechteck(i, zeile), gerundet(logisch.WochenRechteck(i, zeile)));
                EXPECT_EQ(r.WochenRechteck(i, zeile).Rechts(), r.ZellRechteck(i, zeile, 0).Links);
                for (int spalte = 0; spalte < 7; ++spalte) {
                    const TRaster::TRechteck z = r.ZellRechteck(i, zeile, spalte);
                    EXPECT_EQ(z, gerundet(logisch.ZellRechteck(i, zeile, spalte)));
                    if (spalte < 6) {
                        EXPECT_EQ(z.Rechts(), r.ZellRechteck(i, zeile, spalte + 1).Links);
                    }
                    if (zeile < 5) {
                        EXPECT_EQ(z.Unten(), r.ZellRechteck(i, zeile + 1, spalte).Oben);
                    }
                    // The middle of the logical cell hits its day at any ratio.
                    const TRaster::TRechteck l = logisch.ZellRechteck(i, zeile, spalte);
                    const TRaster::TTreffer t =
                        r.Treffer(l.Links + l.Breite / 2, l.Oben + l.Hoehe / 2);
                    const TRaster::TTagZelle tag = r.Zelle(i, zeile, spalte);
                    EXPECT_EQ(t.Art, tag.Belegt ? TArt::Tag : TArt::Nichts);
                    if (tag.Belegt) {
                        EXPECT_EQ(t.Datum, tag.Datum);
                    }
                }
            }
            const TRaster::TRechteck erste = r.ZellRechteck(i, 0, 0);
            const TRaster::TRechteck letzte = r.ZellRechteck(i, 5, 6);
            EXPECT_EQ(
                r.KopfLinie(i),
                (TRaster::TRechteck{erste.Links, geraet(logisch.ZellRechteck(i, 0, 0).Oben - 2),
                                    letzte.Rechts() - erste.Links, strich}));
            EXPECT_EQ(r.WochenLinie(i),
                      (TRaster::TRechteck{geraet(logisch.ZellRechteck(i, 0, 0).Links - 2),
                                          erste.Oben, strich, letzte.Unten() - erste.Oben}));
        }
        // The mark in the today line: a day cell's size, 4 from the line's left edge.
        const TRaster::TRechteck zeile = logisch.HeuteRechteck();
        EXPECT_EQ(r.HeuteMarke(), gerundet({zeile.Links + 4, zeile.Oben + (18 - 15) / 2, 22, 15}));
    }
    TRaster ohne = Raster(Wert(2024, 11, 20), 726, 510, Deutsch, false);
    EXPECT_EQ(ohne.WochenLinie(0), TRaster::TRechteck{});
}

// Every day shown across a year's end names the holiday of its date as the
// years' lists of the choice give it; each holiday of the shown months is
// found, and without a choice (or with an unknown code) none is.
TEST(MonatsKalenderRaster, FeiertageDerGezeigtenTage) {
    for (const char* code : {"BY", "HH", "", "XX"}) {
        TRaster r = Raster(Wert(2024, 11, 20), 1920, 1080);
        r.SetFeiertage(code);
        std::set<TDate> erwartet;
        for (int jahr = r.Monat(0).Jahr; jahr <= r.Monat(r.Anzahl() - 1).Jahr; ++jahr) {
            for (const TFeiertag& t : FeiertageImJahr(jahr, code)) erwartet.insert(t.Datum);
        }
        std::set<TDate> gefunden;
        for (int i = 0; i < r.Anzahl(); ++i) {
            for (int zeile = 0; zeile < TRaster::Wochenzeilen; ++zeile) {
                for (int spalte = 0; spalte < TRaster::Tagesspalten; ++spalte) {
                    const TRaster::TTagZelle z = r.Zelle(i, zeile, spalte);
                    if (!z.Belegt || z.Grau) continue;
                    EXPECT_EQ(!r.Feiertag(z.Datum).empty(), erwartet.count(z.Datum) == 1)
                        << code << " " << z.Datum;
                    if (!r.Feiertag(z.Datum).empty()) gefunden.insert(z.Datum);
                }
            }
        }
        const TDate von = Wert(r.Monat(0).Jahr, static_cast<unsigned>(r.Monat(0).Monat), 1);
        const TRaster::TMonat letzter = r.Monat(r.Anzahl() - 1);
        const TDate bis = Wert(letzter.Jahr, static_cast<unsigned>(letzter.Monat),
                               static_cast<unsigned>(TageImMonat(letzter.Jahr, letzter.Monat)));
        std::set<TDate> gezeigt;
        for (const TDate d : erwartet) {
            if (d >= von && d <= bis) gezeigt.insert(d);
        }
        EXPECT_EQ(gefunden, gezeigt) << code;
        EXPECT_EQ(gefunden.empty(), std::string_view(code) == "" || std::string_view(code) == "XX")
            << code;
    }
}

}  // namespace
