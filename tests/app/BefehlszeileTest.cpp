// The command line: what each argument answers, and that the real program
// answers before Qt starts, with no display at all.
#include "app/Befehlszeile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/PdfLeser.h"

namespace {

const std::string AufrufZeile = "Aufruf: tagora [--help | --version | --pdf JAHR DATEI [LAND]]\n";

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
        EXPECT_EQ(a->Ausgabe, "tagora " TAGORA_VERSION "\n");
        EXPECT_EQ(a->Fehler, "");
    }
    const auto hilfe = Auswerten({"--help"});
    ASSERT_TRUE(hilfe.has_value());
    EXPECT_EQ(hilfe->Ende, 0);
    EXPECT_EQ(hilfe->Ausgabe.substr(0, AufrufZeile.size()), AufrufZeile);
    for (const char* zeile :
         {"  --help     zeigt diese Hilfe und endet\n",
          "  --version  zeigt die Version und endet\n", "~/.config/tagora/", "man tagora\n"}) {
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

// "--pdf" wants a year of 1 to 9999, a file and maybe a known choice; each
// wrong or missing one is named, with exit code 2.
TEST(Befehlszeile, PdfMitFalschenArgumentenEndetMitCode2) {
    const struct {
        std::vector<const char*> Argumente;
        std::string Meldung;
    } faelle[] = {
        {{"--pdf"}, "--pdf braucht ein JAHR und eine DATEI"},
        {{"--pdf", "2027"}, "--pdf braucht ein JAHR und eine DATEI"},
        {{"--pdf", "0", "k.pdf"}, "„0“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "10000", "k.pdf"}, "„10000“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "-1", "k.pdf"}, "„-1“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "20x7", "k.pdf"}, "„20x7“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "", "k.pdf"}, "„“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "k.pdf", "2027"}, "„k.pdf“ ist kein Jahr von 1 bis 9999"},
        {{"--pdf", "2027", ""}, "--pdf braucht eine DATEI"},
        {{"--pdf", "2027", "k.pdf", "XY"}, "unbekanntes Land „XY“"},
        {{"--pdf", "2027", "k.pdf", ""}, "unbekanntes Land „“"},
        {{"--pdf", "2027", "k.pdf", "BY", "mehr"}, "unbekanntes Argument „mehr“"},
        {{"--help", "--pdf"}, "unbekanntes Argument „--pdf“"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 2);
        EXPECT_EQ(a->Ausgabe, "");
        EXPECT_EQ(a->Fehler,
                  "tagora: " + f.Meldung + "\n" + AufrufZeile + "Mehr zeigt: tagora --help\n");
        EXPECT_FALSE(a->Pdf.has_value());
    }
}

TEST(Befehlszeile, PdfMitGutenArgumentenGibtDenAuftrag) {
    const struct {
        std::vector<const char*> Argumente;
        int Jahr;
        std::string Datei, Land;
    } faelle[] = {
        {{"--pdf", "1", "a.pdf"}, 1, "a.pdf", ""},
        {{"--pdf", "9999", "/tmp/b c.pdf", "BY"}, 9999, "/tmp/b c.pdf", "BY"},
        {{"--pdf", "2027", "-", "DE"}, 2027, "-", "DE"},
    };
    for (const auto& f : faelle) {
        const auto a = Auswerten(f.Argumente);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Ende, 0);
        EXPECT_EQ(a->Fehler, "");
        ASSERT_TRUE(a->Pdf.has_value()) << f.Datei;
        EXPECT_EQ(a->Pdf->Jahr, f.Jahr);
        EXPECT_EQ(a->Pdf->Datei, f.Datei);
        EXPECT_EQ(a->Pdf->Land, f.Land);
    }
}

struct TLauf {
    int Ende = -1;
    std::string Text;
};

// The program started without any display, Qt platform or session; `umleitung`
// picks the stream that is read.
TLauf Starten(const std::string& argumente, const std::string& umleitung) {
    const std::string befehl =
        "env -i PATH=/usr/bin:/bin '" TAGORA_PROGRAMM "' " + argumente + " " + umleitung;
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
    EXPECT_EQ(version.Text, "tagora " TAGORA_VERSION "\n");
    const TLauf hilfe = Starten("--help", "2>/dev/null");
    EXPECT_EQ(hilfe.Ende, 0);
    EXPECT_EQ(hilfe.Text, Auswerten({"--help"})->Ausgabe);
    const TLauf falsch = Starten("--falsch", "2>&1 >/dev/null");
    EXPECT_EQ(falsch.Ende, 2);
    EXPECT_EQ(falsch.Text, Unbekannt("--falsch"));
}

// The real program writes the sheet with no display and no locale (German
// names then), and leaves nothing where it cannot write.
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

    const TLauf falsch = Starten("--pdf 2026 '" + pfad + "' XY", "2>&1");
    EXPECT_EQ(falsch.Ende, 2);
    EXPECT_EQ(falsch.Text.rfind("tagora: unbekanntes Land „XY“\n", 0), 0u) << falsch.Text;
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
