// The month grid's arithmetic, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "tests/dates/TestHilfen.h"
#include "ui/grids/KalenderRaster.h"

namespace {

using TZelle = TKalenderRaster::TZelle;
using TZug = TKalenderRaster::TZug;

using testhilfen::CodierMeldung;
using testhilfen::D;

class KalenderRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
        UhrSetzen([] { return TLokaleZeit{2024, 2, 5, 10, 30, 0, 0}; });
    }
    void TearDown() override {
        UhrSetzen({});
        DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    }
};

// The cell of a day by the calendar itself (std::chrono), not by the grid's
// arithmetic: the column of its weekday counted from Monday, and the week row
// counted from the row of day 1.
TZelle ZelleNachKalender(int jahr, int monat, int tag) {
    using namespace std::chrono;
    const auto spalte = [&](int t) {
        const year_month_day ymd{year{jahr}, month{static_cast<unsigned>(monat)},
                                 day{static_cast<unsigned>(t)}};
        return static_cast<int>((weekday{sys_days{ymd}}.c_encoding() + 6) % 7);
    };
    return {spalte(tag), (spalte(1) + tag - 1) / 7 + 1};
}

// All 42 week cells in reading order: what each shows.
std::vector<int> Wochenzellen(const TKalenderRaster& raster) {
    std::vector<int> tage;
    for (int zeile = 1; zeile <= 6; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte)
            tage.push_back(raster.TagInZelle({spalte, zeile}));
    }
    return tage;
}

TEST_F(KalenderRasterTest, BeginntAufHeuteMitMontagZuerst) {
    const TKalenderRaster raster;
    EXPECT_EQ(raster.Datum(), D(2024, 2, 5));
    EXPECT_EQ(raster.StartOfWeek(), 1);
}

TEST_F(KalenderRasterTest, VerwirftDieUhrzeitUndWeistDatenAusserhalbAb) {
    const TKalenderRaster raster(D(2024, 2, 5) + 0.75);
    EXPECT_EQ(raster.Datum(), D(2024, 2, 5));
    EXPECT_EQ(raster.Day(), 5);
    EXPECT_THROW(TKalenderRaster{MinDatum - 1}, EConvertError);
    EXPECT_THROW(TKalenderRaster{MaxDatum + 1}, EConvertError);
}

struct Monatsbild {
    int jahr, monat;
    int wochenbeginn;
    TZelle erster;  // where day 1 stands
    int letzter;    // days in the month
    TZelle letzteZelle;
    int leereZeilenUnten;  // week rows without any day at the bottom
};

void PrintTo(const Monatsbild& m, std::ostream* os) {
    *os << m.monat << "/" << m.jahr << " from weekday " << m.wochenbeginn;
}

class Monatsbilder : public KalenderRasterTest, public ::testing::WithParamInterface<Monatsbild> {};

TEST_P(Monatsbilder, TageFolgenDemErstenInLeserichtung) {
    const Monatsbild& m = GetParam();
    const TKalenderRaster raster(D(m.jahr, m.monat, 10), m.wochenbeginn);
    EXPECT_EQ(raster.TageImMonat(), m.letzter);
    EXPECT_EQ(raster.TagInZelle(m.erster), 1);
    EXPECT_EQ(raster.TagInZelle(m.letzteZelle), m.letzter);

    // Blank cells, then 1..last without a gap, then blank cells.
    const std::vector<int> tage = Wochenzellen(raster);
    const int vorne = m.erster.Spalte + 7 * (m.erster.Zeile - 1);
    for (int i = 0; i < 42; ++i) {
        const int erwartet = (i >= vorne && i < vorne + m.letzter) ? i - vorne + 1 : 0;
        EXPECT_EQ(tage[static_cast<std::size_t>(i)], erwartet) << "cell " << i;
    }
    for (int zeile = 7 - m.leereZeilenUnten; zeile <= 6; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            EXPECT_EQ(raster.ZellText({spalte, zeile}), "") << spalte << "," << zeile;
        }
    }
    EXPECT_EQ(raster.Versatz(), 1 - m.erster.Spalte);
}

INSTANTIATE_TEST_SUITE_P(KalenderRaster, Monatsbilder,
                         ::testing::Values(
                             // Begins on a Sunday: six blanks first, the 30th alone under Monday.
                             Monatsbild{2024, 9, 1, {6, 1}, 30, {0, 6}, 0},
                             // Begins on a Monday, 28 days: exactly four rows.
                             Monatsbild{2021, 2, 1, {0, 1}, 28, {6, 4}, 2},
                             // Begins on a Thursday; leap day under Thursday again.
                             Monatsbild{2024, 2, 1, {3, 1}, 29, {3, 5}, 1},
                             // 31 days from a Saturday: runs into row 6.
                             Monatsbild{2023, 7, 1, {5, 1}, 31, {0, 6}, 0},
                             // Sunday first: 1 September 2024 in the first column.
                             Monatsbild{2024, 9, 0, {0, 1}, 30, {1, 5}, 1},
                             // Sunday first, a month beginning on Saturday lies in the last column.
                             Monatsbild{2023, 7, 0, {6, 1}, 31, {1, 6}, 0},
                             // The first and the last month of the range.
                             Monatsbild{1, 1, 1, {0, 1}, 31, {2, 5}, 1},
                             Monatsbild{9999, 12, 1, {2, 1}, 31, {4, 5}, 1}));

TEST_F(KalenderRasterTest, KopfZeigtKurznamenAbDemWochentagDerErstenSpalte) {
    const std::array<const char*, 7> abMontag = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const std::array<const char*, 7> abSonntag = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    TKalenderRaster raster(D(2024, 2, 5));
    for (int spalte = 0; spalte < 7; ++spalte) {
        EXPECT_EQ(raster.ZellText({spalte, 0}), abMontag[static_cast<std::size_t>(spalte)]);
    }
    raster.SetStartOfWeek(0);
    for (int spalte = 0; spalte < 7; ++spalte) {
        EXPECT_EQ(raster.KopfText(spalte), abSonntag[static_cast<std::size_t>(spalte)]);
    }
}

TEST_F(KalenderRasterTest, KopfFolgtDenLocaleEinstellungen) {
    TDatumseinstellungen englisch = TDatumseinstellungen::Rueckfall();
    englisch.KurzeTagesnamen = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    DatumseinstellungenSetzen(englisch);
    const TKalenderRaster raster(D(2024, 2, 5));
    EXPECT_EQ(raster.KopfText(0), "Mon");
    EXPECT_EQ(raster.KopfText(5), "Sat");
    EXPECT_EQ(raster.KopfText(6), "Sun");
}

TEST_F(KalenderRasterTest, UngueltigerWochenbeginnWirdUebergangen) {
    TKalenderRaster raster(D(2024, 9, 1));
    for (const int falsch : {-1, 7, 100}) {
        raster.SetStartOfWeek(falsch);
        EXPECT_EQ(raster.StartOfWeek(), 1);
    }
    EXPECT_EQ(raster.TagInZelle({6, 1}), 1);
}

TEST_F(KalenderRasterTest, KopfUndZellenAusserhalbZeigenKeinenTag) {
    const TKalenderRaster raster(D(2021, 2, 10));
    for (const TZelle z :
         {TZelle{0, 0}, TZelle{-1, 1}, TZelle{7, 1}, TZelle{0, 7}, TZelle{3, -1}}) {
        EXPECT_EQ(raster.TagInZelle(z), 0) << z.Spalte << "," << z.Zeile;
    }
    EXPECT_EQ(raster.ZellText({7, 0}), "");
}

struct Auswahl {
    int jahr, monat, tag;
    TZelle zelle;
};

void PrintTo(const Auswahl& a, std::ostream* os) {
    *os << a.tag << "." << a.monat << "." << a.jahr;
}

class SelektierteZelle : public KalenderRasterTest,
                         public ::testing::WithParamInterface<Auswahl> {};

TEST_P(SelektierteZelle, IstDieZelleDesTages) {
    const Auswahl& a = GetParam();
    const TKalenderRaster raster(D(a.jahr, a.monat, a.tag));
    EXPECT_EQ(raster.Selektiert(), a.zelle);
    EXPECT_EQ(raster.TagInZelle(raster.Selektiert()), a.tag);
    EXPECT_EQ(raster.ZellText(a.zelle), std::to_string(a.tag));
}

INSTANTIATE_TEST_SUITE_P(KalenderRaster, SelektierteZelle,
                         ::testing::Values(Auswahl{2024, 2, 5, {0, 2}}, Auswahl{2024, 2, 1, {3, 1}},
                                           Auswahl{2024, 2, 29, {3, 5}},
                                           Auswahl{2024, 9, 1, {6, 1}},
                                           Auswahl{2024, 9, 30, {0, 6}},
                                           Auswahl{2021, 2, 28, {6, 4}}));

TEST_F(KalenderRasterTest, JederTagLiegtInDerZelleSeinesWochentagsUndZeigtSichDort) {
    for (const auto& [jahr, monat] : {std::pair{2024, 9}, std::pair{2021, 2}, std::pair{2024, 2},
                                      std::pair{2023, 7}, std::pair{1, 1}, std::pair{9999, 12}}) {
        const TKalenderRaster raster(D(jahr, monat, 15));
        for (int tag = 1; tag <= raster.TageImMonat(); ++tag) {
            EXPECT_EQ(raster.ZelleVonTag(tag), ZelleNachKalender(jahr, monat, tag))
                << tag << "." << monat << "." << jahr;
            EXPECT_EQ(raster.TagInZelle(ZelleNachKalender(jahr, monat, tag)), tag);
        }
    }
}

// --- month steps ---

struct Monatsschritt {
    int jahr, monat, tag;
    int schritt;
    int neuesJahr, neuerMonat, neuerTag;
};

void PrintTo(const Monatsschritt& s, std::ostream* os) {
    *os << s.tag << "." << s.monat << "." << s.jahr << (s.schritt < 0 ? " back" : " forward");
}

class Monatsschritte : public KalenderRasterTest,
                       public ::testing::WithParamInterface<Monatsschritt> {};

TEST_P(Monatsschritte, BehaltenDenTagOderDenLetztenDesNeuenMonats) {
    const Monatsschritt& s = GetParam();
    TKalenderRaster raster(D(s.jahr, s.monat, s.tag));
    raster.MonatSchritt(s.schritt);
    EXPECT_EQ(raster.Datum(), D(s.neuesJahr, s.neuerMonat, s.neuerTag));
    EXPECT_EQ(raster.Year(), s.neuesJahr);
    EXPECT_EQ(raster.Month(), s.neuerMonat);
    EXPECT_EQ(raster.Day(), s.neuerTag);
    EXPECT_EQ(raster.Selektiert(), ZelleNachKalender(s.neuesJahr, s.neuerMonat, s.neuerTag));
}

INSTANTIATE_TEST_SUITE_P(KalenderRaster, Monatsschritte,
                         ::testing::Values(Monatsschritt{2023, 3, 31, -1, 2023, 2, 28},
                                           Monatsschritt{2024, 3, 31, -1, 2024, 2, 29},
                                           Monatsschritt{2024, 1, 31, +1, 2024, 2, 29},
                                           Monatsschritt{2024, 2, 29, +1, 2024, 3, 29},
                                           Monatsschritt{2023, 1, 31, +1, 2023, 2, 28},
                                           Monatsschritt{2024, 5, 31, +1, 2024, 6, 30},
                                           Monatsschritt{2024, 7, 31, -1, 2024, 6, 30},
                                           Monatsschritt{2023, 12, 31, +1, 2024, 1, 31},
                                           Monatsschritt{2024, 6, 30, +1, 2024, 7, 30},
                                           Monatsschritt{1, 2, 1, -1, 1, 1, 1},
                                           Monatsschritt{9999, 11, 30, +1, 9999, 12, 30}));

TEST_F(KalenderRasterTest, MonatZurueckAusDemJanuarBehaeltDenTagImDezember) {
    for (int tag = 1; tag <= 31; ++tag) {
        TKalenderRaster raster(D(2024, 1, tag));
        raster.MonatSchritt(-1);
        EXPECT_EQ(raster.Datum(), D(2023, 12, tag)) << tag;
    }
}

TEST_F(KalenderRasterTest, MonatsschrittUeberDenBereichWirftUndBehaeltDasDatum) {
    struct Fall {
        TDate datum;
        int schritt;
    };
    for (const Fall f : {Fall{D(1, 1, 1), -1}, Fall{D(1, 1, 31), -1}, Fall{D(9999, 12, 1), +1},
                         Fall{D(9999, 12, 31), +1}}) {
        TKalenderRaster raster(f.datum);
        const TZelle vorher = raster.Selektiert();
        try {
            raster.MonatSchritt(f.schritt);
            ADD_FAILURE() << "no error for " << f.datum;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), CodierMeldung);
        }
        EXPECT_EQ(raster.Datum(), f.datum);
        EXPECT_EQ(raster.Selektiert(), vorher);
    }
}

// --- Year, Month, Day ---

enum class Teil { Jahr, Monat, Tag };

struct Setzung {
    int jahr, monat, tag;  // before
    Teil teil;
    int wert;
    enum { Ignoriert, Geaendert, Fehler } ergebnis;
    int neuesJahr = 0, neuerMonat = 0, neuerTag = 0;
};

void PrintTo(const Setzung& s, std::ostream* os) {
    const char* namen[] = {"Year", "Month", "Day"};
    *os << s.tag << "." << s.monat << "." << s.jahr << ", " << namen[static_cast<int>(s.teil)]
        << " := " << s.wert;
}

bool Setzen(TKalenderRaster& raster, Teil teil, int wert) {
    switch (teil) {
        case Teil::Jahr:
            return raster.SetYear(wert);
        case Teil::Monat:
            return raster.SetMonth(wert);
        case Teil::Tag:
            return raster.SetDay(wert);
    }
    return false;
}

class Setzungen : public KalenderRasterTest, public ::testing::WithParamInterface<Setzung> {};

TEST_P(Setzungen, WerdenUebergangenAbgewiesenOderAngewandt) {
    const Setzung& s = GetParam();
    const TDate vorher = D(s.jahr, s.monat, s.tag);
    TKalenderRaster raster(vorher);
    switch (s.ergebnis) {
        case Setzung::Ignoriert:
            EXPECT_FALSE(Setzen(raster, s.teil, s.wert));
            EXPECT_EQ(raster.Datum(), vorher);
            break;
        case Setzung::Fehler:
            try {
                Setzen(raster, s.teil, s.wert);
                ADD_FAILURE() << "no error for " << s.wert;
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), CodierMeldung);
            }
            EXPECT_EQ(raster.Datum(), vorher);
            EXPECT_EQ(raster.Year(), s.jahr);
            EXPECT_EQ(raster.Month(), s.monat);
            EXPECT_EQ(raster.Day(), s.tag);
            break;
        case Setzung::Geaendert:
            EXPECT_TRUE(Setzen(raster, s.teil, s.wert));
            EXPECT_EQ(raster.Datum(), D(s.neuesJahr, s.neuerMonat, s.neuerTag));
            EXPECT_EQ(raster.Selektiert(),
                      ZelleNachKalender(s.neuesJahr, s.neuerMonat, s.neuerTag));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    KalenderRaster, Setzungen,
    ::testing::Values(
        // Year: below 1 and the same year are ignored; there is no upper check,
        // so large years fail in the date core, also those beyond 16 bits.
        Setzung{2024, 2, 5, Teil::Jahr, 0, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Jahr, -2024, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Jahr, 2024, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Jahr, 1945, Setzung::Geaendert, 1945, 2, 5},
        Setzung{2024, 2, 5, Teil::Jahr, 1, Setzung::Geaendert, 1, 2, 5},
        Setzung{2024, 2, 5, Teil::Jahr, 9999, Setzung::Geaendert, 9999, 2, 5},
        Setzung{2024, 2, 5, Teil::Jahr, 10000, Setzung::Fehler},
        Setzung{2024, 2, 5, Teil::Jahr, 65535, Setzung::Fehler},
        Setzung{2024, 2, 5, Teil::Jahr, 65536, Setzung::Fehler},
        Setzung{2024, 2, 5, Teil::Jahr, 70000, Setzung::Fehler},
        // 65536 + 1945 would be 1945 in 16 bits.
        Setzung{2024, 2, 5, Teil::Jahr, 67481, Setzung::Fehler},
        Setzung{2024, 2, 29, Teil::Jahr, 2023, Setzung::Fehler},
        Setzung{2024, 2, 29, Teil::Jahr, 2020, Setzung::Geaendert, 2020, 2, 29},
        // Month: below 1, above 12 and the same month are ignored.
        Setzung{2024, 2, 5, Teil::Monat, 0, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Monat, 13, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Monat, 2, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Monat, 12, Setzung::Geaendert, 2024, 12, 5},
        Setzung{2024, 1, 31, Teil::Monat, 2, Setzung::Fehler},
        Setzung{2024, 3, 31, Teil::Monat, 4, Setzung::Fehler},
        Setzung{2024, 1, 31, Teil::Monat, 3, Setzung::Geaendert, 2024, 3, 31},
        // Day: checked against the current month before the change.
        Setzung{2024, 2, 5, Teil::Tag, 0, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Tag, 5, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Tag, 30, Setzung::Ignoriert},
        Setzung{2023, 2, 5, Teil::Tag, 29, Setzung::Ignoriert},
        Setzung{2024, 4, 5, Teil::Tag, 31, Setzung::Ignoriert},
        Setzung{2024, 2, 5, Teil::Tag, 29, Setzung::Geaendert, 2024, 2, 29},
        Setzung{2024, 2, 5, Teil::Tag, 1, Setzung::Geaendert, 2024, 2, 1}));

// --- keys and wheel ---

struct Bewegung {
    int jahr, monat;
    int vonTag;
    TZug zug;
    int nachTag;  // vonTag again when refused
};

void PrintTo(const Bewegung& b, std::ostream* os) {
    *os << b.vonTag << "." << b.monat << "." << b.jahr << ", move " << static_cast<int>(b.zug);
}

class Tastenzuege : public KalenderRasterTest, public ::testing::WithParamInterface<Bewegung> {};

TEST_P(Tastenzuege, BewegenImRasterOhneUmbruch) {
    const Bewegung& b = GetParam();
    const TKalenderRaster raster(D(b.jahr, b.monat, b.vonTag));
    const TZelle ziel = raster.Zug(ZelleNachKalender(b.jahr, b.monat, b.vonTag), b.zug);
    // The cell itself, not only the day it shows: a refused move stays put.
    EXPECT_EQ(ziel, ZelleNachKalender(b.jahr, b.monat, b.nachTag));
    EXPECT_EQ(raster.TagInZelle(ziel), b.nachTag);
}

// September 2024: 1 stands alone in row 1 under Sunday, 30 alone in row 6
// under Monday. February 2021 fills rows 1-4.
INSTANTIATE_TEST_SUITE_P(
    KalenderRaster, Tastenzuege,
    ::testing::Values(
        Bewegung{2024, 9, 1, TZug::Links, 1},  // blank
        Bewegung{2024, 9, 1, TZug::Rechts, 1}, Bewegung{2024, 9, 1, TZug::Hoch, 1},
        Bewegung{2024, 9, 1, TZug::Runter, 8}, Bewegung{2024, 9, 2, TZug::Links, 2},  // no wrap
        Bewegung{2024, 9, 8, TZug::Rechts, 8},                                        // no wrap
        Bewegung{2024, 9, 3, TZug::Links, 2}, Bewegung{2024, 9, 3, TZug::Rechts, 4},
        Bewegung{2024, 9, 9, TZug::Hoch, 2}, Bewegung{2024, 9, 23, TZug::Runter, 30},
        Bewegung{2024, 9, 24, TZug::Runter, 24},  // blank
        Bewegung{2024, 9, 30, TZug::Runter, 30}, Bewegung{2024, 9, 11, TZug::Zeilenanfang, 9},
        Bewegung{2024, 9, 11, TZug::Zeilenende, 15}, Bewegung{2024, 9, 1, TZug::Zeilenanfang, 1},
        Bewegung{2024, 9, 30, TZug::Zeilenende, 30}, Bewegung{2024, 9, 15, TZug::Anfang, 15},
        Bewegung{2021, 2, 15, TZug::Anfang, 1}, Bewegung{2024, 9, 15, TZug::Ende, 15},
        Bewegung{2021, 2, 15, TZug::Ende, 15}, Bewegung{2024, 9, 16, TZug::SeiteRunter, 30},
        Bewegung{2024, 9, 17, TZug::SeiteRunter, 17}, Bewegung{2024, 9, 29, TZug::SeiteHoch, 1},
        Bewegung{2024, 9, 28, TZug::SeiteHoch, 28}, Bewegung{2021, 2, 10, TZug::SeiteHoch, 3},
        Bewegung{2021, 2, 10, TZug::SeiteRunter, 10}));  // row 6 blank

TEST_F(KalenderRasterTest, UntereRechteZelleIstImmerLeer) {
    // Even a 31-day month that begins on a Sunday ends in column 1 of row 6.
    for (int monat = 1; monat <= 12; ++monat) {
        const TKalenderRaster raster(D(2024, monat, 1));
        EXPECT_EQ(raster.TagInZelle({6, 6}), 0) << monat;
        const TZelle von = raster.ZelleVonTag(raster.TageImMonat());
        EXPECT_EQ(raster.Zug(von, TZug::Ende), von) << monat;
    }
}

struct Radzug {
    int jahr, monat, vonTag;
    int zeilen;
    int nachTag;
};

void PrintTo(const Radzug& r, std::ostream* os) {
    *os << r.vonTag << "." << r.monat << "." << r.jahr << ", " << r.zeilen << " rows";
}

class Raddrehungen : public KalenderRasterTest, public ::testing::WithParamInterface<Radzug> {};

TEST_P(Raddrehungen, BewegenGanzeWochenzeilenInDenZeilenEinsBisSechs) {
    const Radzug& r = GetParam();
    const TKalenderRaster raster(D(r.jahr, r.monat, r.vonTag));
    EXPECT_EQ(raster.TagInZelle(raster.Rad(raster.Selektiert(), r.zeilen)), r.nachTag);
}

INSTANTIATE_TEST_SUITE_P(KalenderRaster, Raddrehungen,
                         ::testing::Values(Radzug{2024, 9, 1, +1, 8}, Radzug{2024, 9, 8, -1, 1},
                                           Radzug{2024, 9, 2, -1, 2},  // row 1 is blank there
                                           Radzug{2024, 9, 23, +1, 30},
                                           Radzug{2024, 9, 30, +1, 30},  // not below row 6
                                           Radzug{2024, 9, 1, -1, 1},    // not above row 1
                                           Radzug{2024, 9, 25, +1, 25},  // blank below
                                           Radzug{2024, 9, 2, +100, 30},
                                           Radzug{2024, 9, 30, -100, 30}));

// --- geometry ---

struct Flaeche {
    int breite, hoehe;
    double verhaeltnis;
    int linie, spalte, zeile;  // device pixels
};

void PrintTo(const Flaeche& f, std::ostream* os) {
    *os << f.breite << "x" << f.hoehe << "@" << f.verhaeltnis;
}

class KalenderRasterFlaeche : public ::testing::TestWithParam<Flaeche> {};

// Every cell and every line lies on whole device pixels, lines all the same
// width; together they tile the grid from its corner without gap or overlap,
// and every device pixel of it hits the cell it belongs to (a line belonging
// to the cell before it).
TEST_P(KalenderRasterFlaeche, ZellenUndLinienKachelnDieFlaecheInGanzenGeraetepixeln) {
    const Flaeche& f = GetParam();
    TKalenderRaster raster(D(2024, 2, 5));
    raster.SetFlaeche(f.breite, f.hoehe, f.verhaeltnis);
    EXPECT_EQ(raster.Linienbreite(), f.linie);
    EXPECT_EQ(raster.SpaltenBreite(), f.spalte);
    EXPECT_EQ(raster.ZeilenHoehe(), f.zeile);

    const int gesamtB = 7 * f.spalte + 6 * f.linie;
    const int gesamtH = 7 * f.zeile + 6 * f.linie;
    // Not wider than the device pixels the widget has.
    EXPECT_LE(gesamtB, f.breite * f.verhaeltnis + 1e-9);
    EXPECT_LE(gesamtH, f.hoehe * f.verhaeltnis + 1e-9);
    for (int i = 1; i <= 6; ++i) {
        using R = TKalenderRaster::TRechteck;
        EXPECT_EQ(raster.SenkrechteLinie(i),
                  (R{i * f.spalte + (i - 1) * f.linie, 0, f.linie, gesamtH}))
            << i;
        EXPECT_EQ(raster.WaagerechteLinie(i),
                  (R{0, i * f.zeile + (i - 1) * f.linie, gesamtB, f.linie}))
            << i;
    }
    // Which cell owns each device pixel, by walking the rectangles.
    std::vector<int> besitzer(static_cast<std::size_t>(gesamtB * gesamtH), -1);
    for (int zeile = 0; zeile < 7; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            const auto r = raster.ZellRechteck({spalte, zeile});
            EXPECT_EQ(r.Breite, f.spalte);
            EXPECT_EQ(r.Hoehe, f.zeile);
            // The cell, and the line right of it and below it, are its own.
            for (int y = r.Oben; y < std::min(gesamtH, r.Unten() + f.linie); ++y) {
                for (int x = r.Links; x < std::min(gesamtB, r.Rechts() + f.linie); ++x) {
                    auto& b = besitzer[static_cast<std::size_t>(y * gesamtB + x)];
                    EXPECT_EQ(b, -1) << "overlap at " << x << "," << y;
                    b = zeile * 7 + spalte;
                }
            }
        }
    }
    int falsch = 0;
    for (int y = 0; y < gesamtH; ++y) {
        for (int x = 0; x < gesamtB; ++x) {
            const int b = besitzer[static_cast<std::size_t>(y * gesamtB + x)];
            ASSERT_NE(b, -1) << "gap at " << x << "," << y;
            // The middle of the device pixel, in logical pixels.
            TZelle zelle{-1, -1};
            ASSERT_TRUE(
                raster.ZelleBei((x + 0.5) / f.verhaeltnis, (y + 0.5) / f.verhaeltnis, zelle));
            falsch += zelle.Zeile * 7 + zelle.Spalte != b;
        }
    }
    EXPECT_EQ(falsch, 0);
    TZelle zelle;
    EXPECT_FALSE(raster.ZelleBei(-0.5, 3, zelle));
    EXPECT_FALSE(raster.ZelleBei(3, f.hoehe + 1.0, zelle));
}

// At a ratio of 1: (size - 6) div 7 pixels and one-pixel lines; at the others
// a logical pixel's line rounded to whole device pixels.
INSTANTIATE_TEST_SUITE_P(
    KalenderRaster, KalenderRasterFlaeche,
    ::testing::Values(Flaeche{190, 170, 1.0, 1, 26, 23}, Flaeche{82, 82, 1.0, 1, 10, 10},
                      Flaeche{190, 170, 1.25, 1, 33, 29},   // 237 and 212 device pixels
                      Flaeche{190, 170, 1.5, 2, 39, 34},    // 285 and 255
                      Flaeche{190, 170, 1.75, 2, 45, 40},   // 332 and 297
                      Flaeche{190, 170, 2.0, 2, 52, 46}));  // 380 and 340

TEST(KalenderRasterFlaecheLeer, OhnePlatzTrifftKeinPunktEineZelle) {
    TKalenderRaster raster(D(2024, 2, 5));
    raster.SetFlaeche(5, 5, 1.5);
    EXPECT_EQ(raster.SpaltenBreite(), 0);
    TZelle zelle;
    EXPECT_FALSE(raster.ZelleBei(1, 1, zelle));
}

// Each day cell names the holiday that the year's list of the choice holds for
// its date (two on one date joined), every other cell none: for several
// choices and months, one of them a month whose day 1 starts a week row.
TEST_F(KalenderRasterTest, JedeTageszelleNenntDenFeiertagIhresDatums) {
    struct Fall {
        const char* code;
        int jahr, monat;
    };
    const Fall faelle[] = {{"BY", 2024, 12}, {"BE", 2025, 5},  {"DE", 2024, 5},
                           {"SN", 1995, 11}, {"TH", 2019, 9},  {"BY", 2021, 2},
                           {"", 2024, 12},   {"XX", 2024, 12}, {"BY", 1990, 12}};
    for (const Fall& f : faelle) {
        std::map<TDate, std::string> erwartet;
        for (const TFeiertag& t : FeiertageImJahr(f.jahr, f.code)) {
            std::string& name = erwartet[t.Datum];
            name += (name.empty() ? "" : ", ") + std::string(t.Name);
        }
        TKalenderRaster raster(D(f.jahr, f.monat, 1));
        raster.SetFeiertage(f.code);
        int gefunden = 0;
        for (int zeile = 0; zeile < TKalenderRaster::Zeilen; ++zeile) {
            for (int spalte = 0; spalte < TKalenderRaster::Spalten; ++spalte) {
                const TZelle zelle{spalte, zeile};
                const int tag = raster.TagInZelle(zelle);
                const auto it = tag == 0 ? erwartet.end() : erwartet.find(D(f.jahr, f.monat, tag));
                const std::string soll = it == erwartet.end() ? "" : it->second;
                EXPECT_EQ(raster.FeiertagInZelle(zelle), soll)
                    << f.code << " " << f.monat << "/" << f.jahr << " cell " << spalte << ","
                    << zeile;
                gefunden += !soll.empty();
            }
        }
        // The month's holidays, all of them found in cells.
        const auto imMonat = std::count_if(erwartet.begin(), erwartet.end(), [&](const auto& e) {
            return e.first >= D(f.jahr, f.monat, 1) &&
                   e.first <= D(f.jahr, f.monat, TageImMonat(f.jahr, f.monat));
        });
        EXPECT_EQ(gefunden, imMonat) << f.code << " " << f.monat << "/" << f.jahr;
    }
    // The choices with holidays in those months do show some.
    TKalenderRaster dezember(D(2024, 12, 1));
    dezember.SetFeiertage("BY");
    EXPECT_FALSE(dezember.FeiertagInZelle(dezember.ZelleVonTag(25)).empty());
    dezember.SetFeiertage("");
    EXPECT_TRUE(dezember.FeiertagInZelle(dezember.ZelleVonTag(25)).empty());
}

}  // namespace
