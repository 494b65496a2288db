// The locale's week rule from the C library's week data, and week numbers
// under such a rule, checked against a count by std::chrono.
#include <gtest/gtest.h>

#include <locale.h>

#include <chrono>

#include "TestHilfen.h"
#include "dates/Wochenregel.h"

using namespace testhilfen;

namespace {

const TWochenregel Iso{2, 4};
const TWochenregel Usa{1, 1};
const TWochenregel SonntagIso{1, 4};  // the C locale's data

TEST(WochenregelAusLocale, Deutsch) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    EXPECT_EQ(WochenregelAusLocale("de_DE.UTF-8"), Iso);
}

TEST(WochenregelAusLocale, EnglischUsa) {
    LOCALE_ODER_UEBERSPRINGEN("en_US.UTF-8");
    EXPECT_EQ(WochenregelAusLocale("en_US.UTF-8"), Usa);
}

TEST(WochenregelAusLocale, CUndPosix) {
    for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
        EXPECT_EQ(WochenregelAusLocale(name), SonntagIso) << name;
    }
}

TEST(WochenregelAusLocale, UnbekannteLocaleGibtDenRueckfall) {
    EXPECT_EQ(WochenregelAusLocale("xx_XX.UTF-8"), TWochenregel::Rueckfall());
    EXPECT_EQ(TWochenregel::Rueckfall(), Iso);
}

TEST(Wochenregel, SetzenErsetztUndUngueltigesGibtDenRueckfall) {
    WochenregelSetzen(Usa);
    EXPECT_EQ(Wochenregel(), Usa);
    WochenregelSetzen(TWochenregel{0, 4});
    EXPECT_EQ(Wochenregel(), TWochenregel::Rueckfall());
    WochenregelSetzen(TWochenregel{2, 8});
    EXPECT_EQ(Wochenregel(), TWochenregel::Rueckfall());
}

// The one reload of the locale data reads the week rule again with the date
// settings, so that a locale change reaches both.
TEST(Wochenregel, LocaleLesenLiestSieMitDenDatumseinstellungenNeu) {
    const TWochenregel fremd{7, 2};  // Saturday first: no locale has it
    ASSERT_NE(WochenregelAusLocale(""), fremd);
    TDatumseinstellungen eigene = TDatumseinstellungen::Rueckfall();
    eigene.LangeMonatsnamen[1] = "Eigener Januar";
    WochenregelSetzen(fremd);
    DatumseinstellungenSetzen(eigene);
    ASSERT_EQ(Wochenregel(), fremd);
    LocaleLesen();
    EXPECT_EQ(Wochenregel(), WochenregelAusLocale(""));
    EXPECT_EQ(Datumseinstellungen().LangeMonatsnamen[1],
              DatumseinstellungenAusLocale("").LangeMonatsnamen[1]);
}

struct Fall {
    int jahr;
    unsigned monat, tag;
    TWochenregel regel;
    TWoche woche;
};

TEST(Wochennummer, Beispiele) {
    const Fall faelle[] = {
        // ISO 8601: week 1 holds the first Thursday.
        {2024, 1, 1, Iso, {2024, 1}},
        {2024, 12, 29, Iso, {2024, 52}},
        {2024, 12, 30, Iso, {2025, 1}},
        {2020, 12, 31, Iso, {2020, 53}},
        {2021, 1, 1, Iso, {2020, 53}},
        {2021, 1, 3, Iso, {2020, 53}},
        {2021, 1, 4, Iso, {2021, 1}},
        {2022, 1, 1, Iso, {2021, 52}},
        {2023, 1, 1, Iso, {2022, 52}},
        {2023, 1, 2, Iso, {2023, 1}},
        {2004, 12, 27, Iso, {2004, 53}},
        {2027, 1, 1, Iso, {2026, 53}},
        {1945, 5, 30, Iso, {1945, 22}},
        // Sunday first, the week of 1 January is week 1.
        {2022, 1, 1, Usa, {2022, 1}},
        {2022, 1, 2, Usa, {2022, 2}},
        {2022, 12, 31, Usa, {2022, 53}},
        {2023, 1, 1, Usa, {2023, 1}},
        {2023, 12, 30, Usa, {2023, 52}},
        {2023, 12, 31, Usa, {2024, 1}},
        {2024, 12, 28, Usa, {2024, 52}},
        {2024, 12, 29, Usa, {2025, 1}},
        // Sunday first, at least four days.
        {2022, 1, 1, SonntagIso, {2021, 52}},
        {2021, 1, 2, SonntagIso, {2020, 53}},
        {2021, 1, 3, SonntagIso, {2021, 1}},
        {2026, 1, 1, SonntagIso, {2025, 53}},  // Thursday: 3 days of 2026 in its week
        {2026, 1, 4, SonntagIso, {2026, 1}},
        // The ends of the range: weeks that count in the years 0 and 10000.
        {1, 1, 1, Iso, {1, 1}},                  // a Monday
        {1, 1, 1, SonntagIso, {1, 1}},           // its week starts on Sunday 31.12.0000
        {1, 1, 1, TWochenregel{3, 7}, {0, 52}},  // Tuesday first: a week of the year 0
        {9999, 12, 31, Iso, {9999, 52}},         // a Friday; 1.1.10000 is a Saturday
        {9999, 12, 31, Usa, {10000, 1}},         // the week of 1 January 10000
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Wochennummer(Wert(f.jahr, f.monat, f.tag), f.regel), f.woche)
            << f.tag << "." << f.monat << "." << f.jahr << " regel " << f.regel.ErsterWochentag
            << "/" << f.regel.MindestTage;
    }
}

TEST(Wochennummer, NurDerDatumsteilZaehlt) {
    const TDate montag = Wert(2021, 1, 4);
    EXPECT_EQ(Wochennummer(montag + 0.99, Iso), (TWoche{2021, 1}));
    EXPECT_EQ(Wochennummer(montag - 0.25, Iso), (TWoche{2020, 53}));  // Sunday, 18:00
}

// Every rule the week data can give, over every day of 1999..2031, against a
// count of its own: week 1 starts on the first first-weekday on or after the
// day that leaves at least MindestTage days of the year in its week.
TEST(Wochennummer, AlleRegelnGegenEigeneZaehlung) {
    using namespace std::chrono;
    auto wocheEins = [](int jahr, const TWochenregel& regel) {
        const sys_days neujahr = year{jahr} / January / 1;
        const weekday erster{static_cast<unsigned>(regel.ErsterWochentag - 1)};
        // The first day of a week that lies in the year, then back a week if
        // the week before it still holds enough days of the year.
        sys_days beginn = neujahr + (erster - weekday{neujahr});
        if ((beginn - neujahr).count() >= regel.MindestTage) beginn -= days{7};
        return beginn;
    };
    for (int erster = 1; erster <= 7; ++erster) {
        for (int mindest = 1; mindest <= 7; ++mindest) {
            const TWochenregel regel{erster, mindest};
            for (int jahr = 1999; jahr <= 2031; ++jahr) {
                const sys_days diese = wocheEins(jahr, regel);
                const sys_days naechste = wocheEins(jahr + 1, regel);
                const sys_days vorige = wocheEins(jahr - 1, regel);
                for (sys_days t = sys_days{year{jahr} / January / 1};
                     t < sys_days{year{jahr + 1} / January / 1}; t += days{1}) {
                    TWoche erwartet;
                    if (t < diese) {
                        erwartet = {jahr - 1, static_cast<int>((t - vorige).count() / 7 + 1)};
                    } else if (t >= naechste) {
                        erwartet = {jahr + 1, 1};
                    } else {
                        erwartet = {jahr, static_cast<int>((t - diese).count() / 7 + 1)};
                    }
                    const TWoche w = Wochennummer(Wert(year_month_day{t}), regel);
                    ASSERT_EQ(w, erwartet)
                        << "Tag " << (t - sys_days{year{jahr} / January / 1}).count() << " von "
                        << jahr << ", Regel " << erster << "/" << mindest;
                }
            }
        }
    }
}

}  // namespace
