// The settings of the process come from the locale the environment selects.
// CTest runs this program with LC_ALL=de_DE.UTF-8; the test never changes the
// environment itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestHilfen.h"
#include "dates/Datum.h"

namespace {

TEST(Umgebung, ErsteBenutzungLiestDieLocaleDerUmgebung) {
    const char* lcAll = std::getenv("LC_ALL");
    if (lcAll == nullptr || std::string(lcAll) != "de_DE.UTF-8") {
        GTEST_SKIP() << "braucht LC_ALL=de_DE.UTF-8 (setzt CTest)";
    }
    LOCALE_ODER_UEBERSPRINGEN("de_DE.UTF-8");

    // The first use fills the settings without any call to read them.
    const TDatumseinstellungen& e = Datumseinstellungen();
    EXPECT_EQ(e.Datumstrenner, ".");
    EXPECT_EQ(e.KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(e.LangeMonatsnamen[3], "März");
    EXPECT_EQ(e.KurzeTagesnamen[1], "So");
    EXPECT_EQ(DatumZuText(16587), "30.05.1945");
    EXPECT_EQ(TextZuDatum("30.05.1945"), 16587);

    const TDatumseinstellungen ausUmgebung = DatumseinstellungenAusLocale("");
    EXPECT_EQ(ausUmgebung.KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(ausUmgebung.LangeTagesnamen, e.LangeTagesnamen);

    DatumseinstellungenSetzen(TDatumseinstellungen::Rueckfall());
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "m/d/yy");
    LocaleLesen();
    EXPECT_EQ(Datumseinstellungen().KurzesDatumsmuster, "dd.mm.yyyy");
    EXPECT_EQ(Datumseinstellungen().Datumstrenner, ".");
}

}  // namespace
