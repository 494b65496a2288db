// Reading and writing the text of a settings file.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "settings/IniText.h"

using namespace std::string_literals;

namespace {

struct Lesefall {
    const char* name;
    std::string inhalt;
    std::int32_t erwartet;  // FormTop of [Position], default -77
};

std::string MitFormTop(const std::string& wert) { return "[Position]\r\nFormTop=" + wert + "\r\n"; }

constexpr std::int32_t Vorgabe = -77;

TEST(IniTextLesen, Zahlen) {
    const Lesefall faelle[] = {
        {"0x20", MitFormTop("0x20"), 32},
        {"0X20", MitFormTop("0X1f"), 31},
        {"0x allein ist kein Hex", MitFormTop("0x"), Vorgabe},
        {"0x mit Vorzeichen", MitFormTop("0x-5"), Vorgabe},
        {"0x mit Blank", MitFormTop("0x 5"), Vorgabe},
        {"0x groesste", MitFormTop("0x7FFFFFFF"), 2147483647},
        {"0x zu gross", MitFormTop("0x80000000"), Vorgabe},
        {"$20", MitFormTop("$20"), 32},
        {"-$20", MitFormTop("-$20"), -32},
        {"$ allein", MitFormTop("$"), Vorgabe},
        {"$ mit Vorzeichen danach", MitFormTop("$-20"), Vorgabe},
        {"-$80000000", MitFormTop("-$80000000"), std::numeric_limits<std::int32_t>::min()},
        {"Blank vor -5", MitFormTop(" -5"), -5},
        {"Tab vor -5", MitFormTop("\t-5"), -5},
        {"Plus", MitFormTop("+7"), 7},
        {"nur Minus", MitFormTop("-"), Vorgabe},
        {"Minus Blank Zahl", MitFormTop("- 5"), Vorgabe},
        {"fuehrende Nullen", MitFormTop("007"), 7},
        {"abc", MitFormTop("abc"), Vorgabe},
        {"leer", MitFormTop(""), Vorgabe},
        {"Zahl mit Rest", MitFormTop("5abc"), Vorgabe},
        {"zwei Zahlen", MitFormTop("1 2"), Vorgabe},
        {"-0x20 ist dezimal gelesen", MitFormTop("-0x20"), Vorgabe},
        {"elf Neunen", MitFormTop("99999999999"), Vorgabe},
        {"groesste", MitFormTop("2147483647"), 2147483647},
        {"kleinste", MitFormTop("-2147483648"), std::numeric_limits<std::int32_t>::min()},
        {"eins zu gross", MitFormTop("2147483648"), Vorgabe},
        {"eins zu klein", MitFormTop("-2147483649"), Vorgabe},
        {"Blanks hinter dem Wert", MitFormTop("5  \t"), 5},
        {"in Anfuehrung", MitFormTop("\"42\""), 42},
        {"in Hochkommas", MitFormTop("'42'"), 42},
        {"Blank in Anfuehrung", MitFormTop("\" 42\""), 42},
        {"ungleiche Anfuehrung", MitFormTop("\"42'"), Vorgabe},
        {"eine Anfuehrung", MitFormTop("\""), Vorgabe},
        {"Gleichheitszeichen im Wert", MitFormTop("=5"), Vorgabe},
        // At most 2047 characters of a value count.
        {"3000 Zeichen", MitFormTop(std::string(2999, '0') + "7"), 0},
        {"2048 Zeichen", MitFormTop(std::string(2046, '0') + "12"), 1},
        {"2047 Zeichen", MitFormTop(std::string(2045, '0') + "12"), 12},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IniZahlLesen(f.inhalt, "Position", "FormTop", Vorgabe), f.erwartet);
    }
}

TEST(IniTextLesen, Aufbau) {
    const Lesefall faelle[] = {
        {"Datei leer", "", Vorgabe},
        {"Abschnitt fehlt", "[Andere]\r\nFormTop=5\r\n", Vorgabe},
        {"Schluessel fehlt", "[Position]\r\nFormLeft=5\r\n", Vorgabe},
        {"Schluessel in spaeterem Abschnitt", "[Position]\r\n[X]\r\nFormTop=5\r\n", Vorgabe},
        {"Eintrag vor jedem Abschnitt", "FormTop=5\r\n[Position]\r\n", Vorgabe},
        {"Namen klein", "[position]\r\nformtop=5\r\n", 5},
        {"Namen gross", "[POSITION]\r\nFORMTOP=5\r\n", 5},
        {"doppelter Schluessel: der erste", "[Position]\r\nFormTop=1\r\nFormTop=2\r\n", 1},
        {"doppelter Abschnitt: nur der erste",
         "[Position]\r\nFormLeft=9\r\n[Position]\r\nFormTop=2\r\n", Vorgabe},
        {"Text hinter ]", "[Position] ; alt\r\nFormTop=5\r\n", 5},
        // Hand-edited files, read as the system's profile functions read them.
        {"[ ohne ] ist auch ein Abschnitt", "[Position\r\nFormTop=5\r\n", 5},
        {"[ ohne ], Blanks dahinter", "[ Position \r\nFormTop=5\r\n", 5},
        {"Blanks in den Klammern", "[ Position ]\r\nFormTop=5\r\n", 5},
        {"Tab in den Klammern", "[\tPosition\t] alt\r\nFormTop=5\r\n", 5},
        {"Blank im Namen zaehlt", "[Pos ition]\r\nFormTop=5\r\n", Vorgabe},
        {"Abschnitt ohne ] beendet den vorigen", "[Position\r\n[X\r\nFormTop=5\r\n", Vorgabe},
        {"nur CR", "[Position]\rFormLeft=1\rFormTop=5\r", 5},
        {"nur CR, Schluessel im naechsten Abschnitt", "[Position]\r[X]\rFormTop=5\r", Vorgabe},
        {"CR, LF und CR LF gemischt", "; a\r[Position]\nFormLeft=1\r\nFormTop=5", 5},
        {"eingerueckt, Blanks um =", "  [Position]\r\n  FormTop  =  5  \r\n", 5},
        {"Leerzeilen und Zeilen ohne =",
         "\r\n[Position]\r\n; Kommentar\r\nirgendwas\r\n\r\nFormTop=5\r\n", 5},
        {"Kommentar mit =", "[Position]\r\n;FormTop=1\r\nFormTop=5\r\n", 5},
        {"nur LF, kein letztes Zeilenende", "[Position]\nFormTop=5", 5},
        {"ohne Zeilenende nach dem Abschnitt", "[Position]", Vorgabe},
        {"NUL im Text", "[Position]\r\nA=\0\r\nFormTop=5\r\n"s, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IniZahlLesen(f.inhalt, "Position", "FormTop", Vorgabe), f.erwartet);
    }
}

TEST(IniTextLesen, HoechstensZweitausendsiebenundvierzigZeichen) {
    const auto text = IniWertText(MitFormTop(std::string(3000, 'a')), "Position", "FormTop");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 2047u);
    EXPECT_FALSE(IniWertText(MitFormTop("1"), "Position", "FormLeft").has_value());
    EXPECT_EQ(IniWertText(MitFormTop(""), "Position", "FormTop"), std::string_view(""));
}

struct Schreibfall {
    const char* name;
    std::string vorher;
    const char* abschnitt;
    const char* schluessel;
    std::string nachher;
};

const std::string Bestehend =
    "; Einstellungen\r\n"
    "[Andere]\r\n"
    "FormTop=1\r\n"
    "\r\n"
    "[Position]\r\n"
    "  formleft = 7 \r\n"
    "FormTop=99\r\n"
    "; dazwischen\r\n"
    "\r\n"
    "[Rest]\r\n"
    "x=y\r\n";

TEST(IniTextSchreiben, NurDieEineZeileAendertSich) {
    const Schreibfall faelle[] = {
        {"neue Datei", "", "Position", "FormTop", "[Position]\r\nFormTop=5\r\n"},
        {"Wert ersetzt", Bestehend, "Position", "FormTop",
         "; Einstellungen\r\n[Andere]\r\nFormTop=1\r\n\r\n[Position]\r\n  formleft = 7 \r\n"
         "FormTop=5\r\n; dazwischen\r\n\r\n[Rest]\r\nx=y\r\n"},
        {"Schreibweise der Datei bleibt", Bestehend, "POSITION", "FormLeft",
         "; Einstellungen\r\n[Andere]\r\nFormTop=1\r\n\r\n[Position]\r\nformleft=5\r\n"
         "FormTop=99\r\n; dazwischen\r\n\r\n[Rest]\r\nx=y\r\n"},
        {"Schluessel nach dem letzten Eintrag des Abschnitts", Bestehend, "Position", "FormHeight",
         "; Einstellungen\r\n[Andere]\r\nFormTop=1\r\n\r\n[Position]\r\n  formleft = 7 \r\n"
         "FormTop=99\r\nFormHeight=5\r\n; dazwischen\r\n\r\n[Rest]\r\nx=y\r\n"},
        {"Abschnitt am Ende", Bestehend, "SpinEdit1", "Spinwert",
         Bestehend + "[SpinEdit1]\r\nSpinwert=5\r\n"},
        {"Abschnitt ohne Eintraege", "[Position]\r\n; leer\r\n[B]\r\n", "Position", "FormTop",
         "[Position]\r\nFormTop=5\r\n; leer\r\n[B]\r\n"},
        {"erster von doppelten Schluesseln",
         "[Position]\r\nFormTop=1\r\nFormTop=2\r\n[position]\r\nFormTop=3\r\n", "Position",
         "FormTop", "[Position]\r\nFormTop=5\r\nFormTop=2\r\n[position]\r\nFormTop=3\r\n"},
        {"in den ersten von doppelten Abschnitten", "[Position]\r\nA=1\r\n[Position]\r\nB=2\r\n",
         "Position", "FormTop", "[Position]\r\nA=1\r\nFormTop=5\r\n[Position]\r\nB=2\r\n"},
        {"Zeilen mit LF bleiben", "[Position]\nFormLeft=1\nFormTop=2\n", "Position", "FormTop",
         "[Position]\nFormLeft=1\nFormTop=5\r\n"},
        {"neuer Schluessel in LF-Datei", "[Position]\nFormTop=2\n\n", "Position", "FormLeft",
         "[Position]\nFormTop=2\nFormLeft=5\r\n\n"},
        {"letzte Zeile ohne Zeilenende, Wert ersetzt", "[Position]\r\nFormTop=2", "Position",
         "FormTop", "[Position]\r\nFormTop=5\r\n"},
        {"letzte Zeile ohne Zeilenende, Schluessel dahinter", "[Position]\r\nFormTop=2", "Position",
         "FormLeft", "[Position]\r\nFormTop=2\r\nFormLeft=5\r\n"},
        {"Abschnittszeile ohne Zeilenende", "[Position]", "Position", "FormTop",
         "[Position]\r\nFormTop=5\r\n"},
        {"Abschnitt nach letzter Zeile ohne Zeilenende", "; nur", "Position", "FormTop",
         "; nur\r\n[Position]\r\nFormTop=5\r\n"},
        {"Blanks in den Klammern: kein zweiter Abschnitt", "[ Position ]\r\nFormTop=2\r\n",
         "Position", "FormTop", "[ Position ]\r\nFormTop=5\r\n"},
        {"Abschnitt ohne ]: kein zweiter Abschnitt", "[Position\r\nFormTop=2\r\n", "Position",
         "FormLeft", "[Position\r\nFormTop=2\r\nFormLeft=5\r\n"},
        {"nur CR: Wert ersetzt", "[Position]\rFormTop=2\rFormLeft=1\r", "Position", "FormTop",
         "[Position]\rFormTop=5\r\nFormLeft=1\r"},
        {"nur CR: Schluessel dahinter", "[Position]\rFormTop=2\r; x\r", "Position", "FormLeft",
         "[Position]\rFormTop=2\rFormLeft=5\r\n; x\r"},
        {"nur CR: Abschnitt am Ende", "; nur\r", "Position", "FormTop",
         "; nur\r[Position]\r\nFormTop=5\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IniWertEintragen(f.vorher, f.abschnitt, f.schluessel, "5"), f.nachher);
    }
}

TEST(IniTextSchreiben, GeschriebenesWirdGelesen) {
    const std::int32_t werte[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 306,
                                  std::numeric_limits<std::int32_t>::max()};
    for (const std::string& vorher : {std::string(), Bestehend}) {
        for (const std::int32_t w : werte) {
            const std::string nachher =
                IniWertEintragen(vorher, "Position", "FormWidth", std::to_string(w));
            EXPECT_EQ(IniZahlLesen(nachher, "Position", "FormWidth", 1234), w);
            EXPECT_EQ(IniZahlLesen(nachher, "Position", "FormTop", 1234),
                      IniZahlLesen(vorher, "Position", "FormTop", 1234));
        }
    }
}

}  // namespace
