// Date text in both directions: DatumFormatieren, DatumZuText and TextZuDatum.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "TestHilfen.h"
#include "dates/Datum.h"

using namespace testhilfen;

namespace {

std::size_t Zeichenzahl(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

struct Formatfall {
    const char* muster;
    TDate datum;
    const char* erwartet;
};

using DatumFormatierenTest = DeutschIm2024;

TEST_F(DatumFormatierenTest, Beispiele) {
    const Formatfall faelle[] = {
        {"dd.mm.yyyy", 16587, "30.05.1945"},
        {"d.mm.yyyy", 16587, "30.05.1945"},
        {"mmmm", 16587, "Mai"},
        {"dddd, d. mmmm yyyy", 16587, "Mittwoch, 30. Mai 1945"},
        {"d", 16587, "30"},
        {"d.mm.yyyy", Wert(2024, 3, 5), "5.03.2024"},
        {"dd.mm.yyyy", Wert(2024, 3, 5), "05.03.2024"},
        {"dddd, d. mmmm yyyy", 45219, "Freitag, 20. Oktober 2023"},
        {"yyyy", Wert(45, 1, 1), "0045"},
        {"yy", Wert(2005, 7, 1), "05"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DatumFormatieren(f.muster, f.datum), f.erwartet) << f.muster << " " << f.datum;
    }
}

TEST_F(DatumFormatierenTest, Elemente) {
    const TDate maerz = Wert(2024, 3, 5);  // a Tuesday
    const Formatfall faelle[] = {
        // Letters in either case; a run ends where the character changes.
        {"DD.MM.YYYY", maerz, "05.03.2024"},
        {"Dd", maerz, "55"},
        {"dM", maerz, "53"},
        {"ddd", maerz, "Di"},
        {"DDDD", maerz, "Dienstag"},
        {"m", maerz, "3"},
        {"mmm", maerz, "Mär"},
        {"mmmm", maerz, "März"},
        {"mmmmmmm", maerz, "März"},
        {"y", maerz, "24"},
        {"yyy", maerz, "2024"},
        {"yyyyyy", maerz, "2024"},
        {"yyyy", Wert(1, 1, 1), "0001"},
        {"yy", Wert(1, 1, 1), "01"},
        {"yy", Wert(9999, 12, 31), "99"},
        // Separator, quotes and other characters.
        {"d/m/yy", maerz, "5.3.24"},
        {"'dd' \"mm\" yyyy", maerz, "dd mm 2024"},
        {"d 'de mmmm", maerz, "5 de mmmm"},
        {"d \"ab'c", maerz, "5 ab'c"},
        {"''d\"\"", maerz, "5"},
        {"ä d, ×", maerz, "ä 5, ×"},
        {"h:n:s ampm", maerz, "h:n:s a3p3"},
        {"", maerz, ""},
        // The short date pattern.
        {"ddddd", maerz, "05.03.2024"},
        {"dddddd", maerz, "05.03.2024"},
        {"[ddddd]", Wert(1945, 5, 30), "[30.05.1945]"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DatumFormatieren(f.muster, f.datum), f.erwartet) << f.muster;
    }
}

TEST_F(DatumFormatierenTest, SeparatorAusDenEinstellungen) {
    TDatumseinstellungen e = DeutscheEinstellungen();
    e.Datumstrenner = "·";
    DatumseinstellungenSetzen(e);
    EXPECT_EQ(DatumFormatieren("dd/mm/yyyy", 16587), "30·05·1945");
    EXPECT_EQ(DatumFormatieren("dd.mm.yyyy", 16587), "30.05.1945");
}

TEST_F(DatumFormatierenTest, KurzesMusterNurEineEbeneTief) {
    TDatumseinstellungen e = DeutscheEinstellungen();
    e.KurzesDatumsmuster = "<ddddd d>";
    DatumseinstellungenSetzen(e);
    EXPECT_EQ(DatumFormatieren("ddddd", 16587), "< 30>");
    // DatumZuText starts at the short pattern itself, so its element opens one level.
    EXPECT_EQ(DatumZuText(16587), "<< 30> 30>");
}

// Patterns are read once and kept; the result must not depend on what was
// formatted before, on the settings of that time, or on the pattern's length.
TEST_F(DatumFormatierenTest, WiederholteMusterGebenDasGleiche) {
    const char* muster[] = {"dd.mm.yyyy", "mmmm", "d.mm.yyyy", "dddd, d. mmmm yyyy",
                            "d",          "yy",   "'d'd",      "ddd mmm"};
    const char* erwartet[] = {"30.05.1945", "Mai", "30.05.1945", "Mittwoch, 30. Mai 1945",
                              "30",         "45",  "d30",        "Mi Mai"};
    for (int runde = 0; runde < 3; ++runde) {
        for (std::size_t k = 0; k < std::size(muster); ++k) {
            EXPECT_EQ(DatumFormatieren(muster[k], 16587), erwartet[k]) << muster[k];
        }
    }
    // Names and separator come from the settings of each call.
    TDatumseinstellungen e = DeutscheEinstellungen();
    e.LangeMonatsnamen[5] = "May";
    e.Datumstrenner = "-";
    DatumseinstellungenSetzen(e);
    EXPECT_EQ(DatumFormatieren("mmmm", 16587), "May");
    EXPECT_EQ(DatumFormatieren("d/m", 16587), "30-5");

    // A pattern longer than any kept one: the same as its parts.
    const std::string teil = "dddd, d. mmmm yyyy | ";
    std::string lang;
    std::string erwartetLang;
    for (int i = 0; i < 6; ++i) {
        lang += teil;
        erwartetLang += DatumFormatieren(teil, 16587);
    }
    EXPECT_EQ(DatumFormatieren(lang, 16587), erwartetLang);
}

// The short pattern is read while the elements of the outer pattern are
// being written, and may take the outer pattern's kept place: the outer
// pattern is kept, two other patterns follow, and then a short pattern not
// seen before comes in next.
TEST_F(DatumFormatierenTest, KurzesMusterVerdraengtDasAeussere) {
    const auto mitKurzemMuster = [](const std::string& kurz) {
        TDatumseinstellungen e = DeutscheEinstellungen();
        e.KurzesDatumsmuster = kurz;
        DatumseinstellungenSetzen(e);
    };
    for (int i = 0; i < 8; ++i) {
        const std::string nr = std::to_string(i);
        mitKurzemMuster("dd.mm.yyyy'A" + nr + "'");
        EXPECT_EQ(DatumFormatieren("[ddddd] d mmmm", 16587), "[30.05.1945A" + nr + "] 30 Mai");
        DatumFormatieren("'x" + nr + "'d", 16587);
        DatumFormatieren("'y" + nr + "'d", 16587);
        mitKurzemMuster("dd.mm.yyyy'B" + nr + "'");
        EXPECT_EQ(DatumFormatieren("[ddddd] d mmmm", 16587), "[30.05.1945B" + nr + "] 30 Mai");
    }
}

TEST_F(DatumFormatierenTest, WerteAusserhalbGebenNullenUndKeineNamen) {
    for (const double wert : {-693594.0, 2958466.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), -1e308}) {
        EXPECT_EQ(DatumFormatieren("d.dd.m.mm.y.yyyy|ddd|dddd|mmm|mmmm|ddddd", wert),
                  "0.00.0.00.00.0000|||||00.00.0000")
            << wert;
    }
}

TEST_F(DatumFormatierenTest, HoechstensZweihundertsechsundfuenfzigZeichen) {
    const std::string lang(300, 'x');
    EXPECT_EQ(DatumFormatieren(lang, 16587), std::string(256, 'x'));

    // "ä" is two bytes and one character; a cut never splits it.
    std::string umlaute;
    for (int i = 0; i < 300; ++i) umlaute += "ä";
    const std::string ergebnis = DatumFormatieren(umlaute, 16587);
    EXPECT_EQ(Zeichenzahl(ergebnis), 256u);
    EXPECT_EQ(ergebnis.size(), 512u);

    // A long name that crosses the limit is cut at a character boundary.
    const std::string fast(254, '-');
    EXPECT_EQ(DatumFormatieren(fast + "mmmm", Wert(2024, 3, 5)), fast + "Mä");
    EXPECT_EQ(DatumFormatieren(fast + "yyyy", 16587), fast + "19");

    // Many elements that each produce text stop at the limit too.
    std::string viele;
    for (int i = 0; i < 100; ++i) viele += "dddd ";
    const std::string tage = DatumFormatieren(viele, 16587);
    EXPECT_EQ(Zeichenzahl(tage), 256u);
    EXPECT_EQ(tage.substr(0, 18), "Mittwoch Mittwoch ");
}

TEST_F(DatumFormatierenTest, LeereAnsichtOhneDaten) {
    EXPECT_EQ(DatumFormatieren(std::string_view(), 16587), "");
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum(std::string_view()); }), "'' ist kein gültiges Datum");
}

TEST_F(DatumFormatierenTest, DatumZuTextNimmtDasKurzeMuster) {
    EXPECT_EQ(DatumZuText(16587), "30.05.1945");
    DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    EXPECT_EQ(DatumZuText(16587), "5/30/45");
}

// ---------------------------------------------------------------------------

struct Lesefall {
    const char* text;
    TDate erwartet;
};

using TextZuDatumTest = DeutschIm2024;

TEST_F(TextZuDatumTest, BeispieleImJahr2024) {
    const Lesefall faelle[] = {
        {"30.05.1945", 16587},
        {" 30 . 5 . 1945 ", Wert(1945, 5, 30)},
        {"30.05.1945.", Wert(1945, 5, 30)},
        {"30.5.45", Wert(2045, 5, 30)},
        {"1.1.74", Wert(1974, 1, 1)},
        {"1.1.73", Wert(2073, 1, 1)},
        {"1.1.00", Wert(2000, 1, 1)},
        {"1.1.0045", Wert(45, 1, 1)},
        {"5.3", Wert(2024, 3, 5)},
        {"29.02.2024", Wert(2024, 2, 29)},
        // Further forms the rules allow.
        {"1.1.045", Wert(45, 1, 1)},
        {"1.1.5", Wert(2005, 1, 1)},
        {"0001.00012.0000000031", Wert(31, 12, 1)},
        {"31.12.9999", 2958465},
        {"1.1.1", Wert(2001, 1, 1)},
        {"1.1.0001", Wert(1, 1, 1)},
        {"  5 . 3  ", Wert(2024, 3, 5)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TextZuDatum(f.text), f.erwartet) << "'" << f.text << "'";
    }
}

TEST_F(TextZuDatumTest, ScheitertMitMeldung) {
    const char* faelle[] = {
        "5.3.",
        "5.3 .",
        "29.02.2023",
        "31.02.2023",
        "0.1.2024",
        "1.13.2024",
        "1.1.0000",
        "30.05.19455",
        "30-05-1945",
        "30.05.1945x",
        "30.05.1945..",
        "",
        " ",
        ".",
        "30",
        "30.",
        "30.05.",
        "30..05",
        "\t30.05.1945",
        "30.05.1945\t",
        "-1.1.2024",
        "+1.1.2024",
        "30,05,1945",
        "1.1.10000",
        "10000.1.1",
        "１.１.２０２４",
        " 5 . 3 . ",
    };
    for (const std::string text : faelle) {
        EXPECT_EQ(Fehlermeldung([&] { TextZuDatum(text); }),
                  "'" + text + "' ist kein gültiges Datum");
    }
}

TEST_F(TextZuDatumTest, MeldungMitDemTextUnveraendert) {
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("31.02.2023"); }),
              "'31.02.2023' ist kein gültiges Datum");
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum(""); }), "'' ist kein gültiges Datum");
    // Percent signs and quotes are not format directives.
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("%s%n'%d"); }), "'%s%n'%d' ist kein gültiges Datum");
    // Bytes that are no UTF-8 are passed on as they are.
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("\xff\xfe 1.1"); }),
              "'\xff\xfe 1.1' ist kein gültiges Datum");
}

TEST_F(TextZuDatumTest, JahrhundertfensterFolgtDerUhr) {
    EXPECT_EQ(TextZuDatum("1.1.74"), Wert(1974, 1, 1));
    FesteUhr(Zeitpunkt(2025, 1, 1));
    EXPECT_EQ(TextZuDatum("1.1.74"), Wert(2074, 1, 1));
    EXPECT_EQ(TextZuDatum("1.1.75"), Wert(1975, 1, 1));
    EXPECT_EQ(TextZuDatum("5.3"), Wert(2025, 3, 5));
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("29.2"); }), "'29.2' ist kein gültiges Datum");
    FesteUhr(Zeitpunkt(60, 1, 1));
    EXPECT_EQ(TextZuDatum("1.1.10"), Wert(10, 1, 1));
    EXPECT_EQ(TextZuDatum("1.1.09"), Wert(109, 1, 1));
    EXPECT_EQ(TextZuDatum("29.2"), Wert(60, 2, 29));
}

TEST_F(TextZuDatumTest, UhrNurWennGebraucht) {
    int aufrufe = 0;
    UhrSetzen([&aufrufe] {
        ++aufrufe;
        return Zeitpunkt(2024, 6, 15);
    });
    TextZuDatum("30.05.1945");
    TextZuDatum("30.05.045");
    EXPECT_EQ(aufrufe, 0);
    TextZuDatum("30.05.45");
    TextZuDatum("30.05");
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(TextZuDatumTest, ReihenfolgeAusDemKurzenMuster) {
    struct Fall {
        const char* muster;
        const char* trenner;
        const char* text;
        TDate erwartet;
    };
    const Fall faelle[] = {
        {"yyyy-mm-dd", "-", "1945-05-30", 16587},
        {"YY-M-D", "-", "45-5-30", Wert(2045, 5, 30)},
        {"yyyy-mm-dd", "-", "5-3", Wert(2024, 5, 3)},
        {"m/d/yy", "/", "5/30/1945", 16587},
        {"m/d/yy", "/", "5/3", Wert(2024, 5, 3)},
        {"M/D/Y", "/", "12/31/99", Wert(1999, 12, 31)},
        // No letter at all: month, day, year.
        {"'-'", "/", "5/30/1945", 16587},
        // The first letter decides, wherever it stands.
        {"'year' d.m.y", ".", "2024.3.5", Wert(2024, 3, 5)},
        // Separators of more than one byte.
        {"yyyy年mm月dd日", "年", "2024年3年5", Wert(2024, 3, 5)},
    };
    for (const auto& f : faelle) {
        TDatumseinstellungen e = DeutscheEinstellungen();
        e.KurzesDatumsmuster = f.muster;
        e.Datumstrenner = f.trenner;
        DatumseinstellungenSetzen(e);
        EXPECT_EQ(TextZuDatum(f.text), f.erwartet) << f.muster << " " << f.text;
    }
}

TEST_F(TextZuDatumTest, AndererTrennerLiestDenPunktNicht) {
    TDatumseinstellungen e = DeutscheEinstellungen();
    e.Datumstrenner = "/";
    DatumseinstellungenSetzen(e);
    const std::string text = DatumFormatieren("dd.mm.yyyy", 16587);
    EXPECT_EQ(Fehlermeldung([&] { TextZuDatum(text); }), "'30.05.1945' ist kein gültiges Datum");
    EXPECT_EQ(TextZuDatum("30/05/1945"), 16587);

    e.Datumstrenner = "";
    DatumseinstellungenSetzen(e);
    EXPECT_EQ(Fehlermeldung([] { TextZuDatum("30051945"); }), "'30051945' ist kein gültiges Datum");
}

// Every day written as "dd.mm.yyyy" reads back to itself.
TEST_F(TextZuDatumTest, GanzerBereichHinUndZurueck) {
    int fehler = 0;
    for (auto tag = static_cast<std::int64_t>(MinDatum);
         tag <= static_cast<std::int64_t>(MaxDatum) && fehler < 10; ++tag) {
        const auto wert = static_cast<TDate>(tag);
        const std::string text = DatumFormatieren("dd.mm.yyyy", wert);
        TDate zurueck = 0;
        try {
            zurueck = TextZuDatum(text);
        } catch (const EConvertError& e) {
            zurueck = std::numeric_limits<double>::quiet_NaN();
        }
        if (zurueck != wert) {
            ++fehler;
            ADD_FAILURE() << wert << " -> '" << text << "' -> " << zurueck;
        }
    }
}

}  // namespace
