// Public holidays by Land and year, Easter, and working days.
#include "dates/Feiertage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestHilfen.h"

namespace {

using testhilfen::Wert;

// "TT.MM. Name" of every holiday of a year, in the order given; the dates are
// taken apart by std::chrono, not by the date core.
std::vector<std::string> Zeilen(int jahr, std::string_view code) {
    using namespace std::chrono;
    std::vector<std::string> zeilen;
    for (const TFeiertag& f : FeiertageImJahr(jahr, code)) {
        const year_month_day ymd{sys_days{year{1899} / December / 30} +
                                 days{static_cast<int>(f.Datum)}};
        char text[16];
        std::snprintf(text, sizeof text, "%02u.%02u.", static_cast<unsigned>(ymd.day()),
                      static_cast<unsigned>(ymd.month()));
        EXPECT_EQ(static_cast<int>(ymd.year()), jahr) << f.Name;
        zeilen.push_back(std::string(text) + " " + std::string(f.Name));
    }
    return zeilen;
}

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// ---------------------------------------------------------------------------
// Whole years, as printed calendars of those years show them.

TEST(Feiertage, GanzeJahre) {
    const struct {
        const char* Code;
        int Jahr;
        std::vector<std::string> Erwartet;
    } faelle[] = {
        {"DE",
         1994,
         {"01.01. Neujahr", "01.04. Karfreitag", "04.04. Ostermontag", "01.05. Tag der Arbeit",
          "12.05. Christi Himmelfahrt", "23.05. Pfingstmontag", "03.10. Tag der Deutschen Einheit",
          "16.11. Buß- und Bettag", "25.12. 1. Weihnachtstag", "26.12. 2. Weihnachtstag"}},
        {"SN",
         1995,
         {"01.01. Neujahr", "14.04. Karfreitag", "17.04. Ostermontag", "01.05. Tag der Arbeit",
          "25.05. Christi Himmelfahrt", "05.06. Pfingstmontag", "03.10. Tag der Deutschen Einheit",
          "31.10. Reformationstag", "22.11. Buß- und Bettag", "25.12. 1. Weihnachtstag",
          "26.12. 2. Weihnachtstag"}},
        {"BY-AUGSBURG",
         2026,
         {"01.01. Neujahr", "06.01. Heilige Drei Könige", "03.04. Karfreitag", "06.04. Ostermontag",
          "01.05. Tag der Arbeit", "14.05. Christi Himmelfahrt", "25.05. Pfingstmontag",
          "04.06. Fronleichnam", "08.08. Augsburger Hohes Friedensfest", "15.08. Mariä Himmelfahrt",
          "03.10. Tag der Deutschen Einheit", "01.11. Allerheiligen", "25.12. 1. Weihnachtstag",
          "26.12. 2. Weihnachtstag"}},
        {"BB",
         2024,
         {"01.01. Neujahr", "29.03. Karfreitag", "31.03. Ostersonntag", "01.04. Ostermontag",
          "01.05. Tag der Arbeit", "09.05. Christi Himmelfahrt", "19.05. Pfingstsonntag",
          "20.05. Pfingstmontag", "03.10. Tag der Deutschen Einheit", "31.10. Reformationstag",
          "25.12. 1. Weihnachtstag", "26.12. 2. Weihnachtstag"}},
        {"BE",
         2025,
         {"01.01. Neujahr", "08.03. Internationaler Frauentag", "18.04. Karfreitag",
          "21.04. Ostermontag", "01.05. Tag der Arbeit", "08.05. Tag der Befreiung",
          "29.05. Christi Himmelfahrt", "09.06. Pfingstmontag", "03.10. Tag der Deutschen Einheit",
          "25.12. 1. Weihnachtstag", "26.12. 2. Weihnachtstag"}},
        {"TH",
         2019,
         {"01.01. Neujahr", "19.04. Karfreitag", "22.04. Ostermontag", "01.05. Tag der Arbeit",
          "30.05. Christi Himmelfahrt", "10.06. Pfingstmontag", "20.09. Weltkindertag",
          "03.10. Tag der Deutschen Einheit", "31.10. Reformationstag", "25.12. 1. Weihnachtstag",
          "26.12. 2. Weihnachtstag"}},
        // Ascension on 1 May: two holidays, one date.
        {"DE",
         2008,
         {"01.01. Neujahr", "21.03. Karfreitag", "24.03. Ostermontag", "01.05. Tag der Arbeit",
          "01.05. Christi Himmelfahrt", "12.05. Pfingstmontag", "03.10. Tag der Deutschen Einheit",
          "25.12. 1. Weihnachtstag", "26.12. 2. Weihnachtstag"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Code) + " " + std::to_string(f.Jahr));
        EXPECT_EQ(Zeilen(f.Jahr, f.Code), f.Erwartet);
    }
}

// Each change of the laws, on both sides of its year.
TEST(Feiertage, AenderungenDerGesetze) {
    const struct {
        const char* Code;
        int Jahr;
        const char* Zeile;
        bool Da;
    } faelle[] = {
        // Repentance Day: everywhere until 1994, then Saxony only.
        {"DE", 1994, "16.11. Buß- und Bettag", true},
        {"BY", 1994, "16.11. Buß- und Bettag", true},
        {"DE", 1995, "22.11. Buß- und Bettag", false},
        {"BW", 1995, "22.11. Buß- und Bettag", false},
        {"SN", 1995, "22.11. Buß- und Bettag", true},
        {"SN-FRONLEICHNAM", 2023, "22.11. Buß- und Bettag", true},
        {"SN", 2021, "17.11. Buß- und Bettag", true},
        // Reformation Day: the east throughout, everywhere in 2017, the north from 2018.
        {"BB", 1991, "31.10. Reformationstag", true},
        {"ST", 1991, "31.10. Reformationstag", true},
        {"TH-FRONLEICHNAM", 2000, "31.10. Reformationstag", true},
        {"NI", 2016, "31.10. Reformationstag", false},
        {"NI", 2017, "31.10. Reformationstag", true},
        {"NI", 2018, "31.10. Reformationstag", true},
        {"HB", 2016, "31.10. Reformationstag", false},
        {"HH", 2018, "31.10. Reformationstag", true},
        {"SH", 2018, "31.10. Reformationstag", true},
        {"BY", 2016, "31.10. Reformationstag", false},
        {"BY", 2017, "31.10. Reformationstag", true},
        {"BY", 2018, "31.10. Reformationstag", false},
        {"BE", 2017, "31.10. Reformationstag", true},
        {"BE", 2018, "31.10. Reformationstag", false},
        {"DE", 2017, "31.10. Reformationstag", true},
        {"DE", 2018, "31.10. Reformationstag", false},
        // Women's Day.
        {"BE", 2018, "08.03. Internationaler Frauentag", false},
        {"BE", 2019, "08.03. Internationaler Frauentag", true},
        {"MV", 2022, "08.03. Internationaler Frauentag", false},
        {"MV", 2023, "08.03. Internationaler Frauentag", true},
        {"BB", 2023, "08.03. Internationaler Frauentag", false},
        // Children's Day in Thuringia.
        {"TH", 2018, "20.09. Weltkindertag", false},
        {"TH", 2019, "20.09. Weltkindertag", true},
        {"TH-FRONLEICHNAM", 2019, "20.09. Weltkindertag", true},
        {"SN", 2019, "20.09. Weltkindertag", false},
        // Liberation Day in Berlin, two single years.
        {"BE", 2019, "08.05. Tag der Befreiung", false},
        {"BE", 2020, "08.05. Tag der Befreiung", true},
        {"BE", 2021, "08.05. Tag der Befreiung", false},
        {"BE", 2024, "08.05. Tag der Befreiung", false},
        {"BE", 2025, "08.05. Tag der Befreiung", true},
        {"BE", 2026, "08.05. Tag der Befreiung", false},
        {"BB", 2020, "08.05. Tag der Befreiung", false},
        // Epiphany in Saxony-Anhalt from 1993.
        {"ST", 1992, "06.01. Heilige Drei Könige", false},
        {"ST", 1993, "06.01. Heilige Drei Könige", true},
        {"BW", 1991, "06.01. Heilige Drei Könige", true},
        {"BY-KATH", 1991, "06.01. Heilige Drei Könige", true},
        {"SN", 2000, "06.01. Heilige Drei Könige", false},
        // Easter and Whit Sunday by name in Brandenburg only.
        {"BB", 1991, "31.03. Ostersonntag", true},
        {"BB", 1991, "19.05. Pfingstsonntag", true},
        {"HE", 1991, "31.03. Ostersonntag", false},
        {"DE", 1991, "31.03. Ostersonntag", false},
        // The days of some communities.
        {"BY", 2024, "15.08. Mariä Himmelfahrt", false},
        {"BY-KATH", 2024, "15.08. Mariä Himmelfahrt", true},
        {"BY-AUGSBURG", 2024, "15.08. Mariä Himmelfahrt", true},
        {"SL", 2024, "15.08. Mariä Himmelfahrt", true},
        {"BY", 2024, "08.08. Augsburger Hohes Friedensfest", false},
        {"BY-KATH", 2024, "08.08. Augsburger Hohes Friedensfest", false},
        {"BY-AUGSBURG", 1991, "08.08. Augsburger Hohes Friedensfest", true},
        {"SN", 2024, "30.05. Fronleichnam", false},
        {"SN-FRONLEICHNAM", 2024, "30.05. Fronleichnam", true},
        {"TH", 2024, "30.05. Fronleichnam", false},
        {"TH-FRONLEICHNAM", 2024, "30.05. Fronleichnam", true},
        {"HE", 2024, "30.05. Fronleichnam", true},
        {"NW", 2024, "30.05. Fronleichnam", true},
        {"RP", 2024, "30.05. Fronleichnam", true},
        {"SL", 2024, "30.05. Fronleichnam", true},
        {"NI", 2024, "30.05. Fronleichnam", false},
        {"NW", 2024, "01.11. Allerheiligen", true},
        {"RP", 2024, "01.11. Allerheiligen", true},
        {"HE", 2024, "01.11. Allerheiligen", false},
        {"BY-AUGSBURG", 2024, "01.11. Allerheiligen", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Code) + " " + std::to_string(f.Jahr) + " " + f.Zeile);
        EXPECT_EQ(Enthaelt(Zeilen(f.Jahr, f.Code), f.Zeile), f.Da);
    }
}

TEST(Feiertage, KeineVor1991UndKeineOhneGueltigeWahl) {
    for (const TFeiertagsWahl& w : FeiertagsWahlen()) {
        EXPECT_TRUE(FeiertageImJahr(1990, w.Code).empty()) << w.Code;
        EXPECT_TRUE(FeiertageImJahr(1, w.Code).empty()) << w.Code;
        EXPECT_FALSE(FeiertageImJahr(1991, w.Code).empty()) << w.Code;
        EXPECT_FALSE(FeiertageImJahr(9999, w.Code).empty()) << w.Code;
        EXPECT_TRUE(FeiertageImJahr(0, w.Code).empty()) << w.Code;
        EXPECT_TRUE(FeiertageImJahr(10000, w.Code).empty()) << w.Code;
        EXPECT_TRUE(FeiertageImJahr(-5, w.Code).empty()) << w.Code;
    }
    for (const char* code : {"", "de", "XX", "BY-", "by-kath", " DE", "DE ", "BY-KATH-X"}) {
        EXPECT_TRUE(FeiertageImJahr(2024, code).empty()) << code;
    }
}

// Every year and every choice: in date order, within the year, no day twice
// under one name, the movable days on their weekday, and each Land holding
// every nationwide day.
TEST(Feiertage, JedesJahrJedeWahl) {
    using namespace std::chrono;
    for (const TFeiertagsWahl& w : FeiertagsWahlen()) {
        SCOPED_TRACE(w.Code);
        for (int jahr = 1991; jahr <= 9999; ++jahr) {
            const auto tage = FeiertageImJahr(jahr, w.Code);
            ASSERT_FALSE(tage.empty());
            const auto bundesweit = FeiertageImJahr(jahr, "DE");
            std::set<std::pair<double, std::string_view>> gesehen;
            for (std::size_t i = 0; i < tage.size(); ++i) {
                const TFeiertag& f = tage[i];
                ASSERT_EQ(f.Datum, std::floor(f.Datum));
                if (i > 0) {
                    ASSERT_LE(tage[i - 1].Datum, f.Datum) << jahr;
                }
                ASSERT_TRUE(gesehen.insert({f.Datum, f.Name}).second) << jahr << " " << f.Name;
                ASSERT_GE(f.Datum, Wert(jahr, 1, 1));
                ASSERT_LE(f.Datum, Wert(jahr, 12, 31));
                const weekday wt{sys_days{year{1899} / December / 30} +
                                 days{static_cast<int>(f.Datum)}};
                if (f.Name == "Karfreitag") {
                    ASSERT_EQ(wt, Friday) << jahr;
                }
                if (f.Name == "Ostersonntag" || f.Name == "Pfingstsonntag") {
                    ASSERT_EQ(wt, Sunday) << jahr;
                }
                if (f.Name == "Ostermontag" || f.Name == "Pfingstmontag") {
                    ASSERT_EQ(wt, Monday) << jahr;
                }
                if (f.Name == "Christi Himmelfahrt" || f.Name == "Fronleichnam") {
                    ASSERT_EQ(wt, Thursday) << jahr;
                }
                if (f.Name == "Buß- und Bettag") {
                    ASSERT_EQ(wt, Wednesday) << jahr;
                    ASSERT_GE(f.Datum, Wert(jahr, 11, 16));
                    ASSERT_LE(f.Datum, Wert(jahr, 11, 22));
                }
            }
            for (const TFeiertag& b : bundesweit) {
                ASSERT_TRUE(gesehen.count({b.Datum, b.Name})) << jahr << " " << b.Name;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The choices

TEST(Feiertagswahlen, JederCodeUndDieReihenfolge) {
    const auto wahlen = FeiertagsWahlen();
    const char* laender[] = {"DE", "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                             "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
    for (const char* code : laender) {
        const TFeiertagsWahl* w = FeiertagsWahlZuCode(code);
        ASSERT_NE(w, nullptr) << code;
        EXPECT_EQ(w->Code, code);
        EXPECT_FALSE(w->Name.empty());
    }
    EXPECT_EQ(FeiertagsWahlZuCode("DE")->Name, "Bundesweit");
    EXPECT_EQ(FeiertagsWahlZuCode("BY")->Name, "Bayern");
    EXPECT_EQ(FeiertagsWahlZuCode("TH")->Name, "Thüringen");
    EXPECT_EQ(FeiertagsWahlZuCode("BY-KATH")->Name, "Bayern (katholische Gemeinden)");
    EXPECT_EQ(FeiertagsWahlZuCode("BY-AUGSBURG")->Name, "Augsburg");
    for (const char* code : {"", "de", "By", "XX", "DE-", "BY-", "BY-kath", " BY", "BY ", "BAYERN",
                             "Bayern", "BY-KATH-X", "BY\n"}) {
        EXPECT_EQ(FeiertagsWahlZuCode(code), nullptr) << code;
    }

    // "DE" first; then the Länder by name, each followed by its variants.
    ASSERT_FALSE(wahlen.empty());
    EXPECT_EQ(wahlen[0].Code, "DE");
    std::vector<std::string_view> landNamen;
    std::string_view land;
    std::set<std::string_view> codes, namen;
    for (std::size_t i = 1; i < wahlen.size(); ++i) {
        const std::string_view code = wahlen[i].Code;
        EXPECT_TRUE(codes.insert(code).second) << code;
        EXPECT_TRUE(namen.insert(wahlen[i].Name).second) << wahlen[i].Name;
        EXPECT_EQ(FeiertagsWahlZuCode(code), &wahlen[i]);
        const auto strich = code.find('-');
        if (strich == std::string_view::npos) {
            land = code;
            landNamen.push_back(wahlen[i].Name);
        } else {
            EXPECT_EQ(code.substr(0, strich), land) << code;
            EXPECT_GT(code.size(), strich + 1) << code;
        }
    }
    EXPECT_EQ(landNamen.size(), 16u);
    EXPECT_TRUE(std::is_sorted(landNamen.begin(), landNamen.end()));
}

// A variant holds every day of its Land.
TEST(Feiertagswahlen, VariantenEnthaltenIhrLand) {
    for (const TFeiertagsWahl& w : FeiertagsWahlen()) {
        const auto strich = w.Code.find('-');
        if (strich == std::string_view::npos) continue;
        const std::string_view land = w.Code.substr(0, strich);
        for (int jahr : {1991, 1994, 1995, 2017, 2024, 9999}) {
            const auto variante = Zeilen(jahr, w.Code);
            const auto landTage = Zeilen(jahr, land);
            EXPECT_GT(variante.size(), landTage.size()) << w.Code << " " << jahr;
            for (const std::string& z : landTage) {
                EXPECT_TRUE(Enthaelt(variante, z)) << w.Code << " " << jahr << " " << z;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Easter

// Gauss's Easter formula with Lichtenberg's corrections: day of March (32 is
// 1 April).
int OsternNachGauss(int x) {
    const int k = x / 100;
    const int m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;
    const int s = 2 - (3 * k + 3) / 4;
    const int a = x % 19;
    const int d = (19 * a + m) % 30;
    const int r = (d + a / 11) / 29;
    const int og = 21 + d - r;
    const int sz = 7 - (x + x / 4 + s) % 7;
    const int oe = 7 - (og - sz) % 7;
    return og + oe;
}

TEST(Ostern, JedesJahrWieNachGauss) {
    for (int jahr = 1; jahr <= 9999; ++jahr) {
        const int maerztag = OsternNachGauss(jahr);
        const TDate erwartet = Wert(jahr, 3, 1) + (maerztag - 1);
        ASSERT_EQ(Ostersonntag(jahr), erwartet) << jahr;
        ASSERT_EQ(Wochentag(erwartet), 1) << jahr;
    }
}

TEST(Ostern, VeroeffentlichteDaten) {
    const struct {
        int Jahr;
        unsigned Monat, Tag;
    } faelle[] = {
        {1818, 3, 22},  // the earliest possible date
        {2285, 3, 22},  // the next time
        {1943, 4, 25},  // the latest possible date
        {2038, 4, 25},  // the next time
        {1991, 3, 31}, {2000, 4, 23}, {2019, 4, 21}, {2024, 3, 31},
        {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2038, 4, 25},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Ostersonntag(f.Jahr), Wert(f.Jahr, f.Monat, f.Tag)) << f.Jahr;
    }
}

TEST(Ostern, NurJahre1Bis9999) {
    for (int jahr : {0, -1, 10000, std::numeric_limits<int>::min()}) {
        EXPECT_THROW(Ostersonntag(jahr), EConvertError) << jahr;
    }
}

// ---------------------------------------------------------------------------
// The per-year cache

// The calendar gives every day the names of FeiertageImJahr, however the
// years are asked for (more years than it keeps, back and forth).
TEST(Feiertagskalender, StimmtMitDenJahrenUeberein) {
    for (const char* code : {"DE", "BB", "BY-AUGSBURG", "SN", "BE"}) {
        const TFeiertagskalender kalender(code);
        EXPECT_EQ(kalender.Code(), code);
        for (int runde = 0; runde < 2; ++runde) {
            for (int jahr : {2020, 1990, 2008, 2025, 1994, 2017, 9999, 2020, 1991, 2008}) {
                std::map<double, std::string> erwartet;
                for (const TFeiertag& f : FeiertageImJahr(jahr, code)) {
                    std::string& name = erwartet[f.Datum];
                    if (!name.empty()) name += ", ";
                    name += f.Name;
                }
                for (TDate d = Wert(jahr, 1, 1); d <= Wert(jahr, 12, 31); d += 1) {
                    const auto it = erwartet.find(d);
                    ASSERT_EQ(std::string(kalender.Name(d)),
                              it == erwartet.end() ? std::string() : it->second)
                        << code << " " << jahr << " " << d;
                }
            }
        }
    }
}

TEST(Feiertagskalender, NamenUndGrenzen) {
    const TFeiertagskalender by("BY");
    EXPECT_EQ(by.Name(Wert(2026, 12, 25)), "1. Weihnachtstag");
    // The time of day does not matter.
    EXPECT_EQ(by.Name(Wert(2026, 12, 25) + 0.75), "1. Weihnachtstag");
    EXPECT_EQ(by.Name(Wert(2026, 12, 24)), "");
    EXPECT_EQ(by.Name(Wert(1990, 12, 25)), "");
    EXPECT_EQ(by.Name(Wert(2008, 5, 1)), "Tag der Arbeit, Christi Himmelfahrt");
    EXPECT_EQ(by.Name(MinDatum), "");
    EXPECT_EQ(by.Name(MaxDatum), "");
    EXPECT_EQ(by.Name(Wert(9999, 12, 26)), "2. Weihnachtstag");
    EXPECT_EQ(by.Name(MaxDatum + 1), "");
    EXPECT_EQ(by.Name(MinDatum - 1), "");
    EXPECT_EQ(by.Name(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(by.Name(std::numeric_limits<double>::infinity()), "");

    for (const char* code : {"", "XX", "by"}) {
        const TFeiertagskalender keiner(code);
        EXPECT_EQ(keiner.Code(), "") << code;
        EXPECT_EQ(keiner.Name(Wert(2026, 12, 25)), "") << code;
    }
    const TFeiertagskalender standard;
    EXPECT_EQ(standard.Name(Wert(2026, 1, 1)), "");
}

// ---------------------------------------------------------------------------
// Working days

// Day by day, with the weekday from std::chrono and the holidays from the
// years' lists.
std::int64_t ArbeitstageGezaehlt(TDate von, TDate bis, std::string_view code) {
    using namespace std::chrono;
    const bool umgekehrt = bis < von;
    if (umgekehrt) std::swap(von, bis);
    std::set<double> frei;
    int jahrGelesen = 0;
    std::int64_t zahl = 0;
    for (TDate d = von; d < bis; d += 1) {
        const sys_days tag = sys_days{year{1899} / December / 30} + days{static_cast<int>(d)};
        const int jahr = static_cast<int>(year_month_day{tag}.year());
        if (jahr != jahrGelesen) {
            frei.clear();
            for (const TFeiertag& f : FeiertageImJahr(jahr, code)) frei.insert(f.Datum);
            jahrGelesen = jahr;
        }
        const weekday wt{tag};
        if (wt != Saturday && wt != Sunday && frei.count(d) == 0) ++zahl;
    }
    return umgekehrt ? -zahl : zahl;
}

TEST(Arbeitstage, Faelle) {
    const struct {
        TDate Von, Bis;
        const char* Code;
        std::int64_t Erwartet;
    } faelle[] = {
        // Across the year's end: 23, 24, 27, 30, 31 December, 2 and 3 January.
        {Wert(2024, 12, 23), Wert(2025, 1, 6), "DE", 7},
        {Wert(2024, 12, 23), Wert(2025, 1, 7), "DE", 8},
        {Wert(2024, 12, 23), Wert(2025, 1, 7), "BY", 7},  // 6 January
        {Wert(2024, 12, 23), Wert(2025, 1, 7), "", 11},   // no holidays at all
        // Christmas 2027 and New Year 2028 fall on weekends: no day less.
        {Wert(2027, 12, 20), Wert(2028, 1, 3), "DE", 10},
        {Wert(2027, 12, 20), Wert(2028, 1, 3), "", 10},
        // The same date, a holiday or not.
        {Wert(2024, 12, 25), Wert(2024, 12, 25), "DE", 0},
        {Wert(2024, 12, 23), Wert(2024, 12, 23), "DE", 0},
        // The first date counts, the second does not.
        {Wert(2024, 12, 23), Wert(2024, 12, 24), "DE", 1},
        {Wert(2024, 12, 25), Wert(2024, 12, 26), "DE", 0},
        // Reversed order.
        {Wert(2025, 1, 6), Wert(2024, 12, 23), "DE", -7},
        {Wert(2025, 1, 7), Wert(2024, 12, 23), "BY", -7},
        // Repentance Day 1994 and 1995, in Bavaria and in Saxony.
        {Wert(1994, 11, 14), Wert(1994, 11, 19), "BY", 4},
        {Wert(1995, 11, 20), Wert(1995, 11, 25), "BY", 5},
        {Wert(1995, 11, 20), Wert(1995, 11, 25), "SN", 4},
        // 2008: Ascension on Labour Day counts once.
        {Wert(2008, 4, 28), Wert(2008, 5, 3), "DE", 4},
        // Before 1991 there are no holidays.
        {Wert(1990, 12, 24), Wert(1990, 12, 29), "DE", 5},
        // A whole year.
        {Wert(2026, 1, 1), Wert(2027, 1, 1), "BY-AUGSBURG", 252},
        {Wert(2026, 1, 1), Wert(2027, 1, 1), "", 261},
        // The time of day does not count.
        {Wert(2024, 12, 23) + 0.9, Wert(2025, 1, 6) + 0.1, "DE", 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Code) + " " + std::to_string(f.Von) + " " +
                     std::to_string(f.Bis));
        EXPECT_EQ(Arbeitstage(f.Von, f.Bis, f.Code), f.Erwartet);
        EXPECT_EQ(ArbeitstageGezaehlt(std::floor(f.Von), std::floor(f.Bis), f.Code), f.Erwartet);
    }
}

TEST(Arbeitstage, DieGanzeSpanneWieTageweiseGezaehlt) {
    for (const char* code : {"DE", "BB", ""}) {
        EXPECT_EQ(Arbeitstage(MinDatum, MaxDatum, code),
                  ArbeitstageGezaehlt(MinDatum, MaxDatum, code))
            << code;
        EXPECT_EQ(Arbeitstage(MaxDatum, MinDatum, code), -Arbeitstage(MinDatum, MaxDatum, code));
    }
}

// Pairs spread over the range, against the day-by-day count.
TEST(Arbeitstage, VielePaareWieTageweiseGezaehlt) {
    std::uint64_t zustand = 12345;
    auto zufall = [&zustand](std::uint64_t n) {
        zustand = zustand * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::int64_t>((zustand >> 33) % n);
    };
    const char* codes[] = {"DE", "BY-AUGSBURG", "SN", "BE", "TH-FRONLEICHNAM", "HH"};
    for (int i = 0; i < 400; ++i) {
        // Mostly around the years with laws, some anywhere.
        const TDate anfang = i % 4 == 0 ? MinDatum + static_cast<double>(zufall(3652000))
                                        : Wert(1985, 1, 1) + static_cast<double>(zufall(20000));
        const TDate von = std::min(anfang, MaxDatum);
        const TDate bis =
            std::clamp(von + static_cast<double>(zufall(3000)) - 400.0, MinDatum, MaxDatum);
        const char* code = codes[i % 6];
        ASSERT_EQ(Arbeitstage(von, bis, code), ArbeitstageGezaehlt(von, bis, code))
            << code << " " << von << " " << bis;
    }
}

TEST(Arbeitstage, WerteAusserhalbDesKalenders) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [von, bis] : std::vector<std::pair<double, double>>{
             {MinDatum - 1, Wert(2024, 1, 1)},
             {Wert(2024, 1, 1), MaxDatum + 1},
             {nan, Wert(2024, 1, 1)},
             {Wert(2024, 1, 1), std::numeric_limits<double>::infinity()}}) {
        EXPECT_THROW(Arbeitstage(von, bis, "DE"), EConvertError) << von << " " << bis;
    }
}

}  // namespace
