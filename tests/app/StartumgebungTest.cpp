// What the program makes of its environment before Qt starts: control
// characters shown to a terminal, scale factors it cannot be shown at, and no
// display to be had; the last also as the real program answers it.
#include "app/Startumgebung.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/Befehlszeile.h"
#include "app/Terminaltext.h"

namespace {

TEST(Terminaltext, SteuerzeichenWerdenZuFragezeichen) {
    const struct {
        std::string Text, Gezeigt;
    } faelle[] = {
        {"a\x1b[31mb\n", "a?[31mb?"},  // C0
        {"a\x7f"
         "b",
         "a?b"},  // DEL
        {"a\xc2\x9b"
         "31mb",
         "a?31mb"},                                        // C1: CSI
        {"\xc2\x80\xc2\x85\xc2\x9f", "???"},               // C1: first, NEL, last
        {"\xc2\xa0K\xc3\xb6nig", "\xc2\xa0K\xc3\xb6nig"},  // no-break space and ö stay
        {"a\x9b"
         "b",
         "a\xef\xbf\xbd"
         "b"},                                     // a lone C1 byte is no UTF-8
        {"\xc0\x9b", "\xef\xbf\xbd\xef\xbf\xbd"},  // nor an overlong ESC
        {"\xe2\x80\xa8", "\xe2\x80\xa8"},          // U+2028 is no control character
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Gezeigt);
        EXPECT_EQ(Zeigbar(f.Text), f.Gezeigt);
        // The command line shows an unknown argument the same way.
        const char* argumente[] = {"tagora", f.Text.c_str()};
        const auto antwort = BefehlszeileAuswerten(2, argumente);
        ASSERT_TRUE(antwort.has_value());
        EXPECT_NE(antwort->Fehler.find("„" + f.Gezeigt + "“"), std::string::npos)
            << antwort->Fehler;
    }
}

TEST(Massstab, WasDasProgrammNichtZeigenKannWirdNichtBeachtet) {
    const struct {
        const char* ScaleFactor;
        const char* ScreenScaleFactors;
        bool ScaleFactorWeg, ScreenWeg;
    } faelle[] = {
        {nullptr, nullptr, false, false},
        {"1.5", "2;1.25", false, false},
        {"0.5", "HDMI-1=2", false, false},
        {"8", "0.5", false, false},  // Qt raises a screen's factor below 1 to 1
        {"0", nullptr, true, false},
        {"-1", nullptr, true, false},
        {"0.25", nullptr, true, false},
        {"nan", nullptr, true, false},
        {"inf", nullptr, true, false},
        {"-inf", nullptr, true, false},
        {"1e9", nullptr, true, false},
        {"8.01", nullptr, true, false},
        {"abc", nullptr, false, false},       // Qt reads no number and keeps 1
        {"1,5", nullptr, false, false},       // nor here
        {nullptr, "0;-2;nan", false, false},  // Qt skips each of these
        {nullptr, "inf", false, true},
        {nullptr, "1;DP-1=1e300", false, true},
        {"4", "2;3", false, true},  // 4 × 3 = 12
        {"4", "2", false, false},
        {"0", "inf", true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.ScaleFactor ? f.ScaleFactor : "-") + " / " +
                     (f.ScreenScaleFactors ? f.ScreenScaleFactors : "-"));
        const TMassstabUrteil u = MassstaebeBeurteilen(f.ScaleFactor, f.ScreenScaleFactors);
        EXPECT_EQ(u.ScaleFactorWeg, f.ScaleFactorWeg);
        EXPECT_EQ(u.ScreenScaleFactorsWeg, f.ScreenWeg);
        std::string erwartet;
        if (f.ScaleFactorWeg) {
            erwartet += "tagora: QT_SCALE_FACTOR=„" + std::string(f.ScaleFactor) +
                        "“ wird nicht beachtet: der Maßstab muss eine Zahl von 0.5 bis 8 sein.\n";
        }
        if (f.ScreenWeg) {
            erwartet += "tagora: QT_SCREEN_SCALE_FACTORS=„" + std::string(f.ScreenScaleFactors) +
                        "“ wird nicht beachtet: jeder Maßstab mal QT_SCALE_FACTOR muss eine Zahl "
                        "bis 8 sein.\n";
        }
        EXPECT_EQ(u.Warnung, erwartet);
    }
}

struct TLauf {
    int Ende = -1;
    bool Signal = false;
    std::string Fehler;  // standard error
};

// The real program in an empty environment but for the given variables.
TLauf Starten(const std::string& umgebung) {
    const std::string befehl =
        "env -i PATH=/usr/bin:/bin " + umgebung + " '" TAGORA_PROGRAMM "' 2>&1 >/dev/null";
    TLauf lauf;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return lauf;
    char puffer[512];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) lauf.Fehler.append(puffer, n);
    const int status = ::pclose(rohr);
    // env passes a signal on as exit code 128 + signal.
    if (WIFEXITED(status)) lauf.Ende = WEXITSTATUS(status);
    return lauf;
}

TEST(Anzeige, OhneAnzeigeSagtDasProgrammWasEsBrauchtUndEndetMitEigenemCode) {
    const std::string allgemein = AnzeigeFehltMeldung(nullptr, nullptr, nullptr).substr(0, 60);
    const struct {
        std::string Umgebung;
        std::string Erwartet;  // the line that says what was found
    } faelle[] = {
        {"", "tagora: Keine ist gesetzt: weder DISPLAY noch WAYLAND_DISPLAY.\n"},
        {"DISPLAY= WAYLAND_DISPLAY=", "weder DISPLAY noch WAYLAND_DISPLAY"},
        {"QT_QPA_PLATFORM=nonexistent",
         "tagora: Qt kann die Plattform aus QT_QPA_PLATFORM=„nonexistent“ nicht starten; ohne "
         "QT_QPA_PLATFORM wählt das Programm selbst.\n"},
        {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=„xcb“"},
        {"DISPLAY=:9999",
         "tagora: Keine ist zu erreichen (DISPLAY=„:9999“, WAYLAND_DISPLAY ist "
         "nicht gesetzt).\n"},
        {"XDG_RUNTIME_DIR=/nowhere WAYLAND_DISPLAY=nowhere",
         "(DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY=„nowhere“)"},
        {"QT_SCALE_FACTOR=0 QT_QPA_PLATFORM=nonexistent",
         "tagora: QT_SCALE_FACTOR=„0“ wird nicht beachtet"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Umgebung);
        const TLauf lauf = Starten(f.Umgebung);
        EXPECT_EQ(lauf.Ende, EndeOhneAnzeige) << lauf.Fehler;
        EXPECT_NE(lauf.Fehler.find(allgemein), std::string::npos) << lauf.Fehler;
        EXPECT_NE(lauf.Fehler.find(f.Erwartet), std::string::npos) << lauf.Fehler;
        // Only the program's own German text, none of Qt's English.
        for (const char* wort : {"Reinstalling", "qt.qpa", "platform plugin"}) {
            EXPECT_EQ(lauf.Fehler.find(wort), std::string::npos) << lauf.Fehler;
        }
    }
    // The help names the code.
    const char* hilfe[] = {"tagora", "--help"};
    EXPECT_NE(BefehlszeileAuswerten(2, hilfe)->Ausgabe.find("Rückgabewert " +
                                                            std::to_string(EndeOhneAnzeige) + "."),
              std::string::npos);
}

}  // namespace
