// Settings read from the C library's locales, and the strftime pattern
// conversion beneath them.
#include <gtest/gtest.h>

#include <locale.h>

#include <string>

#include "TestHilfen.h"
#include "dates/Datum.h"
#include "dates/DatumIntern.h"

using namespace testhilfen;

namespace {

TEST(Rueckfall, Werte) {
    const TDatumseinstellungen e = TDatumseinstellungen::Rueckfall();
    EXPECT_EQ(e.Datumstrenner, "/");
    EXPECT_EQ(e.KurzesDatumsmuster, "m/d/yy");
    EXPECT_EQ(e.Jahrhundertfenster, 50);
    const char* lang[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const char* kurz[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(e.LangeMonatsnamen[m], lang[m - 1]);
        EXPECT_EQ(e.KurzeMonatsnamen[m], kurz[m - 1]);
    }
    const char* tage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                          "Donnerstag", "Freitag", "Samstag"};
    const char* kurzeTage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(e.LangeTagesnamen[t], tage[t - 1]);
        EXPECT_EQ(e.KurzeTagesnamen[t], kurzeTage[t - 1]);
    }
}

void ErwarteGleich(const TDatumseinstellungen& a, const TDatumseinstellungen& b) {
    EXPECT_EQ(a.Datumstrenner, b.Datumstrenner);
    EXPECT_EQ(a.KurzesDatumsmuster, b.KurzesDatumsmuster);
    EXPECT_EQ(a.LangeMonatsnamen, b.LangeMonatsnamen);
    EXPECT_EQ(a.KurzeMonatsnamen, b.KurzeMonatsnamen);
    EXPECT_EQ(a.LangeTagesnamen, b.LangeTagesnamen);
    EXPECT_EQ(a.KurzeTagesnamen, b.KurzeTagesnamen);
    EXPECT_EQ(a.Jahrhundertfenster, b.Jahrhundertfenster);
}

TEST(LocaleLesen, UnbekannteLocaleGibtAlleRueckfallwerte) {
    ErwarteGleich(DatumseinstellungenAusLocale("xx_XX.UTF-8"), TDatumseinstellungen::Rueckfall());
    ErwarteGleich(DatumseinstellungenAusLocale("../../etc/passwd"),
                  TDatumseinstellungen::Rueckfall());
}

TEST(LocaleLesen, CLocaleWieSieIst) {
    for (const char* name : {"C", "POSIX"}) {
        const TDatumseinstellungen e = DatumseinstellungenAusLocale(name);
        EXPECT_EQ(e.Datumstrenner, "/") << name;
        EXPECT_EQ(e.KurzesDatumsmuster, "mm/dd/yy") << name;
        EXPECT_EQ(e.LangeTagesnamen[1], "Sunday") << name;
        EXPECT_EQ(e.KurzeTagesnamen[7], "Sat") << name;
        EXPECT_EQ(e.LangeMonatsnamen[3], "March") << name;
        EXPECT_EQ(e.KurzeMonatsnamen[12], "Dec") << name;
        EXPECT_EQ(e.Jahrhundertfenster, 50);
    }
}

TEST(LocaleLesen, DeutschUtf8) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    const TDatumseinstellungen e = DatumseinstellungenAusLocale("de_DE.UTF-8");
    EXPECT_EQ(e.Datumstrenner, ".");
    EXPECT_EQ(e.KurzesDatumsmuster, "dd.mm.yyyy");
    // glibc's German names are the same as the fallback names.
    const TDatumseinstellungen r = TDatumseinstellungen::Rueckfall();
    EXPECT_EQ(e.LangeMonatsnamen, r.LangeMonatsnamen);
    EXPECT_EQ(e.KurzeMonatsnamen, r.KurzeMonatsnamen);
    EXPECT_EQ(e.LangeTagesnamen, r.LangeTagesnamen);
    EXPECT_EQ(e.KurzeTagesnamen, r.KurzeTagesnamen);
}

// The names of a Latin-1 locale are turned into UTF-8.
TEST(LocaleLesen, DeutschLatin1WirdUtf8) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.ISO-8859-1");
    const TDatumseinstellungen e = DatumseinstellungenAusLocale("de_DE.ISO-8859-1");
    EXPECT_EQ(e.LangeMonatsnamen[3], "März");
    EXPECT_EQ(e.KurzeMonatsnamen[3], "Mär");
    EXPECT_EQ(e.KurzesDatumsmuster, "dd.mm.yyyy");
}

TEST(LocaleLesen, EnglischUsa) {
    LOCALE_ODER_UEBERSPRINGEN("en_US.UTF-8");
    const TDatumseinstellungen e = DatumseinstellungenAusLocale("en_US.UTF-8");
    EXPECT_EQ(e.Datumstrenner, "/");
    EXPECT_EQ(e.KurzesDatumsmuster, "mm/dd/yyyy");
    EXPECT_EQ(e.LangeTagesnamen[2], "Monday");
    EXPECT_EQ(e.KurzeMonatsnamen[5], "May");
}

// The settings of a real locale drive formatting and parsing end to end.
class MitLocale : public ::testing::Test {
protected:
    void TearDown() override {
        UhrSetzen({});
        DatumseinstellungenSetzen(DeutscheEinstellungen());
    }
};

TEST_F(MitLocale, DeutschFormatiertUndLiest) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    DatumseinstellungenSetzen(DatumseinstellungenAusLocale("de_DE.UTF-8"));
    FesteUhr(Zeitpunkt(2024, 6, 15));
    EXPECT_EQ(DatumZuText(16587), "30.05.1945");
    EXPECT_EQ(DatumFormatieren("dddd, d. mmmm yyyy", Wert(2024, 3, 5)), "Dienstag, 5. März 2024");
    EXPECT_EQ(TextZuDatum("30.5.45"), Wert(2045, 5, 30));
    EXPECT_EQ(TextZuDatum("5.3"), Wert(2024, 3, 5));
}

TEST_F(MitLocale, CFormatiertUndLiest) {
    DatumseinstellungenSetzen(DatumseinstellungenAusLocale("C"));
    FesteUhr(Zeitpunkt(2024, 6, 15));
    EXPECT_EQ(DatumZuText(16587), "05/30/45");
    EXPECT_EQ(DatumFormatieren("dddd, d. mmmm yyyy", 16587), "Wednesday, 30. May 1945");
    EXPECT_EQ(TextZuDatum("5/30/1945"), 16587);
    EXPECT_EQ(TextZuDatum("5/3"), Wert(2024, 5, 3));
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("30.05.1945"); }),
              "'30.05.1945' ist kein gültiges Datum");
}

TEST_F(MitLocale, SetzenUndLesenErsetzenDieEinstellungen) {
    DatumseinstellungenSetzen(DatumseinstellungenAusLocale("C"));
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "mm/dd/yy");
    DatumseinstellungenSetzen(DeutscheEinstellungen());
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "dd.mm.yyyy");
    LocaleLesen();
    // Whatever this process's environment selects.
    ErwarteGleich(Datumseinstellungen(), DatumseinstellungenAusLocale(""));
}

struct Umwandlungsfall {
    const char* format;
    const char* muster;
    const char* trenner;
};

TEST(StrftimeMuster, Umwandlung) {
    const Umwandlungsfall faelle[] = {
        {"%d.%m.%Y", "dd.mm.yyyy", "."},
        {"%m/%d/%y", "mm/dd/yy", "/"},
        {"%D", "mm/dd/yy", "/"},
        {"%F", "yyyy-mm-dd", "-"},
        {"%Y-%m-%d", "yyyy-mm-dd", "-"},
        {"%e.%m.%Y", "d.mm.yyyy", "."},
        {"%0e.%m.%Y", "dd.mm.yyyy", "."},
        {"%-d.%-m.%Y", "d.m.yyyy", "."},
        {"%_d/%_m/%y", "d/m/yy", "/"},
        {"%Ed.%Om.%EY", "dd.mm.yyyy", "."},
        {"%Oy/%Om/%Od", "yy/mm/dd", "/"},
        {"%^a %b %d %Y", "ddd mmm dd yyyy", " "},
        {"%A, %e. %B %Y", "dddd, d. mmmm yyyy", ","},
        {"%h %e", "mmm d", " "},
        {"%10Y|%4d", "yyyy|dd", "|"},
        {"%Y年%m月%d日", "yyyy年mm月dd日", "年"},
        {"%Y. %m. %d.", "yyyy. mm. dd.", "."},
        // Literal letters and quotes are copied, not read as pattern letters.
        {"Le %d de %B", "'Le' dd 'de' mmmm", "L"},
        {"%d'%m\"%y", "dd\"'\"mm'\"'yy", "'"},
        // A slash that is not the separator stays a slash.
        {"%d.%m/%Y", "dd.mm'/'yyyy", "."},
        // Conversions without an equivalent vanish; %% %n %t are literal.
        {"%C%j%H%x%d", "dd", ""},
        {"%%%d", "%dd", "%"},
        {"%d%t%m", "dd\tmm", "\t"},
        {"%", "", ""},
        {"%d%-", "dd", ""},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(datumintern::MusterAusStrftime(f.format), f.muster) << f.format;
        EXPECT_EQ(datumintern::TrennerAusStrftime(f.format), f.trenner) << f.format;
    }
}

}  // namespace
