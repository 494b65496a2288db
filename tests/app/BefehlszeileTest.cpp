// The command line: what each argument answers, and that the real program
// answers before Qt starts, with no display at all.
#include "app/Befehlszeile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dates/Datum.h"
#include "dates/Feiertage.h"
#include "tests/dates/TestHilfen.h"
#include "tests/support/PdfLeser.h"

namespace {

const std::string AufrufZeile =
    "Aufruf: tagora [--help | --version]\n"
    "       tagora --feiertage JAHR [LAND]\n"
    "       tagora --arbeitstage VON BIS [LAND]\n"
    "       tagora --pdf JAHR DATEI [LAND]\n";

// The version on the first line, then the licence the program is under.
void VersionPruefen(const std::string& ausgabe) {
    const std::string erste = "tagora " TAGORA_VERSION "\n";
    EXPECT_EQ(ausgabe.substr(0, erste.size()), erste);
    EXPECT_NE(ausgabe.find("\nLizenz GPL-3.0-or-later: GNU GPL Version 3 oder später "
                           "<https://gnu.org/licenses/gpl.html>\n"),
              std::string::npos)
        << ausgabe;
    EXPECT_EQ(ausgabe.back(), '\n');
}

std::string Unbekannt(const std::string& gezeigt) {
    return "tagora: unbekanntes Argument „" + gezeigt + "“\n" + AufrufZeile +
           "Mehr zeigt: tagora --help\n";
}

std::optional<TBefehlszeilenAntwort> Auswerten(std::vector<const char*> argumente) {
    argumente.insert(argumente.begin(), "tagora");
    return BefehlszeileAuswerten(static_cast<int>(argumente.size()), argumente.data());
}

TEST(Befehlszeile, OhneArgumentStartetDerKalender) { EXPECT_FALSE(Auswerten({}).has_value()); }

TEST(Befehlszeile, VersionUndHilfe) {
    for (const auto& argumente :
         std::vector<std::vector<const char*>>{{"--version"}, {"--version", "--help"}}) {
        const auto a = Auswerten(argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 0);
        VersionPruefen(a->Ausgabe);
        EXPECT_EQ(a->Fehler, "");
    }
    const auto hilfe = Auswerten({"--help"});
    ASSERT_TRUE(hilfe.has_value());
    EXPECT_EQ(hilfe->Ende, 0);
    EXPECT_EQ(hilfe->Ausgabe.substr(0, AufrufZeile.size()), AufrufZeile);
    for (const char* zeile :
         {"  --help     zeigt diese Hilfe und endet\n",
          "  --version  zeigt die Version und die Lizenz und endet\n", "~/.config/tagora/",
          "Programm (das Debian-Paket, cmake --install nach /usr\noder /usr/local) legt sie in "
          "$XDG_CONFIG_HOME/tagora/",
          "auch für root", "man tagora\n"}) {
        EXPECT_NE(hilfe->Ausgabe.find(zeile), std::string::npos) << zeile;
    }
    EXPECT_EQ(hilfe->Fehler, "");
}

TEST(Befehlszeile, JedesAndereArgumentEndetMitCode2UndNenntEs) {
    const struct {
        std::vector<const char*> Argumente;
        std::string Gezeigt;
    } faelle[] = {
        {{"--hilfe"}, "--hilfe"},
        {{"-h"}, "-h"},
        {{"-platform", "offscreen"}, "-platform"},
        {{"--help", "datei.ini"}, "datei.ini"},
        {{""}, ""},
        {{"a\x1b[31mb\n"}, "a?[31mb?"},  // no terminal control from a typed argument
        {{"König"}, "König"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Gezeigt);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 2);
        EXPECT_EQ(a->Ausgabe, "");
        EXPECT_EQ(a->Fehler, Unbekannt(f.Gezeigt));
    }
}

// The holidays of a year: one line each, in date order, the Land "DE" unless
// one is named, its code in either case.
TEST(Befehlszeile, FeiertageEinesJahres) {
    const struct {
        std::vector<const char*> Argumente;
        std::string Erwartet;
    } faelle[] = {
        {{"--feiertage", "2026"},
         "01.01.2026 Neujahr\n03.04.2026 Karfreitag\n06.04.2026 Ostermontag\n"
         "01.05.2026 Tag der Arbeit\n14.05.2026 Christi Himmelfahrt\n25.05.2026 Pfingstmontag\n"
         "03.10.2026 Tag der Deutschen Einheit\n25.12.2026 1. Weihnachtstag\n"
         "26.12.2026 2. Weihnachtstag\n"},
        {{"--feiertage", "2024", "BB"},
         "01.01.2024 Neujahr\n29.03.2024 Karfreitag\n31.03.2024 Ostersonntag\n"
         "01.04.2024 Ostermontag\n01.05.2024 Tag der Arbeit\n09.05.2024 Christi Himmelfahrt\n"
         "19.05.2024 Pfingstsonntag\n20.05.2024 Pfingstmontag\n"
         "03.10.2024 Tag der Deutschen Einheit\n31.10.2024 Reformationstag\n"
         "25.12.2024 1. Weihnachtstag\n26.12.2024 2. Weihnachtstag\n"},
        {{"--feiertage", "2008", "de"},
         "01.01.2008 Neujahr\n21.03.2008 Karfreitag\n24.03.2008 Ostermontag\n"
         "01.05.2008 Tag der Arbeit\n01.05.2008 Christi Himmelfahrt\n12.05.2008 Pfingstmontag\n"
         "03.10.2008 Tag der Deutschen Einheit\n25.12.2008 1. Weihnachtstag\n"
         "26.12.2008 2. Weihnachtstag\n"},
        {{"--feiertage", "2025", "by-augsburg"},
         "01.01.2025 Neujahr\n06.01.2025 Heilige Drei Könige\n18.04.2025 Karfreitag\n"
         "21.04.2025 Ostermontag\n01.05.2025 Tag der Arbeit\n29.05.2025 Christi Himmelfahrt\n"
         "09.06.2025 Pfingstmontag\n19.06.2025 Fronleichnam\n"
         "08.08.2025 Augsburger Hohes Friedensfest\n15.08.2025 Mariä Himmelfahrt\n"
         "03.10.2025 Tag der Deutschen Einheit\n01.11.2025 Allerheiligen\n"
         "25.12.2025 1. Weihnachtstag\n26.12.2025 2. Weihnachtstag\n"},
        // Years before the laws of 1991 have none.
        {{"--feiertage", "1990", "BY"}, ""},
        {{"--feiertage", "1"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente[1]);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Fehler, "");
        EXPECT_EQ(a->Ende, 0);
        EXPECT_EQ(a->Ausgabe, f.Erwartet);
    }
    // The last year, written with a leading zero: as many lines as the core gives.
    const auto letztes = Auswerten({"--feiertage", "09999", "SN"});
    ASSERT_TRUE(letztes.has_value());
    EXPECT_EQ(letztes->Ende, 0);
    EXPECT_EQ(std::count(letztes->Ausgabe.begin(), letztes->Ausgabe.end(), '\n'),
              static_cast<long>(FeiertageImJahr(9999, "SN").size()));
    EXPECT_NE(letztes->Ausgabe.find("17.11.9999 Buß- und Bettag\n"), std::string::npos);
    EXPECT_TRUE(letztes->Ausgabe.ends_with("26.12.9999 2. Weihnachtstag\n"));
}

class ArbeitstageBefehl : public testhilfen::DeutschIm2024 {};

TEST_F(ArbeitstageBefehl, ZaehltWieDasDatumsfeldLiest) {
    const struct {
        std::vector<const char*> Argumente;
        const char* Erwartet;
    } faelle[] = {
        {{"--arbeitstage", "23.12.2024", "6.1.2025"}, "7\n"},
        {{"--arbeitstage", "23.12.2024", "7.1.2025", "BY"}, "7\n"},
        {{"--arbeitstage", "23.12.2024", "7.1.2025", "DE"}, "8\n"},
        {{"--arbeitstage", "6.1.2025", "23.12.2024"}, "-7\n"},
        {{"--arbeitstage", "25.12.2024", "25.12.2024"}, "0\n"},
        // A date without its year is in the clock's year, as in the date field.
        {{"--arbeitstage", "1.6", "1.7"}, "20\n"},
        {{"--arbeitstage", "20.11.1995", "25.11.1995", "sn"}, "4\n"},
        {{"--arbeitstage", "1.1.0001", "31.12.9999", "BB"}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Argumente[1]) + " " + f.Argumente[2]);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Fehler, "");
        EXPECT_EQ(a->Ende, 0);
        const std::string erwartet =
            f.Erwartet != nullptr ? std::string(f.Erwartet)
                                  : std::to_string(Arbeitstage(MinDatum, MaxDatum, "BB")) + "\n";
        EXPECT_EQ(a->Ausgabe, erwartet);
    }
}

// Every bad input: exit code 2, nothing on standard output, the message on
// standard error.
TEST_F(ArbeitstageBefehl, FalscheEingaben) {
    const std::string laender =
        "Gültig sind: DE, BW, BY, BY-KATH, BY-AUGSBURG, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, "
        "SN, SN-FRONLEICHNAM, ST, SH, TH, TH-FRONLEICHNAM\n";
    const std::string mehr = AufrufZeile + "Mehr zeigt: tagora --help\n";
    const struct {
        std::vector<const char*> Argumente;
        std::string Meldung;
    } faelle[] = {
        {{"--feiertage"}, "tagora: --feiertage erwartet JAHR [LAND]\n" + mehr},
        {{"--feiertage", "2024", "BY", "x"}, "tagora: --feiertage erwartet JAHR [LAND]\n" + mehr},
        {{"--arbeitstage", "1.1.2024"}, "tagora: --arbeitstage erwartet VON BIS [LAND]\n" + mehr},
        {{"--arbeitstage", "1.1.2024", "2.1.2024", "BY", "BY"},
         "tagora: --arbeitstage erwartet VON BIS [LAND]\n" + mehr},
        {{"--feiertage", "0"}, "tagora: „0“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", "10000"}, "tagora: „10000“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", "-5"}, "tagora: „-5“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", "20x4"}, "tagora: „20x4“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", ""}, "tagora: „“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", " 2024"}, "tagora: „ 2024“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", "99999999999999999999"},
         "tagora: „99999999999999999999“ ist kein Jahr von 1 bis 9999\n"},
        {{"--feiertage", "2024", "XX"}, "tagora: unbekanntes Land „XX“\n" + laender},
        {{"--feiertage", "2024", "Bayern"}, "tagora: unbekanntes Land „Bayern“\n" + laender},
        {{"--feiertage", "2024", ""}, "tagora: unbekanntes Land „“\n" + laender},
        {{"--feiertage", "2024", "B\x1b[2JY"}, "tagora: unbekanntes Land „B?[2JY“\n" + laender},
        {{"--arbeitstage", "1.1.2024", "2.1.2024", "BY-"},
         "tagora: unbekanntes Land „BY-“\n" + laender},
        {{"--arbeitstage", "31.2.2024", "1.3.2024"},
         "tagora: '31.2.2024' ist kein gültiges Datum\n"},
        {{"--arbeitstage", "1.1.2024", "morgen"}, "tagora: 'morgen' ist kein gültiges Datum\n"},
        {{"--arbeitstage", "1.1.2024", "1.1.10000"},
         "tagora: '1.1.10000' ist kein gültiges Datum\n"},
        {{"--arbeitstage", "1.1\n.2024", "2.1.2024"},
         "tagora: '1.1?.2024' ist kein gültiges Datum\n"},
        // The dates are read before the Land.
        {{"--arbeitstage", "x", "2.1.2024", "XX"}, "tagora: 'x' ist kein gültiges Datum\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 2);
        EXPECT_EQ(a->Ausgabe, "");
        EXPECT_EQ(a->Fehler, f.Meldung);
    }
}

// "--pdf" wants a year of 1 to 9999, a file name and maybe a known choice;
// each wrong or missing one is named, with exit code 2 and no order to write.
TEST(Befehlszeile, PdfMitFalschenArgumenten) {
    const std::string mehr = AufrufZeile + "Mehr zeigt: tagora --help\n";
    const std::string erwartet = "tagora: --pdf erwartet JAHR DATEI [LAND]\n" + mehr;
    const struct {
        std::vector<const char*> Argumente;
        std::string Meldung;
    } faelle[] = {
        {{"--pdf"}, erwartet},
        {{"--pdf", "2027"}, erwartet},
        {{"--pdf", "2027", "k.pdf", "BY", "mehr"}, erwartet},
        {{"--pdf", "0", "k.pdf"}, "tagora: „0“ ist kein Jahr von 1 bis 9999\n"},
        {{"--pdf", "10000", "k.pdf"}, "tagora: „10000“ ist kein Jahr von 1 bis 9999\n"},
        {{"--pdf", "k.pdf", "2027"}, "tagora: „k.pdf“ ist kein Jahr von 1 bis 9999\n"},
        {{"--pdf", "2027", ""}, "tagora: --pdf braucht einen Dateinamen\n"},
        {{"--pdf", "2027", "k.pdf", "XY"}, "tagora: unbekanntes Land „XY“\n"},
        {{"--pdf", "2027", "k.pdf", ""}, "tagora: unbekanntes Land „“\n"},
        {{"--help", "--pdf"}, "tagora: unbekanntes Argument „--pdf“\n" + mehr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 2);
        EXPECT_EQ(a->Ausgabe, "");
        // An unknown Land's message goes on with the valid codes.
        EXPECT_EQ(a->Fehler.substr(0, f.Meldung.size()), f.Meldung);
        EXPECT_FALSE(a->Pdf.has_value());
    }
}

// Good arguments give the order, the Land's code as the holidays know it;
// without a Land the sheet has no holidays.
TEST(Befehlszeile, PdfMitGutenArgumentenGibtDenAuftrag) {
    const struct {
        std::vector<const char*> Argumente;
        int Jahr;
        std::string Datei, Land;
    } faelle[] = {
        {{"--pdf", "1", "a.pdf"}, 1, "a.pdf", ""},
        {{"--pdf", "9999", "/tmp/b c.pdf", "BY"}, 9999, "/tmp/b c.pdf", "BY"},
        {{"--pdf", "2027", "c.pdf", "by-augsburg"}, 2027, "c.pdf", "BY-AUGSBURG"},
    };
    for (const auto& f : faelle) {
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 0);
        EXPECT_EQ(a->Ausgabe, "");
        EXPECT_EQ(a->Fehler, "");
        ASSERT_TRUE(a->Pdf.has_value()) << f.Datei;
        EXPECT_EQ(a->Pdf->Jahr, f.Jahr);
        EXPECT_EQ(a->Pdf->Datei, f.Datei);
        EXPECT_EQ(a->Pdf->Land, f.Land);
    }
}

TEST(Befehlszeile, HilfeNenntFeiertageUndArbeitstage) {
    const auto hilfe = Auswerten({"--help"});
    ASSERT_TRUE(hilfe.has_value());
    for (const char* text : {"  --feiertage JAHR [LAND]\n", "  --arbeitstage VON BIS [LAND]\n",
                             "  --pdf JAHR DATEI [LAND]\n", "BY-AUGSBURG", "ab 1991"}) {
        EXPECT_NE(hilfe->Ausgabe.find(text), std::string::npos) << text;
    }
}

struct TLauf {
    int Ende = -1;
    std::string Text;
};

// The program started without any display, Qt platform or session; `umleitung`
// picks the stream that is read.
TLauf Starten(const std::string& argumente, const std::string& umleitung,
              const std::string& locale = {}) {
    const std::string befehl = "env -i PATH=/usr/bin:/bin " +
                               (locale.empty() ? std::string() : "LC_ALL=" + locale + " ") +
                               "'" TAGORA_PROGRAMM "' " + argumente + " " + umleitung;
    TLauf lauf;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return lauf;
    char puffer[512];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) lauf.Text.append(puffer, n);
    const int status = ::pclose(rohr);
    if (WIFEXITED(status)) lauf.Ende = WEXITSTATUS(status);
    return lauf;
}

TEST(Befehlszeile, DasProgrammAntwortetOhneDisplay) {
    const TLauf version = Starten("--version", "2>/dev/null");
    EXPECT_EQ(version.Ende, 0);
    VersionPruefen(version.Text);
    EXPECT_EQ(version.Text, Auswerten({"--version"})->Ausgabe);
    const TLauf hilfe = Starten("--help", "2>/dev/null");
    EXPECT_EQ(hilfe.Ende, 0);
    EXPECT_EQ(hilfe.Text, Auswerten({"--help"})->Ausgabe);
    const TLauf falsch = Starten("--falsch", "2>&1 >/dev/null");
    EXPECT_EQ(falsch.Ende, 2);
    EXPECT_EQ(falsch.Text, Unbekannt("--falsch"));
}

TEST(Befehlszeile, FeiertageUndArbeitstageOhneDisplay) {
    const TLauf jahr = Starten("--feiertage 2026 BY", "2>/dev/null");
    EXPECT_EQ(jahr.Ende, 0);
    EXPECT_EQ(jahr.Text, Auswerten({"--feiertage", "2026", "BY"})->Ausgabe);
    EXPECT_NE(jahr.Text.find("25.12.2026 1. Weihnachtstag\n"), std::string::npos);
    const TLauf land = Starten("--feiertage 2026 XX", "2>&1 >/dev/null");
    EXPECT_EQ(land.Ende, 2);
    const std::string meldung = "tagora: unbekanntes Land „XX“\n";
    EXPECT_EQ(land.Text.substr(0, meldung.size()), meldung);
}

// The dates as the user's locale writes them, as the date field reads them.
TEST(Befehlszeile, ArbeitstageInDerLocaleOhneDisplay) {
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");
    const TLauf zahl =
        Starten("--arbeitstage 23.12.2024 07.01.2025 BY", "2>/dev/null", "de_DE.UTF-8");
    EXPECT_EQ(zahl.Ende, 0);
    EXPECT_EQ(zahl.Text, "7\n");
    const TLauf falsch =
        Starten("--arbeitstage 30.02.2024 07.01.2025", "2>&1 >/dev/null", "de_DE.UTF-8");
    EXPECT_EQ(falsch.Ende, 2);
    EXPECT_EQ(falsch.Text, "tagora: '30.02.2024' ist kein gültiges Datum\n");
    // A shell without a locale (none, C, POSIX) reads them as the German
    // windows do, not month first.
    for (const std::string ohne : {"", "C", "POSIX", "C.UTF-8"}) {
        const TLauf deutsch = Starten("--arbeitstage 23.12.2024 07.01.2025 BY", "2>&1", ohne);
        EXPECT_EQ(deutsch.Ende, 0) << "LC_ALL=" << ohne;
        EXPECT_EQ(deutsch.Text, "7\n") << "LC_ALL=" << ohne;
    }
}

// The real program writes the sheet with no display and no locale (German
// names then), and says nothing on success.
TEST(Befehlszeile, DasProgrammSchreibtDasPdfOhneDisplay) {
    POPPLER_ODER_UEBERSPRINGEN();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::string pfad = ordner.filePath(QStringLiteral("kalender 2026.pdf")).toStdString();
    const TLauf lauf = Starten("--pdf 2026 '" + pfad + "' BE", "2>&1");
    EXPECT_EQ(lauf.Ende, 0);
    EXPECT_EQ(lauf.Text, "");
    const QString datei = QString::fromStdString(pfad);
    EXPECT_EQ(PdfInfo(datei).Seiten, 1);
    const QString text = PdfText(datei);
    for (const char* wort :
         {"Kalender 2026 — Berlin", "Januar", "Dezember", "Internationaler Frauentag"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
    }
}

TEST(Befehlszeile, EinOrtOhneSchreibrechtEndetMitCode1UndLaesstNichtsZurueck) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // Also root cannot write below a file or into a folder that is not there.
    for (const QString& ziel : {ordner.filePath(QStringLiteral("datei/k.pdf")),
                                ordner.filePath(QStringLiteral("fehlt/k.pdf"))}) {
        const TLauf lauf = Starten("--pdf 2027 '" + ziel.toStdString() + "' BY", "2>&1");
        EXPECT_EQ(lauf.Ende, 1);
        EXPECT_EQ(lauf.Text,
                  "tagora: „" + ziel.toStdString() + "“ kann nicht geschrieben werden.\n");
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("datei")});
}

}  // namespace
