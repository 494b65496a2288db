// The command line: what each argument answers, and that the real program
// answers before Qt starts, with no display at all.
#include "app/Befehlszeile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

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

}  // namespace
